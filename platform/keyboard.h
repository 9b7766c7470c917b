// The BIOS keyboard: a key buffer fed by a key source (a script or the terminal).
//
// A source hands a key over only when the program looks for one (a read, INKEY$ or
// KEYSWAITING finding the buffer empty), so that waits which discard type-ahead behave as for a
// person at the keyboard. A look that finds no key costs the clock one idle step (a virtual tick
// in headless runs). A headless program that waits for a key which will never come (the script
// is used up, or its polls have found nothing for ten virtual minutes since the script ran out)
// gets KeysExhausted, which ends the run (the runner's exit 3).
//
//   ts::keyboard()            the process-wide keyboard; ts::reset_keyboard() empties it and
//                             gives it an empty script
//   use_script(items)         headless: keys and waits in order (see key_script.h)
//   set_source(source)        any other source (the terminal driver installs its own); null
//                             gives an empty script
//   set_wait_hook(f)          called each time the program looks for a key and finds the buffer
//                             empty, once per stretch of such looks (a stretch ends when a key
//                             is handed over): the runner writes its --screens dumps there
//   INKEY()                   the run time's INKEY$: a key text, "" when none (no wait)
//   read_key()                waits for a key
//   read_key_flushed()        empties the buffer first, then waits (the helper library's read)
//   GETKEY()                  waits; the helper library's code (negated scan code if extended)
//   KEYSWAITING()             the number of keys in the buffer
//   FLUSHKEYS()               empties the buffer
//   STUFFKEYS(keys)           puts keys into the buffer, behind those already there
//   buffer() / set_buffer()   the buffer as plain data (the state file's "$keys")
//   script_left()             the scripted keys and waits not yet handed over
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/key.h"
#include "platform/key_script.h"

namespace ts {

class KeysExhausted : public std::runtime_error {
 public:
  KeysExhausted();
};

// Ctrl-C at the terminal: the person ends the run (the runner's exit 130). Not a
// std::exception, so that ordinary catch clauses of the programs do not take it.
struct KeyboardInterrupt {};

// Where keys come from. poll() never waits; wait() blocks until a key comes (and may throw
// KeysExhausted when none ever will, or KeyboardInterrupt).
class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual std::optional<Key> poll() = 0;
  virtual Key wait() = 0;
  virtual bool exhausted() const { return false; }
  virtual std::vector<ScriptItem> remaining() const { return {}; }
};

class Keyboard {
 public:
  Keyboard();

  void use_script(std::vector<ScriptItem> items);
  void set_source(std::unique_ptr<KeySource> source);
  void set_wait_hook(std::function<void()> hook) { wait_hook_ = std::move(hook); }

  std::string INKEY();
  Key read_key();
  Key read_key_flushed();
  int GETKEY() { return key_code(read_key()); }
  int KEYSWAITING();
  void FLUSHKEYS() { buffer_.clear(); }
  void STUFFKEYS(std::span<const Key> keys);

  std::vector<Key> buffer() const { return {buffer_.begin(), buffer_.end()}; }
  void set_buffer(std::span<const Key> keys) { buffer_.assign(keys.begin(), keys.end()); }
  std::vector<ScriptItem> script_left() const { return source_->remaining(); }

 private:
  void begin_wait();  // the program finds the buffer empty: the wait hook, once per stretch
  bool look();        // true when the buffer holds a key, after asking the source for one
  void empty_look();
  Key take();

  std::deque<Key> buffer_;
  std::unique_ptr<KeySource> source_;
  std::function<void()> wait_hook_;
  bool waiting_ = false;                    // inside a stretch of looks that found nothing
  std::optional<std::uint64_t> dry_since_;  // clock ticks when the polls began to find nothing
};

Keyboard& keyboard();
void reset_keyboard();

}  // namespace ts

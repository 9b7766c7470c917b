/*
 * Feeds the program keys from a buffer that is refilled one key at a time from a source. Reads go
 * through look, which asks the source only when the buffer is empty, and then through take, which
 * removes the front key and ends the stretch of empty looks. The scripted source measures its
 * waits on the shared clock: polls leave a wait to run out, while a blocking wait moves the clock
 * to its end.
 */
#include "platform/keyboard.h"

#include "platform/clock.h"
#include "platform/stop_signals.h"

namespace ts {

namespace {

// Ten virtual minutes of empty polls after the script ran out end a headless run.
constexpr std::uint64_t kDryPollLimit = static_cast<std::uint64_t>(600 * kTicksPerSecond);

class ScriptSource : public KeySource {
 public:
  explicit ScriptSource(std::vector<ScriptItem> items) : items_(items.begin(), items.end()) {}

  std::optional<Key> poll() override {
    for (;;) {
      if (wait_until_ && clock().elapsed_ticks() < *wait_until_) return std::nullopt;
      wait_until_.reset();
      if (items_.empty()) return std::nullopt;
      const ScriptItem item = items_.front();
      items_.pop_front();
      if (item.kind == ScriptItem::Kind::kKey) return item.key;
      // Adding 0.5 rounds to the nearest tick. The loop then tests the new deadline, so a wait of
      // 0 seconds is over at once and the next key comes in the same call.
      wait_until_ = clock().elapsed_ticks() +
                    static_cast<std::uint64_t>(item.seconds * kTicksPerSecond + 0.5);
    }
  }

  Key wait() override {
    for (;;) {
      if (wait_until_) {
        const std::uint64_t now = clock().elapsed_ticks();
        if (now < *wait_until_) clock().advance(*wait_until_ - now);
      }
      if (auto key = poll()) return *key;
      // poll may just have started another wait, so an empty list alone is not the end; the next
      // round skips that wait first.
      if (items_.empty() && !wait_until_) throw KeysExhausted();
    }
  }

  bool exhausted() const override { return items_.empty() && !wait_until_; }

  // A wait already begun comes first with only its unspent time, or 0 when its deadline has passed
  // but no poll has noticed.
  std::vector<ScriptItem> remaining() const override {
    std::vector<ScriptItem> left;
    if (wait_until_) {
      const std::uint64_t now = clock().elapsed_ticks();
      const double seconds =
          now < *wait_until_ ? static_cast<double>(*wait_until_ - now) / kTicksPerSecond : 0.0;
      left.push_back({ScriptItem::Kind::kWait, Key{}, seconds});
    }
    left.insert(left.end(), items_.begin(), items_.end());
    return left;
  }

 private:
  std::deque<ScriptItem> items_;
  std::optional<std::uint64_t> wait_until_;
};

}  // namespace

KeysExhausted::KeysExhausted()
    : std::runtime_error("the scripted keys ran out while the program waited for a key") {}

Keyboard::Keyboard() : source_(std::make_unique<ScriptSource>(std::vector<ScriptItem>{})) {}

void Keyboard::use_script(std::vector<ScriptItem> items) {
  set_source(std::make_unique<ScriptSource>(std::move(items)));
}

void Keyboard::set_source(std::unique_ptr<KeySource> source) {
  if (!source) source = std::make_unique<ScriptSource>(std::vector<ScriptItem>{});
  source_ = std::move(source);
  waiting_ = false;
  dry_since_.reset();
}

void Keyboard::begin_wait() {
  if (waiting_) return;
  // Set before the hook runs, so that a hook which itself looks for a key does not call itself
  // again.
  waiting_ = true;
  if (wait_hook_) wait_hook_();
}

bool Keyboard::look() {
  check_stop();
  if (!buffer_.empty()) return true;
  begin_wait();
  if (auto key = source_->poll()) {
    buffer_.push_back(*key);
    return true;
  }
  return false;
}

void Keyboard::empty_look() {
  clock().idle();
  if (!source_->exhausted()) {
    dry_since_.reset();
    return;
  }
  const std::uint64_t now = clock().elapsed_ticks();
  // Time runs from the first empty look at an exhausted source, measured in clock ticks and not in
  // the number of looks.
  if (!dry_since_) dry_since_ = now;
  if (now - *dry_since_ >= kDryPollLimit) throw KeysExhausted();
}

Key Keyboard::take() {
  const Key key = buffer_.front();
  buffer_.pop_front();
  waiting_ = false;
  dry_since_.reset();
  return key;
}

std::string Keyboard::INKEY() {
  if (!look()) {
    empty_look();
    return {};
  }
  return key_text(take());
}

int Keyboard::KEYSWAITING() {
  if (!look()) empty_look();
  return static_cast<int>(buffer_.size());
}

Key Keyboard::read_key() {
  if (look()) return take();
  // Passes through the buffer so that take resets the wait state for this key too.
  buffer_.push_back(source_->wait());
  return take();
}

Key Keyboard::read_key_flushed() {
  // Empties the buffer only; keys still held by the source are kept.
  FLUSHKEYS();
  return read_key();
}

void Keyboard::STUFFKEYS(std::span<const Key> keys) {
  buffer_.insert(buffer_.end(), keys.begin(), keys.end());
}

Keyboard& keyboard() {
  static Keyboard instance;
  return instance;
}

void reset_keyboard() {
  // Assigns over the one instance, so references to it stay valid, and the wait hook is dropped as
  // well.
  keyboard() = Keyboard();
}

}  // namespace ts

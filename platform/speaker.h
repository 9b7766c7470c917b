// The PC speaker, virtual: every tone is recorded in a log that tests can read.
//
//   ts::speaker()          the process-wide speaker; ts::reset_speaker() clears the log and ports
//   SOUND(freq, ticks)     the run time's tone of a frequency for a number of clock ticks
//   port_out(port, value) / port_in(port)
//                          the timer and speaker ports as the hardware routines program them:
//                          43h the timer's mode register (B6h: channel 2, low then high byte),
//                          42h channel 2's divisor (low byte, then high byte), 61h the speaker
//                          gate (bit 0) and data (bit 1). While both bits are set and a divisor
//                          is latched, a tone of 1,193,180 / divisor Hz sounds; it enters the
//                          log when it stops or changes, with the clock ticks it lasted
//   tones()                the log
//   set_bell(f)            called for every SOUND (the terminal driver rings the bell)
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ts {

struct Tone {
  double frequency = 0;
  double ticks = 0;
  friend bool operator==(const Tone&, const Tone&) = default;
};

inline constexpr double kTimerInputHz = 1193180.0;

class Speaker {
 public:
  void SOUND(double frequency, double ticks);

  void port_out(int port, std::uint8_t value);
  std::uint8_t port_in(int port) const;

  const std::vector<Tone>& tones() const { return tones_; }
  bool sounding() const { return started_.has_value(); }
  void set_bell(std::function<void()> bell) { bell_ = std::move(bell); }

 private:
  void update();  // starts, stops or changes the port-driven tone

  std::vector<Tone> tones_;
  std::function<void()> bell_;
  std::uint8_t port61_ = 0;
  std::uint16_t divisor_ = 0;
  std::uint16_t latch_ = 0;
  bool low_next_ = true;
  std::optional<std::uint64_t> started_;
  double frequency_ = 0;
};

Speaker& speaker();
void reset_speaker();

}  // namespace ts

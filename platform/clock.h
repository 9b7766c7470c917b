// The time of day, the date and the BIOS tick count, on a virtual or a real clock.
//
// Headless runs use the virtual clock: it starts at a set date and time and moves only when the
// program looks at it: every read of TIMER, DATE$, TIME$ or the tick count, and every key poll
// that finds no key (through idle()), advances it by one tick (18.2 ticks a second, 1,573,040
// a day, as the BIOS counts them). A wait that polls therefore ends in virtual time and takes no
// real time. The terminal driver switches to the real clock (local time).
//
//   ts::clock()              the process-wide clock; ts::reset_clock() makes it virtual again
//                            at 01-01-1996 12:00:00
//   set_virtual(date, time)  "MM-DD-YYYY" and "HH:MM:SS" (the runner's --date and --time);
//                            false, nothing changed, when either is malformed
//   set_real()
//   TIMER()                  seconds since midnight (whole ticks, like the PC's timer)
//   DATE()                   "MM-DD-YYYY";  TIME()  "HH:MM:SS"
//   ticks()                  the BIOS tick count since midnight
//   advance(n)               moves the virtual clock n ticks on (real clock: nothing)
//   idle()                   what an empty key poll costs: a tick, or a short sleep when real
//   elapsed_ticks()          ticks since the clock was set, never wrapping (for bounds)
//   state() / set_state()    the virtual clock as plain data
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ts {

inline constexpr std::uint32_t kTicksPerDay = 1573040;
inline constexpr double kTicksPerSecond = kTicksPerDay / 86400.0;

struct ClockState {
  bool is_virtual = true;
  int year = 1996;
  int month = 1;
  int day = 1;
  std::uint32_t tick = 786520;  // ticks since midnight
  std::uint64_t elapsed = 0;
  friend bool operator==(const ClockState&, const ClockState&) = default;
};

class Clock {
 public:
  bool set_virtual(std::string_view date, std::string_view time);
  void set_real();
  bool is_virtual() const { return state_.is_virtual; }

  double TIMER();
  std::string DATE();
  std::string TIME();
  std::uint32_t ticks();

  void advance(std::uint64_t ticks);
  void idle();
  std::uint64_t elapsed_ticks() const;

  const ClockState& state() const { return state_; }
  void set_state(const ClockState& state) { state_ = state; }

 private:
  void read_tick();        // the tick that every read of the virtual clock costs
  ClockState now() const;  // the current date and tick (the real one when real)

  ClockState state_{};
};

Clock& clock();
void reset_clock();

}  // namespace ts

/*
 * Keeps time either as a virtual state that moves by counted ticks or from the host's clocks,
 * chosen by one flag in state_. TIMER, ticks, DATE and TIME first charge a tick through read_tick
 * and then take the date and tick from now(), so a loop that only reads the time still makes
 * virtual time pass. Dates, months and years roll over in advance, which leaves the real clock
 * alone.
 */
#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace ts {

namespace {

bool leap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int days_in_month(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, since it indexes the table directly; set_virtual checks it before
  // calling.
  return m == 2 && leap(y) ? 29 : kDays[m - 1];
}

bool digits(std::string_view s, std::size_t from, std::size_t n, int& value) {
  value = 0;
  for (std::size_t i = from; i < from + n; ++i) {
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
    value = value * 10 + (s[i] - '0');
  }
  return true;
}

// Counts from the first call, on a clock that does not jump when the wall time is changed.
std::uint64_t steady_ticks() {
  static const auto start = std::chrono::steady_clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  return static_cast<std::uint64_t>(static_cast<double>(ms) * kTicksPerSecond / 1000.0);
}

}  // namespace

bool Clock::set_virtual(std::string_view date, std::string_view time) {
  int m = 0, d = 0, y = 0, hh = 0, mm = 0, ss = 0;
  if (date.size() != 10 || date[2] != '-' || date[5] != '-' || !digits(date, 0, 2, m) ||
      !digits(date, 3, 2, d) || !digits(date, 6, 4, y))
    return false;
  if (m < 1 || m > 12 || y < 1 || d < 1 || d > days_in_month(y, m)) return false;
  if (time.size() != 8 || time[2] != ':' || time[5] != ':' || !digits(time, 0, 2, hh) ||
      !digits(time, 3, 2, mm) || !digits(time, 6, 2, ss))
    return false;
  if (hh > 23 || mm > 59 || ss > 59) return false;
  const double seconds = hh * 3600.0 + mm * 60.0 + ss;
  // State is assigned only after both texts have passed, so a failure changes nothing. The latest
  // time, 23:59:59, is 86,399 seconds and stays below kTicksPerDay.
  state_ = ClockState{true, y, m, d, static_cast<std::uint32_t>(seconds * kTicksPerSecond), 0};
  return true;
}

void Clock::set_real() {
  state_.is_virtual = false;
}

ClockState Clock::now() const {
  if (state_.is_virtual) return state_;
  const auto wall = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(wall);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(wall.time_since_epoch()) % 1000;
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                         static_cast<double>(ms.count()) / 1000.0;
  ClockState s = state_;
  s.year = local.tm_year + 1900;
  s.month = local.tm_mon + 1;
  s.day = local.tm_mday;
  // The remainder covers a leap second: 23:59:60 is 86,400 seconds, a full day of ticks, and wraps
  // to 0.
  s.tick = static_cast<std::uint32_t>(seconds * kTicksPerSecond) % kTicksPerDay;
  return s;
}

// The sum is held in 64 bits and whole days are taken off one by one. From 12-31-1999 at tick
// 1,573,039, one more tick gives tick 0, day 32 becomes day 1, month 13 becomes month 1, and the
// year is 2000.
void Clock::advance(std::uint64_t n) {
  if (!state_.is_virtual) return;
  state_.elapsed += n;
  std::uint64_t tick = state_.tick + n;
  while (tick >= kTicksPerDay) {
    tick -= kTicksPerDay;
    if (++state_.day > days_in_month(state_.year, state_.month)) {
      state_.day = 1;
      if (++state_.month > 12) {
        state_.month = 1;
        ++state_.year;
      }
    }
  }
  state_.tick = static_cast<std::uint32_t>(tick);
}

void Clock::read_tick() {
  advance(1);
}

void Clock::idle() {
  if (state_.is_virtual)
    advance(1);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

std::uint64_t Clock::elapsed_ticks() const {
  return state_.is_virtual ? state_.elapsed : steady_ticks();
}

double Clock::TIMER() {
  read_tick();
  return now().tick / kTicksPerSecond;
}

std::uint32_t Clock::ticks() {
  read_tick();
  return now().tick;
}

std::string Clock::DATE() {
  read_tick();
  const ClockState s = now();
  char text[16];
  // The remainders bound each number's width, so the text always fits the buffer.
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", s.month % 100, s.day % 100, s.year % 10000);
  return text;
}

std::string Clock::TIME() {
  read_tick();
  const auto seconds = static_cast<int>(now().tick / kTicksPerSecond);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", (seconds / 3600) % 24, seconds / 60 % 60,
                seconds % 60);
  return text;
}

Clock& clock() {
  static Clock instance;
  return instance;
}

void reset_clock() {
  // Assigns into the existing instance, so references obtained from clock() stay valid.
  clock() = Clock();
}

}  // namespace ts

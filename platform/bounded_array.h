// Arrays with explicit lower and upper bounds in one to three dimensions, as the run time keeps
// them: DIM / REDIM give every element its default value, REDIM PRESERVE keeps the elements whose
// subscripts lie in both the old and the new bounds, ERASE releases the array. A subscript out of
// range, bounds with the upper below the lower, or any use of a released array is run-time error
// 9; an array too large to hold is error 7.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/rt_error.h"

namespace ts {

struct Bounds {
  std::int64_t lower = 0;
  std::int64_t upper = 0;
  Bounds() = default;
  Bounds(std::int64_t upper_bound) : upper(upper_bound) {}  // NOLINT: DIM A(n) means 0 TO n
  Bounds(std::int64_t lower_bound, std::int64_t upper_bound)
      : lower(lower_bound), upper(upper_bound) {}
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

template <class T, std::size_t Rank>
class BoundedArray {
  static_assert(Rank >= 1 && Rank <= 3, "one to three dimensions");

 public:
  static constexpr std::size_t kMaxElements = std::size_t{1} << 24;

  // A released array: it has no elements until REDIM gives it bounds.
  BoundedArray() = default;
  explicit BoundedArray(Bounds d1) requires(Rank == 1) { redim(d1); }
  BoundedArray(Bounds d1, Bounds d2) requires(Rank == 2) { redim(d1, d2); }
  BoundedArray(Bounds d1, Bounds d2, Bounds d3) requires(Rank == 3) { redim(d1, d2, d3); }

  // REDIM: new bounds, every element back to its default value.
  void redim(Bounds d1) requires(Rank == 1) { reset({d1}); }
  void redim(Bounds d1, Bounds d2) requires(Rank == 2) { reset({d1, d2}); }
  void redim(Bounds d1, Bounds d2, Bounds d3) requires(Rank == 3) { reset({d1, d2, d3}); }

  // REDIM PRESERVE: new bounds, keeping the elements whose subscripts are in both.
  void redim_preserve(Bounds d1) requires(Rank == 1) { preserve({d1}); }
  void redim_preserve(Bounds d1, Bounds d2) requires(Rank == 2) { preserve({d1, d2}); }
  void redim_preserve(Bounds d1, Bounds d2, Bounds d3) requires(Rank == 3) {
    preserve({d1, d2, d3});
  }

  void erase() {
    elements_.clear();
    allocated_ = false;
  }

  bool allocated() const { return allocated_; }

  // LBOUND / UBOUND of dimension dim (1-based).
  std::int64_t lbound(int dim = 1) const { return dimension(dim).lower; }
  std::int64_t ubound(int dim = 1) const { return dimension(dim).upper; }

  template <class... I>
  T& operator()(I... subscripts) requires(sizeof...(I) == Rank) {
    return elements_[checked_offset({static_cast<std::int64_t>(subscripts)...})];
  }
  template <class... I>
  const T& operator()(I... subscripts) const requires(sizeof...(I) == Rank) {
    return elements_[checked_offset({static_cast<std::int64_t>(subscripts)...})];
  }

  // Every element, the last subscript varying fastest.
  std::span<T> elements() { return elements_; }
  std::span<const T> elements() const { return elements_; }

  friend bool operator==(const BoundedArray&, const BoundedArray&) = default;

 private:
  void reset(const std::array<Bounds, Rank>& next) {
    std::vector<T> fresh(element_count(next));
    bounds_ = next;
    elements_ = std::move(fresh);
    allocated_ = true;
  }

  void preserve(const std::array<Bounds, Rank>& bounds) {
    BoundedArray next;
    next.reset(bounds);
    if (allocated_) {
      for_each_index([&](const std::array<std::int64_t, Rank>& at) {
        if (next.contains(at)) next.elements_[next.offset(at)] = std::move(elements_[offset(at)]);
      });
    }
    *this = std::move(next);
  }

  static std::size_t element_count(const std::array<Bounds, Rank>& bounds) {
    std::size_t count = 1;
    for (const Bounds& b : bounds) {
      if (b.upper < b.lower) raise_error(9, "upper bound below lower bound");
      // upper - lower may not fit in 64 bits: compare through the unsigned difference
      auto extent = static_cast<std::uint64_t>(b.upper) - static_cast<std::uint64_t>(b.lower) + 1;
      if (extent == 0 || extent > kMaxElements || count * extent > kMaxElements)
        raise_error(7, "array too large");
      count *= static_cast<std::size_t>(extent);
    }
    return count;
  }

  const Bounds& dimension(int dim) const {
    if (!allocated_ || dim < 1 || static_cast<std::size_t>(dim) > Rank)
      raise_error(9, "no such dimension");
    return bounds_[static_cast<std::size_t>(dim - 1)];
  }

  bool contains(const std::array<std::int64_t, Rank>& at) const {
    if (!allocated_) return false;
    for (std::size_t d = 0; d < Rank; ++d)
      if (at[d] < bounds_[d].lower || at[d] > bounds_[d].upper) return false;
    return true;
  }

  std::size_t offset(const std::array<std::int64_t, Rank>& at) const {
    std::size_t result = 0;
    for (std::size_t d = 0; d < Rank; ++d) {
      auto extent = static_cast<std::size_t>(bounds_[d].upper - bounds_[d].lower) + 1;
      result = result * extent + static_cast<std::size_t>(at[d] - bounds_[d].lower);
    }
    return result;
  }

  std::size_t checked_offset(const std::array<std::int64_t, Rank>& at) const {
    if (!contains(at)) raise_error(9, "subscript out of range");
    return offset(at);
  }

  template <class F>
  void for_each_index(F&& visit) const {
    std::array<std::int64_t, Rank> at{};
    for (std::size_t d = 0; d < Rank; ++d) at[d] = bounds_[d].lower;
    for (std::size_t n = 0; n < elements_.size(); ++n) {
      visit(at);
      for (std::size_t d = Rank; d-- > 0;) {
        if (++at[d] <= bounds_[d].upper) break;
        at[d] = bounds_[d].lower;
      }
    }
  }

  std::array<Bounds, Rank> bounds_{};
  std::vector<T> elements_;
  bool allocated_ = false;
};

template <class T>
using Array1 = BoundedArray<T, 1>;
template <class T>
using Array2 = BoundedArray<T, 2>;
template <class T>
using Array3 = BoundedArray<T, 3>;

}  // namespace ts

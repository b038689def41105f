#pragma once
// The per-node arrays of an element, held inside the element record. No shape has more than eight
// nodes (a quadratic quadrilateral, a hexahedron), so the node pointers and link cells need no heap
// block of their own, and the neighbour searches that run from a node's use list to the element's
// nodes stay within one record.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

inline constexpr int kMaxElementNodes = 8;

template <typename T>
class ElementSlots {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  ElementSlots() = default;
  ElementSlots(std::initializer_list<T> values) { *this = values; }
  // Throws std::length_error past the capacity, as a vector does past its limit.
  ElementSlots& operator=(std::initializer_list<T> values) {
    CheckCount(values.size());
    std::copy(values.begin(), values.end(), slots_);
    count_ = values.size();
    return *this;
  }

  ElementSlots& operator=(const std::vector<T>& values) {
    CheckCount(values.size());
    std::copy(values.begin(), values.end(), slots_);
    count_ = values.size();
    return *this;
  }

  void assign(std::size_t count, const T& value) {
    CheckCount(count);
    std::fill_n(slots_, count, value);
    count_ = count;
  }
  // New slots get the value; the kept ones stay.
  void resize(std::size_t count, const T& value = T()) {
    CheckCount(count);
    if (count > count_) std::fill(slots_ + count_, slots_ + count, value);
    count_ = count;
  }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  T& operator[](std::size_t i) { return slots_[i]; }
  const T& operator[](std::size_t i) const { return slots_[i]; }
  T* data() { return slots_; }
  const T* data() const { return slots_; }
  T* begin() { return slots_; }
  T* end() { return slots_ + count_; }
  const T* begin() const { return slots_; }
  const T* end() const { return slots_ + count_; }

 private:
  static void CheckCount(std::size_t count) {
    if (count > kMaxElementNodes) throw std::length_error("an element has at most eight nodes");
  }

  T slots_[kMaxElementNodes] = {};
  std::size_t count_ = 0;
};

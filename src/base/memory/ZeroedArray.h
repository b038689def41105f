#pragma once
// A fixed-length array of numbers that starts at zero, for large per-cell buffers that may never be
// written (the 2D grid's contour gradients until the grid is first contoured). The storage comes
// from calloc, whose large blocks are fresh pages the kernel zeroes on first touch, so an array
// nobody writes adds nothing to the resident memory; a zero-filled vector touches every page.
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

template <typename T>
class ZeroedArray {
  static_assert(std::is_arithmetic_v<T>, "all-zero bytes must be the element's zero");

 public:
  ZeroedArray() = default;
  // Throws std::bad_alloc when the storage cannot be had.
  explicit ZeroedArray(std::size_t size)
      : values_(size ? static_cast<T*>(std::calloc(size, sizeof(T))) : nullptr), size_(size) {
    if (size && !values_) throw std::bad_alloc();
  }
  ZeroedArray(ZeroedArray&& other) noexcept
      : values_(std::move(other.values_)), size_(std::exchange(other.size_, 0)) {}
  ZeroedArray& operator=(ZeroedArray&& other) noexcept {
    values_ = std::move(other.values_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](std::size_t n) { return values_.get()[n]; }
  const T& operator[](std::size_t n) const { return values_.get()[n]; }

 private:
  struct release {
    void operator()(T* values) const { std::free(values); }
  };
  std::unique_ptr<T, release> values_;
  std::size_t size_ = 0;
};

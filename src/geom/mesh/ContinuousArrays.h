#pragma once
// Blocks of values in one contiguous allocation, row after row, so that a whole block goes to an HDF5
// hyperslab read or write in one call. The sizes usually come from a file, so a product that does not
// fit an int32 count (or memory) is refused before anything is allocated. The arrays are move-only:
// a copy would free the same block twice.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

// rows x columns (x layers) as a count of values, or -1 when the product leaves the int32 range.
inline int64_t caCheckedCount(int64_t a, int64_t b, int64_t c = 1) {
  constexpr int64_t limit = std::numeric_limits<int32_t>::max();
  if (a <= 0 || b <= 0 || c <= 0) return 0;
  if (a > limit / b) return -1;
  const int64_t ab = a * b;
  if (ab > limit / c) return -1;
  return ab * c;
}

template <typename T>
class EContinuousArray2D {
 public:
  EContinuousArray2D() = default;
  EContinuousArray2D(const EContinuousArray2D&) = delete;
  EContinuousArray2D& operator=(const EContinuousArray2D&) = delete;
  EContinuousArray2D(EContinuousArray2D&& other) noexcept { take(other); }
  EContinuousArray2D& operator=(EContinuousArray2D&& other) noexcept {
    if (this != &other) {
      release();
      take(other);
    }
    return *this;
  }
  virtual ~EContinuousArray2D() { release(); }

  // Discards the old block (unless borrowed) and, for a positive product, allocates rows x columns
  // values set to fill. False, with no block, when the product is too large to allocate.
  bool SetSize(int rows, int columns, T fill) {
    release();
    m_rows = rows;
    m_columns = columns;
    const int64_t count = caCheckedCount(rows, columns);
    if (count < 0) return false;
    if (count == 0) return true;
    m_data = new (std::nothrow) T[static_cast<size_t>(count)];
    if (!m_data) return false;
    std::fill_n(m_data, count, fill);
    return true;
  }
  // First value of row r; no bounds check.
  T* Row(int r) const { return m_data + static_cast<int64_t>(r) * m_columns; }
  void Clear() {
    release();
    m_rows = m_columns = 0;
  }
  // Views someone else's block: it is never freed here.
  void Borrow(T* data, int rows, int columns) {
    release();
    m_data = data;
    m_borrowed = true;
    m_rows = rows;
    m_columns = columns;
  }

  T* Data() const { return m_data; }
  bool IsBorrowed() const { return m_borrowed; }
  int Rows() const { return m_rows; }
  int Columns() const { return m_columns; }

 private:
  void release() {
    if (!m_borrowed) delete[] m_data;
    m_data = nullptr;
    m_borrowed = false;
  }
  void take(EContinuousArray2D& other) {
    m_data = other.m_data;
    m_borrowed = other.m_borrowed;
    m_rows = other.m_rows;
    m_columns = other.m_columns;
    other.m_data = nullptr;
    other.m_borrowed = false;
  }

  T* m_data = nullptr;
  bool m_borrowed = false;
  int m_rows = -1;
  int m_columns = -1;
};

// A three-index block of doubles, the value (i, j, k) at (i x nj + j) x nk + k, with a member 2D array
// that serves as a borrowed view of one slice i.
class EContinuousArray3D {
 public:
  EContinuousArray3D() = default;
  EContinuousArray3D(const EContinuousArray3D&) = delete;
  EContinuousArray3D& operator=(const EContinuousArray3D&) = delete;
  EContinuousArray3D(EContinuousArray3D&& other) noexcept { take(other); }
  EContinuousArray3D& operator=(EContinuousArray3D&& other) noexcept {
    if (this != &other) {
      m_plane.Clear();
      delete[] m_items;
      take(other);
    }
    return *this;
  }
  virtual ~EContinuousArray3D() { delete[] m_items; }

  // Discards the old block and, when all three extents are positive, allocates ni x nj x nk values
  // set to fill; the extents are stored either way. False, with no block, when too large.
  bool SetSize(int ni, int nj, int nk, double fill) {
    m_plane.Clear();
    delete[] m_items;
    m_items = nullptr;
    m_ni = ni;
    m_nj = nj;
    m_nk = nk;
    const int64_t count = caCheckedCount(ni, nj, nk);
    if (count < 0) return false;
    if (count == 0) return true;
    m_items = new (std::nothrow) double[static_cast<size_t>(count)];
    if (!m_items) return false;
    std::fill_n(m_items, count, fill);
    return true;
  }
  // Makes the member array a view of slice i (nj rows of nk) and returns it; no bounds check.
  EContinuousArray2D<double>& Plane(int i) {
    m_plane.Borrow(m_items + static_cast<int64_t>(i) * m_nj * m_nk, m_nj, m_nk);
    return m_plane;
  }

  // Element (i, j, k); an index outside the extents, or a block never allocated, raises
  // std::out_of_range "Index is out of range.", which the readers of stored blocks catch.
  double& at(int i, int j, int k) {
    if (!m_items || i < 0 || i >= m_ni || j < 0 || j >= m_nj || k < 0 || k >= m_nk)
      throw std::out_of_range("Index is out of range.");
    return m_items[(static_cast<int64_t>(i) * m_nj + j) * m_nk + k];
  }

  double* Items() const { return m_items; }
  int Ni() const { return m_ni; }
  int Nj() const { return m_nj; }
  int Nk() const { return m_nk; }

 private:
  void take(EContinuousArray3D& other) {
    m_items = other.m_items;
    m_ni = other.m_ni;
    m_nj = other.m_nj;
    m_nk = other.m_nk;
    other.m_items = nullptr;
    other.m_plane.Clear();
  }

  double* m_items = nullptr;
  int m_ni = -1, m_nj = -1, m_nk = -1;
  EContinuousArray2D<double> m_plane;
};

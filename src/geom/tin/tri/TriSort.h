#pragma once
// Ordering of the vertices for the divide-and-conquer triangulator: sorts along either axis, and the
// arrangement in which every level of the recursion cuts its range at the median across the other axis
// (Dwyer's alternating cuts). The sorts deal the vertices to buckets of equal width over the values and sort
// each bucket, a radix sort on the keys when the values are too spread for buckets; the arrangement follows
// from the ranks in the two sorted orders by one stable partition per level on 8-byte pairs of ranks. No
// random pivot: the cost does not depend on luck, and the arrangement only on the set of points.
#include <bit>
#include <cstdint>
#include <vector>

// A slot of the sort arrays: the vertex's coordinates as order-preserving integer keys (triSortKey), so that
// sorting and splitting read their keys from the arrays themselves, and its reading position.
struct trisortrec {
  std::uint64_t key[2];
  std::int32_t number;
};

// An integer whose unsigned order is the order of the doubles, both zeros mapping to one key.
inline std::uint64_t triSortKey(double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value + 0.0);  // -0 + 0 is +0
  return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}
// The double of a key (a zero comes back as +0).
inline double triSortValue(std::uint64_t key) {
  return std::bit_cast<double>((key >> 63) != 0 ? key & ~(std::uint64_t{1} << 63) : ~key);
}

// Sorts by ascending key on axis (0 x, 1 y), ties by the other key, then by reading position. scratch has
// room for count slots; its contents are undefined afterwards.
void triSortAlongAxis(trisortrec* array, trisortrec* scratch, int count, int axis);
// Sorts the slots along x and drops all but the first read of every group of coincident vertices; returns the
// distinct count d, the slots' first d now sorted along x. arranged gets, for each of them in the order of
// the recursion, its position among those d: a range of four or more is split at its median, count / 2 first,
// along x (ties by y) at the top and across the other axis at every level below; a range of two or three is
// sorted along x. Throws std::bad_alloc when the work arrays cannot be had.
int triArrangeVertices(std::vector<trisortrec>& slots, std::vector<std::int32_t>& arranged);

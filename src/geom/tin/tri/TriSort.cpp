#include "geom/tin/tri/TriSort.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// One byte of the key per pass of the radix sort, least significant first.
constexpr int keyBytes = 8;

unsigned byteOf(std::uint64_t key, int byte) { return static_cast<unsigned>(key >> (8 * byte)) & 255u; }

// The order of the sort: the key on the axis, then the other key, then the reading position.
struct Before {
  int axis;
  bool operator()(const trisortrec& a, const trisortrec& b) const {
    if (a.key[axis] != b.key[axis]) return a.key[axis] < b.key[axis];
    if (a.key[1 - axis] != b.key[1 - axis]) return a.key[1 - axis] < b.key[1 - axis];
    return a.number < b.number;
  }
};

void sortSmall(trisortrec* array, int count, Before before) {
  if (count > 16) {
    std::sort(array, array + count, before);
    return;
  }
  for (int k = 1; k < count; ++k) {
    const trisortrec slot = array[k];
    int j = k;
    for (; j > 0 && before(slot, array[j - 1]); --j) array[j] = array[j - 1];
    array[j] = slot;
  }
}

// Orders every run of equal keys on axis by the rest of the order; runs are short for scattered points, so
// this is one scan with an occasional small sort.
void orderTies(trisortrec* array, int count, Before before) {
  int start = 0;
  for (int k = 1; k <= count; ++k) {
    if (k < count && array[k].key[before.axis] == array[start].key[before.axis]) continue;
    if (k - start > 1) sortSmall(array + start, k - start, before);
    start = k;
  }
}

// Least significant byte first, skipping the bytes that every key shares; the ties are sorted last.
void radixSort(trisortrec* array, trisortrec* scratch, int count, Before before) {
  const int axis = before.axis;
  std::uint32_t histogram[keyBytes][256] = {};
  for (int k = 0; k < count; ++k) {
    const std::uint64_t key = array[k].key[axis];
    for (int byte = 0; byte < keyBytes; ++byte) ++histogram[byte][byteOf(key, byte)];
  }
  trisortrec* from = array;
  trisortrec* to = scratch;
  for (int byte = 0; byte < keyBytes; ++byte) {
    std::uint32_t* bucket = histogram[byte];
    if (bucket[byteOf(from[0].key[axis], byte)] == static_cast<std::uint32_t>(count)) continue;
    std::uint32_t offset = 0;
    for (int b = 0; b < 256; ++b) offset += std::exchange(bucket[b], offset);
    for (int k = 0; k < count; ++k) to[bucket[byteOf(from[k].key[axis], byte)]++] = from[k];
    std::swap(from, to);
  }
  if (from != array) std::copy(from, from + count, array);
  orderTies(array, count, before);
}

// A vertex by its ranks along x and along y: the cuts compare ranks, which order the vertices as their keys
// do, in a third of the room.
struct RankPair {
  std::int32_t rank[2];
};

// along holds a range sorted along Axis, across the same vertices sorted across it. The lower half of along
// is the median cut; the stable partition of across by it gives both halves sorted across Axis, which is the
// order their own cuts need, while the halves of along stay sorted along Axis for the level below that. The
// three arrays trade roles from level to level. arranged gets the x ranks.
template <int Axis>
void cut(RankPair* along, RankPair* across, RankPair* scratch, int count, std::int32_t* arranged) {
  if (count <= 3) {
    const RankPair* byX = Axis == 0 ? along : across;
    for (int k = 0; k < count; ++k) arranged[k] = byX[k].rank[0];
    return;
  }
  const int lower = count >> 1;
  const std::int32_t boundary = along[lower - 1].rank[Axis];
  int low = 0;
  int high = lower;
  for (int k = 0; k < count; ++k) {
    // Branch-free, the slot picked by a mask: the outcome is as good as random, so a branch would be
    // mispredicted half of the time.
    const int below = across[k].rank[Axis] <= boundary;
    scratch[high ^ ((high ^ low) & -below)] = across[k];
    low += below;
    high += 1 - below;
  }
  cut<1 - Axis>(scratch, along, across, lower, arranged);
  cut<1 - Axis>(scratch + lower, along + lower, across + lower, count - lower, arranged + lower);
}

bool samePoint(const trisortrec& a, const trisortrec& b) { return a.key[0] == b.key[0] && a.key[1] == b.key[1]; }

// Keeps the first of every run of coincident vertices in the sorted array; returns the distinct count.
int dropDuplicates(trisortrec* array, int count) {
  int kept = 0;
  for (int j = 1; j < count; ++j) {
    if (!samePoint(array[j], array[kept])) array[++kept] = array[j];
  }
  return kept + 1;
}

}  // namespace

void triSortAlongAxis(trisortrec* array, trisortrec* scratch, int count, int axis) {
  if (count < 2) return;
  const Before before{axis};
  std::uint64_t lowKey = array[0].key[axis];
  std::uint64_t highKey = lowKey;
  for (int k = 1; k < count; ++k) {
    lowKey = std::min(lowKey, array[k].key[axis]);
    highKey = std::max(highKey, array[k].key[axis]);
  }
  // Buckets of equal width over the values, a few slots each for evenly spread points, then a small sort per
  // bucket. Bucket numbers only rise with the value (every step rounds monotonically), so the buckets are in
  // order. The slots are first dealt to at most 1024 coarse buckets, groups of fine ones, and then each
  // coarse bucket, small enough to stay in cache, to its fine buckets: dealing a large array to many buckets
  // at once would miss the cache and the address translation on every slot.
  const double low = triSortValue(lowKey);
  const double high = triSortValue(highKey);
  const int coarse = std::clamp(count >> 10, 1, 1024);
  int fineShift = 0;
  while ((coarse << fineShift) < count / 4) ++fineShift;
  const int buckets = coarse << fineShift;
  const double scale = buckets / (high - low);
  if (!std::isfinite(low) || !std::isfinite(high) || !(high > low) || !(scale > 0.0) || !std::isfinite(scale)) {
    radixSort(array, scratch, count, before);
    return;
  }
  const auto bucketOf = [&](const trisortrec& slot) {
    const double position = (triSortValue(slot.key[axis]) - low) * scale;
    return position < buckets ? static_cast<int>(position) : buckets - 1;
  };
  std::vector<std::uint32_t> coarseStart(static_cast<std::size_t>(coarse) + 1, 0);
  for (int k = 0; k < count; ++k) ++coarseStart[(bucketOf(array[k]) >> fineShift) + 1];
  for (int c = 0; c < coarse; ++c) coarseStart[c + 1] += coarseStart[c];
  std::vector<std::uint32_t> next(coarseStart.begin(), coarseStart.end() - 1);
  for (int k = 0; k < count; ++k) scratch[next[bucketOf(array[k]) >> fineShift]++] = array[k];

  const int fine = 1 << fineShift;
  std::vector<std::uint32_t> fineStart(static_cast<std::size_t>(fine) + 1);
  for (int c = 0; c < coarse; ++c) {
    const std::uint32_t first = coarseStart[c];
    const std::uint32_t end = coarseStart[c + 1];
    std::fill(fineStart.begin(), fineStart.end(), first);
    for (std::uint32_t k = first; k < end; ++k) ++fineStart[(bucketOf(scratch[k]) & (fine - 1)) + 1];
    for (int f = 0; f < fine; ++f) fineStart[f + 1] += fineStart[f] - first;
    next.assign(fineStart.begin(), fineStart.end() - 1);
    for (std::uint32_t k = first; k < end; ++k) array[next[bucketOf(scratch[k]) & (fine - 1)]++] = scratch[k];
    for (int f = 0; f < fine; ++f) {
      sortSmall(array + fineStart[f], static_cast<int>(fineStart[f + 1] - fineStart[f]), before);
    }
  }
}

int triArrangeVertices(std::vector<trisortrec>& slots, std::vector<std::int32_t>& arranged) {
  const int count = static_cast<int>(slots.size());
  if (count == 0) return 0;
  std::vector<RankPair> byX, byY;
  int distinct;
  {
    std::vector<trisortrec> scratch(slots.size());
    triSortAlongAxis(slots.data(), scratch.data(), count, 0);
    distinct = dropDuplicates(slots.data(), count);
    // Sorted along y with their x ranks in place of their numbers, which give the pairs of ranks.
    std::vector<trisortrec> alongY(slots.begin(), slots.begin() + distinct);
    for (int i = 0; i < distinct; ++i) alongY[i].number = i;
    triSortAlongAxis(alongY.data(), scratch.data(), distinct, 1);
    byX.resize(static_cast<std::size_t>(distinct));
    byY.resize(static_cast<std::size_t>(distinct));
    for (int j = 0; j < distinct; ++j) {
      const std::int32_t xRank = alongY[j].number;
      byY[j] = {{xRank, j}};
      byX[xRank] = {{xRank, j}};
    }
  }
  std::vector<RankPair> scratch(static_cast<std::size_t>(distinct));
  arranged.resize(static_cast<std::size_t>(distinct));
  cut<0>(byX.data(), byY.data(), scratch.data(), distinct, arranged.data());
  return distinct;
}

/*
 * Merges a chain in two passes. The first adds up the counts and the union box of all lists; the
 * second sends each triangle through a Merger, which looks up corners and normals in hashes and
 * stores equal ones once. The box has to be complete before the second pass, because the point
 * hash works with its origin and size. Once merging starts, each input list is freed as soon as it
 * has been handled, and a failure frees the rest along with the partial result.
 */
#include "core/geometry/CombineTriLists.h"

#include <algorithm>
#include <memory>
#include <new>

#include "base/Messages.h"
#include "base/numerics/HashTables.h"
#include "core/geometry/TriList.h"

namespace {

constexpr int kSegmentType = 4;

struct ChainTotals {
  int triangles = 0;
  int points = 0;
  bool normals = false;
  Point3d min{kTriListEmptyMin, kTriListEmptyMin, kTriListEmptyMin};
  Point3d max{kTriListEmptyMax, kTriListEmptyMax, kTriListEmptyMax};
};

// A list whose extents were never computed would make the union box, and with it the point
// tolerance, absurdly large; its extents are computed first.
ChainTotals totalsOf(trilistrec* chain) {
  ChainTotals t;
  for (trilistrec* list = chain; list; list = list->next) {
    if (list->min.x > list->max.x) soComputeTriListExtents(list);
    t.triangles += list->numTriangles;
    t.points += list->numPoints;
    // One list with normals is enough to give the result a normal hash.
    t.normals = t.normals || list->numNormals > 0;
    t.min = {std::min(t.min.x, list->min.x), std::min(t.min.y, list->min.y), std::min(t.min.z, list->min.z)};
    t.max = {std::max(t.max.x, list->max.x), std::max(t.max.y, list->max.y), std::max(t.max.z, list->max.z)};
  }
  return t;
}

// The merge's state: the result, its hashes and which per-point arrays it carries.
class Merger {
 public:
  Merger(trilistrec& result, const ChainTotals& totals, const trilistrec& first)
      : result_(result), min_(totals.min), size_{totals.max.x - totals.min.x, totals.max.y - totals.min.y,
                                                 totals.max.z - totals.min.z} {
    points_ = utHashTableInit(totals.points);
    withNormals_ = totals.normals;
    if (withNormals_) normals_ = utHashTableInit(totals.points);
    // The first list alone decides which arrays are carried. When it has no ids, for instance, the
    // ids of later lists are dropped.
    withIds_ = !first.elementIds.empty();
    withValues_ = !first.pointValues.empty();
    withVectors_ = !first.pointVectors.empty();
    // Triangles are copied one for one and not merged, so the total is the final count.
    result_.triangles.reserve(static_cast<size_t>(totals.triangles));
  }
  // False when a hash could not be made (reported).
  bool ready() const { return points_ != nullptr && (normals_ != nullptr || !withNormals_); }

  // False when out of memory.
  bool Add(const trilistrec& list) {
    for (int t = 0; t < list.numTriangles; ++t) {
      const trianglerec& source = list.triangles[static_cast<size_t>(t)];
      trianglerec merged;
      const int corners = source.type == kSegmentType ? 2 : 3;
      for (int c = 0; c < corners; ++c) {
        merged.corner[c] = point(list, source.corner[c]);
        if (merged.corner[c] < 0) return false;
      }
      // A segment has two real corners. The third repeats the second, so merged corners 7 and 9
      // are stored as 7, 9, 9 and each slot holds a valid index.
      if (corners == 2) merged.corner[2] = merged.corner[1];
      // Triangles of a list without normals keep the initial normal indices of the record, even
      // when other lists do have normals.
      if (list.numNormals > 0) {
        for (int c = 0; c < 3; ++c) merged.cornerNormal[c] = normal(list, source.cornerNormal[c]);
        merged.faceNormal = normal(list, source.faceNormal);
        // The hash reports failure as a negative index, so testing the smallest corner normal
        // covers all three.
        if (merged.faceNormal < 0 || *std::min_element(merged.cornerNormal, merged.cornerNormal + 3) < 0) return false;
      }
      merged.type = source.type;
      result_.triangles.push_back(merged);
    }
    return true;
  }

 private:
  int point(const trilistrec& list, int index) {
    int found = 0;
    const size_t i = static_cast<size_t>(index);
    const int merged = utHashStoreNode(*points_, result_.points, list.points[i], size_, min_, found);
    // The optional arrays grow only with a newly stored point, which keeps them parallel to the
    // points. A point found again keeps the data of its first occurrence, and a list with too
    // short an array contributes zeros.
    if (merged >= 0 && !found) {
      if (withIds_) result_.elementIds.push_back(i < list.elementIds.size() ? list.elementIds[i] : 0);
      if (withValues_) result_.pointValues.push_back(i < list.pointValues.size() ? list.pointValues[i] : 0.0);
      if (withVectors_) result_.pointVectors.push_back(i < list.pointVectors.size() ? list.pointVectors[i] : Point3d{});
    }
    return merged;
  }
  int normal(const trilistrec& list, int index) {
    // The found flag is ignored, as no other array runs parallel to the normals.
    int found = 0;
    return utHashStoreNormal(*normals_, result_.normals, list.normals[static_cast<size_t>(index)], found);
  }

  trilistrec& result_;
  Point3d min_;
  Point3d size_;
  std::unique_ptr<utHashTable> points_;
  std::unique_ptr<utHashTable> normals_;
  bool withNormals_ = false;
  bool withIds_ = false, withValues_ = false, withVectors_ = false;
};

}  // namespace

trilistrec* prCombineTriangleLists(trilistrec* chain) {
  // A single list is not searched for duplicates, so equal points in it remain separate.
  if (!chain || !chain->next) return chain;
  const ChainTotals totals = totalsOf(chain);
  if (totals.triangles == 0 || totals.points == 0) {
    // The chain belongs to this function by now, so the early returns have to free it as well.
    soFreeTriListChain(chain);
    return nullptr;
  }
  trilistrec* result = soInitTriList();
  if (!result) {
    soFreeTriListChain(chain);
    return nullptr;
  }
  try {
    Merger merger(*result, totals, *chain);
    bool ok = merger.ready();
    // Runs to the end even after a failure: ok then skips Add, but the remaining lists still have
    // to be freed.
    while (chain) {
      trilistrec* next = chain->next;
      ok = ok && merger.Add(*chain);
      soFreeTriList(chain);
      // Moves on right after the free, so chain always points to the first list not yet freed. If
      // Add throws, the handler below frees exactly that list and those after it.
      chain = next;
    }
    if (!ok) {
      utOutOfMemory("prCombineTriangleLists");
      soFreeTriList(result);
      return nullptr;
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory("prCombineTriangleLists");
    soFreeTriListChain(chain);
    soFreeTriList(result);
    return nullptr;
  }
  result->points.shrink_to_fit();
  result->normals.shrink_to_fit();
  // The merger only fills the vectors; the counts are set from them here, once they are final.
  result->numTriangles = static_cast<int>(result->triangles.size());
  result->numPoints = static_cast<int>(result->points.size());
  result->numNormals = static_cast<int>(result->normals.size());
  // The union box from the first pass is reused, which saves another walk over the points.
  result->min = totals.min;
  result->max = totals.max;
  return result;
}

/*
 * Splits the arcs of a coverage where they cross themselves or each other, and deletes degenerate
 * and duplicate straight arcs met on the way. The two entry functions prepare the coverage, run
 * one SplitScan and restore the id gap. The scan pairs each arc with those after it in the list.
 * Splitting can remove arcs during the walk, so a pointer kept across a split is looked up in the
 * list before it is followed, and a snapshot of the starting order tells where to go on when the
 * current arc is gone.
 */
#include "map/edit/ArcIntersection.h"

#include <algorithm>
#include <string>

#include "base/progress/Progress.h"
#include "map/edit/CoincidentPoints.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/TopologyQueries.h"

namespace {

bool splitProgress = true;

// A closed arc with vertices is a real loop and does not count.
bool isDegenerate(const farcrec* arc) { return arc->startNode == arc->endNode && !arc->vertices; }

// The direction does not matter: n1 to n2 duplicates n2 to n1. The scan rules out a degenerate
// first arc beforehand, since one lying at n1 would match any straight arc ending there.
bool duplicateStraight(const farcrec* a, const farcrec* b) {
  if (a->vertices || b->vertices) return false;
  const auto endOfB = [b](const fpointrec* n) { return n == b->startNode || n == b->endNode; };
  return endOfB(a->startNode) && endOfB(a->endNode);
}

// The low bit of workFlags admits an arc that is not selected. The selected scan starts with that
// bit cleared everywhere, so old marks do not count.
bool counts(const farcrec* arc, bool selectedOnly) { return !selectedOnly || arc->selected == 1 || (arc->workFlags & 1); }

farcrec* nextCounted(farcrec* arc, bool selectedOnly) {
  for (farcrec* a = arc; a; a = a->next)
    if (counts(a, selectedOnly)) {
      // An arc let in by its flag becomes selected here; the scan over every arc leaves the
      // selection as it is.
      a->selected = selectedOnly ? 1 : a->selected;
      return a;
    }
  return nullptr;
}

int countSelected(const coveragerec* coverage) {
  int n = 0;
  for (const farcrec* a = coverage ? coverage->arcs.head : nullptr; a; a = a->next) n += a->selected == 1;
  return n;
}

// One scan, over every arc or over the selected ones.
class SplitScan {
 public:
  SplitScan(coveragerec* coverage, double tolerance, bool selectedOnly)
      : coverage_(coverage), tolerance_(tolerance), selectedOnly_(selectedOnly) {
    // Some of these addresses may later belong to deleted arcs, so they are compared with the list
    // before they are followed.
    for (farcrec* a = coverage->arcs.head; a; a = a->next) snapshot_.push_back(a);
  }

  // The split count, or for the selected scan the self splits plus the pairs tested.
  int Run(farcboundscache* cache, EProgress& progress, bool progressBegun) {
    int result = 0, processed = 0, step = 0;
    for (farcrec* a = nextCounted(coverage_->arcs.head, selectedOnly_); a;) {
      // The first report comes at the eleventh arc, with 10 processed, and then at every tenth arc
      // after it.
      if (step == 10) {
        step = 1;
        ReportProgress(progress, progressBegun, processed);
      } else {
        ++step;
      }
      while (feSplitSelfIntersections(a)) ++result;
      // The self splits may have removed the arc; if so, the scan goes on with the next one of the
      // snapshot that still exists.
      feNextExistingArc(a, snapshot_, coverage_);
      if (!a) break;
      farcrec* const current = a;
      // This is the arc the outer loop visits next, so it must be kept valid through all deletions
      // and splits below.
      farcrec* n = nextCounted(a->next, selectedOnly_);
      bool aGone = false;
      for (farcrec* b = n; b && !aGone;) {
        // Tested again for each partner, as an earlier split may have changed the arc.
        if (isDegenerate(a)) {
          feDeleteFeatureArc(coverage_, a, false);
          aGone = true;
          break;
        }
        // Read before the partner can be deleted, because its next pointer is gone afterwards.
        farcrec* after = nextCounted(b->next, selectedOnly_);
        if (isDegenerate(b) || duplicateStraight(a, b)) {
          if (b == n) n = after;
          feDeleteFeatureArc(coverage_, b, false);
          b = after;
          continue;
        }
        bool split = false, bGone = false;
        // Two arcs may cross more than once, so the pair is tried until nothing is left to split
        // or one of them has left the list.
        while (!aGone && !bGone && feIntersectArcPair(a, b, cache, tolerance_)) {
          split = true;
          if (!selectedOnly_) ++result;
          aGone = !feiArcExists(coverage_, a);
          bGone = !feiArcExists(coverage_, b);
        }
        // A tested pair counts once, whether or not it was split: three selected arcs that do not
        // touch give 2 + 1 = 3.
        if (selectedOnly_) ++result;
        // After a split only records still in the list are followed.
        if (split && !aGone) {
          // A surviving partner's next pointer is read again, since the split may have changed the
          // list. If the partner and the noted arc are both gone, the walk restarts just behind
          // the first arc.
          if (!bGone)
            after = nextCounted(b->next, selectedOnly_);
          else if (!feiArcExists(coverage_, after))
            after = nextCounted(a->next, selectedOnly_);
        }
        // When the first arc is gone too, its next pointer cannot be used; null leaves the choice
        // to the snapshot below.
        if (split && n && !feiArcExists(coverage_, n)) n = aGone ? nullptr : nextCounted(a->next, selectedOnly_);
        b = aGone ? nullptr : after;
      }
      ++processed;
      if (!n && aGone) {
        // The arc noted next went with A: go on from A's place in the snapshot (compared, not read).
        n = current;
        feNextExistingArc(n, snapshot_, coverage_);
      }
      a = n;
    }
    return result;
  }

 private:
  void ReportProgress(EProgress& progress, bool begun, int processed) {
    const int total = selectedOnly_ ? countSelected(feGetActiveCoverage()) : coverage_->arcs.count;
    const std::string text =
        "Splitting intersecting arcs (" + std::to_string(processed) + " of " + std::to_string(total) + ").";
    const double fraction = total > 0 ? static_cast<double>(processed) / total : 0.0;
    if (begun || progressShown_) {
      progress.SetMessage(text.c_str());
      progress.Update(fraction);
    } else if (!selectedOnly_ && splitProgress && coverage_->arcs.count > 20) {
      // The display opens only for more than 20 arcs and only once; later reports just update it.
      progress.Begin(text.c_str(), 0.01, fraction);
      progressShown_ = true;
    }
  }
  coveragerec* coverage_;
  double tolerance_;
  bool selectedOnly_;
  bool progressShown_ = false;
  std::vector<farcrec*> snapshot_;
};

}  // namespace

void feNextExistingArc(farcrec*& arc, const std::vector<farcrec*>& snapshot, const coveragerec* coverage) {
  if (arc && feiArcExists(coverage, arc)) return;
  // Only the address is searched for, so this works for an arc that is already deleted.
  auto at = std::find(snapshot.begin(), snapshot.end(), arc);
  arc = nullptr;
  if (at == snapshot.end()) return;
  // With a snapshot of A, B, C, D where B and C are gone, starting from B gives D.
  for (++at; at != snapshot.end(); ++at)
    if (feiArcExists(coverage, *at)) {
      arc = *at;
      return;
    }
}

int feIntersectAllArcs(coveragerec* coverage, double tolerance) {
  if (!coverage) coverage = feGetActiveCoverage();
  if (!coverage) return 0;
  const unsigned char gap = coverage->arcs.idGap;
  // The gap is zero only while the scan runs. The early returns come before this, so they have
  // nothing to restore.
  coverage->arcs.idGap = 0;
  farcboundscache cache;
  // Cache and index describe the arcs as they are now, so they are built directly before the scan;
  // the index is dropped after it.
  feRebuildArcBoundsCache(cache, coverage->arcs);
  feBuildVertexArcIndex(coverage);
  EProgress progress;
  const int splits = SplitScan(coverage, tolerance, false).Run(&cache, progress, false);
  feDropVertexArcIndex(coverage);
  progress.End();
  coverage->arcs.idGap = gap;
  return splits;
}

int feIntersectSelectedArcs(coveragerec* coverage, double tolerance) {
  if (!coverage) coverage = feGetActiveCoverage();
  const int selected = countSelected(feGetActiveCoverage());
  if (!coverage || selected == 0) return 0;
  EProgress progress;
  const bool begun = splitProgress && selected > 20;
  if (begun) progress.Begin("Splitting intersecting arcs");
  for (farcrec* a = coverage->arcs.head; a; a = a->next) a->workFlags &= ~1;
  const unsigned char gap = coverage->arcs.idGap;
  coverage->arcs.idGap = 0;
  // This scan runs without a bounds cache, so null is passed.
  const int result = SplitScan(coverage, tolerance, true).Run(nullptr, progress, begun);
  progress.End();
  coverage->arcs.idGap = gap;
  return result;
}

bool feSetSplitProgress(int on) {
  // Only 1 switches the progress display on; any other number, such as 2, switches it off. The new
  // state is returned, not the old one.
  splitProgress = on == 1;
  return splitProgress;
}

bool feGetSplitProgress() { return splitProgress; }

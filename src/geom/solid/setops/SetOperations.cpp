/*
 * Carries a set operation from two triangle lists to a finished result: the operands are loaded
 * into the shared working set, cut, classified and assembled. For solids, the points are first
 * moved about their joint centre, the result must pass a check for open edges, and only then is it
 * moved back, while the operands get their saved points again. The cross-section takes the same
 * path without the move and the check. Both entries use the one working set, so one operation has
 * to end before the next begins.
 */
#include "geom/solid/setops/SetOperations.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "base/Messages.h"
#include "base/io/LogFile.h"
#include "core/geometry/TriList.h"
#include "geom/solid/setops/FaceClassification.h"
#include "geom/solid/setops/IntersectionCurves.h"
#include "geom/solid/setops/SetOpsWorkingSet.h"
#include "geom/tin/te/TeNeighbors.h"

namespace {

constexpr char kNotClosed[] =
    "The set operation did not give a closed solid, so no solid was made. The details are in the log.";

// The points of the two operands as they came, put back on every way out of the operation.
class SavedPoints {
 public:
  // Restoring from copies is exact, whereas subtracting the centre and adding it again could
  // change the last digits. The lists are not owned and must outlive this object.
  SavedPoints(trilistrec* a, trilistrec* b) : a_(a), b_(b), aPoints_(a->points), bPoints_(b->points) {}
  ~SavedPoints() {
    a_->points = std::move(aPoints_);
    b_->points = std::move(bPoints_);
  }
  SavedPoints(const SavedPoints&) = delete;
  SavedPoints& operator=(const SavedPoints&) = delete;

 private:
  trilistrec* a_;
  trilistrec* b_;
  std::vector<Point3d> aPoints_, bPoints_;
};

// Moves the points of both lists about the centre of their joint range (forward) or back (inverse);
// the centre is computed on the forward move.
void gmNormalizeTrilistsAboutRangeAverage(trilistrec* a, trilistrec* b, Point3d& centre, bool forward) {
  if (forward) {
    Point3d lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    for (const trilistrec* list : {a, b})
      for (const Point3d& p : list->points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
      }
    // Without any points lo stays above hi, and the centre is then the origin. A range from 100 to
    // 104 gives 102, and its points then run from -2 to 2.
    centre = lo.x <= hi.x ? Point3d{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2} : Point3d{};
  }
  const double sign = forward ? -1.0 : 1.0;
  // A null list is accepted on the way back only; the forward move has already read both.
  for (trilistrec* list : {a, b})
    if (list)
      for (Point3d& p : list->points) p = {p.x + sign * centre.x, p.y + sign * centre.y, p.z + sign * centre.z};
}

void writeDiagnosticsToLog(const char* what) {
  utLogPrintf("Solid set operation: %s\n", what);
  for (const std::string& line : sgiWorkingSet().diagnostics) utLogPrintf("%s\n", line.c_str());
}

}  // namespace

int sgiLoadAndClassify(trilistrec* a, trilistrec* b) {
  if (sgiInitialize(a, b) != 0) return 1;
  sgWorkingSet& w = sgiWorkingSet();
  if (sgiLoadTriangles(a, b) != 0) return 1;
  if (w.a.count() == 0 || w.b.count() == 0) {
    // An empty operand is the empty set: every face of the other lies outside it.
    for (sgSolidTables* tables : {&w.a, &w.b})
      for (int t = 0; t < tables->count(); ++t) tables->classes[static_cast<size_t>(t)][0] = SG_OUTSIDE;
    // The usual keep rules then give the right set: a union returns the other solid whole, an
    // intersection keeps nothing, and a - b returns a when b is empty.
    return 0;
  }
  for (sgSolidTables* tables : {&w.a, &w.b}) {
    teBuildNeighbors(tables->corners, tables->count(), tables->types, tables->neighbors);
    // Cutting adds triangles behind the present count, so the neighbour table has to reach the
    // full capacity first.
    tables->neighbors.resize(3 * static_cast<size_t>(tables->capacity()), 0);
  }
  if (sgiBuildAndClassifyNeighborhoods() != 0) {
    writeDiagnosticsToLog("the solids could not be cut and classified");
    return 1;
  }
  return 0;
}

namespace {

void emptyList(trilistrec& list) {
  list.points.clear();
  list.triangles.clear();
  list.numPoints = list.numTriangles = 0;
}

}  // namespace

int sgiBuildAndClassifyNeighborhoods() {
  if (sgiFindIntersectionSegments() != 0 || sgiCutTriangulations() != 0) return 1;
  return sgiClassifyFaces();
}

std::vector<std::string> sgiOpenEdges(const trilistrec& list) {
  // Per undirected edge: uses running from the lower to the higher point, and the other way.
  std::unordered_map<std::uint64_t, std::pair<int, int>> uses;
  for (int t = 0; t < list.numTriangles; ++t)
    for (int k = 0; k < 3; ++k) {
      const int p = list.triangles[static_cast<size_t>(t)].corner[k];
      const int q = list.triangles[static_cast<size_t>(t)].corner[(k + 1) % 3];
      const auto key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::min(p, q))) << 32 |
                       static_cast<std::uint32_t>(std::max(p, q));
      auto& [up, down] = uses[key];
      // In a closed surface the two triangles at an edge run along it in opposite directions. For
      // points 3 and 7, one triangle goes 3 to 7 and counts up, its neighbour goes 7 to 3 and
      // counts down; any pair other than 1 and 1 is reported.
      ++(p < q ? up : down);
    }
  std::vector<std::string> open;
  for (const auto& [key, count] : uses)
    if (count.first != 1 || count.second != 1)
      open.push_back(std::to_string(key >> 32) + " " + std::to_string(key & 0xFFFFFFFFu));
  // The map has no fixed order, so sorting makes the report repeatable. It sorts as text: "10 12"
  // comes before "2 3".
  std::sort(open.begin(), open.end());
  return open;
}

int sgPerformOperation(trilistrec* a, trilistrec* b, int operation, trilistrec* result) {
  if (a->numTriangles == 0 && b->numTriangles == 0) return 1;
  const SavedPoints saved(a, b);
  Point3d centre;
  gmNormalizeTrilistsAboutRangeAverage(a, b, centre, true);
  sgiWorkingSet().centre = centre;
  if (sgiLoadAndClassify(a, b) != 0) {
    sgiCleanup();
    return 1;
  }
  int status = sgiAssembleResult(operation, *result, "sgPerformOperation");
  if (status == 0) {
    // This check has to come before the cleanup, which also empties the diagnostics that are
    // written to the log here.
    if (const std::vector<std::string> open = sgiOpenEdges(*result); !open.empty()) {
      sgiDiagnostic(std::to_string(open.size()) + " edges not used once in each direction, the first " + open.front());
      writeDiagnosticsToLog("the result is not closed");
      utMessage(MSG_WARNING, kNotClosed);
      emptyList(*result);
      status = 1;
    }
  }
  sgiCleanup();
  // The centre is a local copy and so outlives the cleanup. Only a result that is kept gets moved
  // back.
  if (status == 0) gmNormalizeTrilistsAboutRangeAverage(result, nullptr, centre, false);
  return status;
}

int sgPerformCrossSection(trilistrec* section, trilistrec* solid, trilistrec* result) {
  if (sgiLoadAndClassify(section, solid) != 0) {
    sgiCleanup();
    return 1;
  }
  // A section of an open surface has border edges of its own, so open edges are no sign of failure
  // here.
  const int status = sgiAssembleSectionResult(*result);
  sgiCleanup();
  return status;
}

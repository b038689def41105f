// The well, line-sink and barrier sections of the MODAEM script, with the checks that every
// boundary condition lies inside the boundary polygon.
#include <algorithm>
#include <memory>

#include "base/Messages.h"
#include "base/io/IoExceptions.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointInPolygon.h"
#include "map/features/PointLists.h"
#include "models/modaem/AemScript.h"
#include "models/modaem/AemScriptText.h"

namespace {

// A substitute for radii of zero or less, not a lower limit: a radius of 1e-9 is kept as it is.
constexpr double kSmallestRadius = 1e-6;
// The middle part of both error messages; the text before and after it at each throw must still
// read as one sentence.
const char* const kOutside = " the boundary polygon. All boundary conditions must";

// The boundary polygon prepared for inside tests; freed however the write ends.
class BoundaryTest {
 public:
  // Builds the cache that Inside tests against. The destructor releases it with the same polygon,
  // also when an ioError unwinds the stack, so the polygon must outlive this object.
  explicit BoundaryTest(const fpolyrec* polygon) : m_polygon(polygon) {
    if (m_polygon) fePointInFeatPolyCached(m_cache, {}, m_polygon, kPipBuild);
  }
  ~BoundaryTest() {
    if (m_polygon) fePointInFeatPolyCached(m_cache, {}, m_polygon, kPipRelease);
  }
  // A copy would release the same cache a second time.
  BoundaryTest(const BoundaryTest&) = delete;
  BoundaryTest& operator=(const BoundaryTest&) = delete;
  // A point on the edge counts as inside; everything is inside without a boundary.
  bool Inside(double x, double y) {
    return !m_polygon || fePointInFeatPolyCached(m_cache, Point2d{x, y}, m_polygon, kPipTest) >= 0;
  }
  bool Exists() const { return m_polygon != nullptr; }

 private:
  const fpolyrec* m_polygon;
  fesinglepolycache m_cache;
};

// With several boundary coverages the last one decides: its first inner polygon is the boundary.
// If it has none the result is null, and BoundaryTest then accepts every point.
const fpolyrec* boundaryPolygon(const std::vector<coveragerec*>& coverages) {
  const fpolyrec* polygon = nullptr;
  for (const coveragerec* c : coverages)
    if (const ECovAtts* atts = fcGetCoverageAtts(c); atts && atts->m_defineBoundary) {
      const std::vector<fpolyrec*> inner = aemInnerPolygons(c);
      polygon = inner.empty() ? nullptr : inner.front();
    }
  return polygon;
}

// The card line carries the number of entries, so callers collect their lines before anything is
// written: two wells give "wl0 2", the two lines and "end". An empty list writes nothing.
void writeBlock(std::FILE* f, const std::string& card, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  aemPutLine(f, "  " + card + " " + std::to_string(lines.size()));
  for (const std::string& line : lines) aemPutLine(f, "    " + line);
  aemPutLine(f, "  end");
}

// The coverages' names (in name order) with the points whose radius became the smallest one.
using ReplacedRadii = std::map<std::string, std::vector<int>>;

std::string radiusWarning(const ReplacedRadii& replaced) {
  std::string text = std::string("Some of the wells in your MODAEM conceptual have a ") + '"' + "well " + "radius" +
                     '"' + " equal to zero. This will cause MODAEM to crash. " +
                     "These values have been replaced by 1.0e-6. The following " +
                     "coverages and points were changed:" + "\n";
  for (const auto& [name, ids] : replaced) {
    text += "Coverage: " + name + "\n" + "Point IDs: ";
    std::string list;
    for (int id : ids) list += " " + std::to_string(id) + ",";
    // Turns the last comma into a full stop: ids 3 and 8 give " 3, 8.". The list is never empty,
    // since writeWells adds a name only together with a point id.
    list.back() = '.';
    text += list + "\n";
  }
  return text;
}

// Sorts the points of type "well" and "spec. head" into two blocks and ignores other types. The
// lines are held back until all coverages have been searched, because each block needs its count
// first.
void writeWells(std::FILE* f, const std::vector<coveragerec*>& considered, BoundaryTest& boundary, AemWellIds& ids,
                ReplacedRadii& replaced) {
  std::vector<std::string> wells, heads;
  int next = 0;
  for (coveragerec* c : considered) {
    // The dereference relies on aemWriteSourcesAndSinks, which passes on only coverages that have
    // attributes.
    ECovAtts& atts = *fcGetCoverageAtts(c);
    for (const fpointrec* p = c->points.head; p; p = p->next) {
      const int id = p->info->id;
      const std::string type = aemType(atts, FK_POINT, id);
      const bool well = type == "well";
      if (!well && type != "spec. head") continue;
      if (!boundary.Inside(p->x, p->y))
        throw ioError("Point id=" + std::to_string(id) + " is outside of" + kOutside +
                      " be inside the boundary polygon.");
      // Wells and heads share one numbering: a well, a head and a well get 1, 2 and 3, so wl0
      // holds 1 and 3 and wl1 holds 2. The trace section and the dry-well inquiry use the same
      // numbers.
      ids[p] = ++next;
      double radius = aemDouble(atts, FK_POINT, id, "Radius");
      if (well) {
        if (radius <= 0.0) {
          radius = kSmallestRadius;
          // The new radius is also stored in the attribute table, so the coverage and the script
          // agree and the next solve finds a positive value.
          atts.SetDoubleValue(FK_POINT, id, "Radius", radius);
          replaced[c->GetName()].push_back(id);
        }
        // The sign is turned around: a "Flow rate" of -500 is written as 500.
        wells.push_back(aemPlanPoint(p->x, p->y) + " " + aemReal(-aemDouble(atts, FK_POINT, id, "Flow rate")) + " " +
                        aemReal(radius) + " " + std::to_string(next));
      } else {
        // The head is matched on the well's radius: a point closer in lies inside the well, where
        // the solver cannot hold the head.
        const double reach = radius > 0.0 ? radius : kSmallestRadius;
        heads.push_back(aemPlanPoint(p->x, p->y) + " " + aemReal(radius) + " " + aemPlanPoint(p->x + reach, p->y) +
                        " " + aemReal(aemDouble(atts, FK_POINT, id, "Head")) + " " + std::to_string(next));
      }
    }
  }
  writeBlock(f, "wl0", wells);
  writeBlock(f, "wl1", heads);
}

struct LineSinkGroup {
  const char* card;
  // The order of the types is also the order of their strings within the block.
  std::vector<const char*> types;
  // True for ls1 and ls2, the groups whose flows readFlows brings back by string number.
  bool mapped;  // its strings go into lineSinkArcs
};

// Writes one arc as a "str" line followed by one line per point. Each point has up to two values:
// v1 is the head, the drain elevation or the flow per length, and v2 is the river's elevation. An
// arc without coverage attributes writes nothing.
void aemWriteLineSinkString(std::FILE* f, const farcrec* arc, int id, const std::string& type, BoundaryTest& boundary) {
  const ECovAtts* atts = fcGetCoverageAtts(arc->owner);
  if (!atts) return;
  const std::vector<Point3d> points = feGetArcMpoints(arc);
  for (const Point3d& p : points)
    if (!boundary.Inside(p.x, p.y))
      throw ioError("A point from Arc id=" + std::to_string(arc->id) + " is outside of" + kOutside + " be " +
                    "inside the boundary polygon.");
  const std::size_t n = points.size();
  std::vector<double> v1(n, 0.0), v2(n, 0.0);
  // Sets only the two end values from the arc's attributes; the points between them are filled by
  // aemInterpolateAlongPolyline. The arc must have at least one point.
  const auto ends = [&](std::vector<double>& v, const char* first, const char* second) {
    v.front() = aemDouble(*atts, FK_ARC, arc->id, first);
    v.back() = aemDouble(*atts, FK_ARC, arc->id, second);
  };
  if (type == "drain") ends(v1, "Node1 Elev.", "Node2 Elev.");
  if (type == "river") {
    ends(v1, "Node1 Head", "Node2 Head");
    ends(v2, "Node1 Elev.", "Node2 Elev.");
    aemInterpolateAlongPolyline(points, v2);
  }
  if (type == "spec. head" || type == "gen. head") ends(v1, "Node1 Head", "Node2 Head");
  // For "spec. flow" this works on zeros, which the assign below replaces.
  if (type != "barrier") aemInterpolateAlongPolyline(points, v1);
  if (type == "spec. flow") {
    double rate = aemDouble(*atts, FK_ARC, arc->id, "Flow rate");
    // A total rate is spread over the arc's length: 600 on an arc 200 long gives 3 at each point,
    // written as -3. With the attribute set, the rate is already per length and is used as it
    // stands.
    if (aemInt(*atts, FK_ARC, arc->id, "Spec. flow per length") == 0) rate /= feGetArcLength(arc);
    v1.assign(n, rate);
  }
  std::string card = "    str " + std::to_string(n) + " ";
  const bool conductive = type == "river" || type == "drain" || type == "gen. head";
  if (conductive) {
    const double conductance = aemDouble(*atts, FK_ARC, arc->id, "Cond.");
    // Thrown before the string's own line goes out. aemSolve catches the error and does not run
    // the model.
    if (conductance == 0.0)
      throw ioError("Zero conductance on arc " + std::to_string(arc->id) + " in coverage " + arc->owner->GetName() +
                    " not allowed.");
    // The number tells the conductive types apart within ls2: 0 for "gen. head", 1 for "river" and
    // 2 for "drain".
    card += std::to_string(type == "gen. head" ? 0 : type == "river" ? 1 : 2) + " " + aemReal(conductance) + " ";
  }
  aemPutLine(f, card + std::to_string(id));
  for (std::size_t j = 0; j < n; ++j) {
    std::string line = "      " + aemPlanPoint(points[j].x, points[j].y) + " ";
    if (type == "spec. flow")
      line += aemReal(-v1[j]) + " ";
    else if (type == "river")
      line += aemReal(v1[j]) + " " + aemReal(v2[j]);
    else if (type != "barrier")
      line += aemReal(v1[j]) + " 0.0";
    aemPutLine(f, line);
  }
}

void writeLineSinks(std::FILE* f, const std::vector<coveragerec*>& considered, BoundaryTest& boundary,
                    std::map<int, farcrec*>& lineSinkArcs) {
  const LineSinkGroup groups[] = {{"ls0", {"spec. flow"}, false},
                                  {"ls1", {"spec. head"}, true},
                                  {"ls2", {"river", "drain", "gen. head"}, true},
                                  {"hb0", {"barrier"}, false}};
  // Runs on across the groups, so a string number occurs once in the script: after two ls0 strings
  // the first ls1 string is 3. lineSinkArcs depends on this, as it holds the arcs of two groups
  // under one key.
  int next = 0;
  for (const LineSinkGroup& group : groups) {
    std::vector<std::pair<farcrec*, const char*>> arcs;
    // With the types in the outer loop, ls2 lists the rivers of all coverages first, then the
    // drains, then the general heads.
    for (const char* type : group.types)
      for (coveragerec* c : considered)
        for (farcrec* a = c->arcs.head; a; a = a->next)
          if (aemType(*fcGetCoverageAtts(c), FK_ARC, a->id) == type) arcs.emplace_back(a, type);
    if (arcs.empty()) continue;
    aemPutLine(f, std::string("  ") + group.card + " " + std::to_string(arcs.size()));
    for (const auto& [arc, type] : arcs) {
      aemWriteLineSinkString(f, arc, ++next, type, boundary);
      if (group.mapped) lineSinkArcs[next] = arc;
    }
    aemPutLine(f, "  end");
  }
}

}  // namespace

void aemWriteSourcesAndSinks(std::FILE* f, const std::vector<coveragerec*>& coverages, AemWellIds& wellIds,
                             std::map<int, farcrec*>& lineSinkArcs) {
  // Boundary coverages supply the polygon but no wells or line sinks. The filter also guarantees
  // the attributes that the writers dereference.
  std::vector<coveragerec*> considered;
  for (coveragerec* c : coverages)
    if (const ECovAtts* atts = fcGetCoverageAtts(c); atts && !atts->m_defineBoundary) considered.push_back(c);
  BoundaryTest boundary(boundaryPolygon(coverages));
  ReplacedRadii replaced;
  writeWells(f, considered, boundary, wellIds, replaced);
  writeLineSinks(f, considered, boundary, lineSinkArcs);
  // Shown once after both sections, so one message covers the replaced radii of all coverages.
  if (!replaced.empty()) utMessage(MSG_WARNING, radiusWarning(replaced));
}

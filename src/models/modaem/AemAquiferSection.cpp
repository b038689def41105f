// The aquifer section of the MODAEM script: the background aquifer, the reference point and
// uniform flow, the boundary, and the inhomogeneity domains with the strings between them.
#include <algorithm>
#include <array>
#include <set>

#include "base/geom/Distances.h"
#include "base/io/IoExceptions.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "models/modaem/AemGlobal.h"
#include "models/modaem/AemScript.h"
#include "models/modaem/AemScriptText.h"

namespace {

// Puts the outer edge back however the section ends.
class OuterEdgeShift {
 public:
  // m_coverages is filled before the shift, which works on the member and records the old
  // positions in m_saved.
  OuterEdgeShift(const std::vector<coveragerec*>& coverages, double d) : m_coverages(coverages) {
    aemShiftOuterVertices(m_coverages, m_saved, d);
  }
  ~OuterEdgeShift() {
    // Distance 0.0 with the saved positions restores them; with nothing saved there is nothing to
    // restore.
    if (!m_saved.empty()) aemShiftOuterVertices(m_coverages, m_saved, 0.0);
  }
  // A copy would restore the same vertices a second time, so copying is ruled out.
  OuterEdgeShift(const OuterEdgeShift&) = delete;
  OuterEdgeShift& operator=(const OuterEdgeShift&) = delete;

 private:
  // The list is copied but the coverages are not, so they must outlive this object.
  std::vector<coveragerec*> m_coverages;
  AemSavedPositions m_saved;
};

bool hasAreal(const ECovAtts* atts, const char* name) { return atts && atts->GetArealTypes().count(name) != 0; }

// Elev., Thickness, HK, Porosity of a polygon side: its own table, or the background without one.
std::array<double, 4> sideProperties(const fpolyrec* polygon) {
  // No polygon, or one whose id is not positive, such as the universal polygon, counts as
  // background.
  const ECovAtts* atts = polygon && polygon->id > 0 ? fcGetCoverageAtts(polygon->owner) : nullptr;
  if (!atts) {
    const EAemGlobal& g = aemGetGlobal();
    return {g.baseElevation, g.thickness, g.hydCond, g.porosity};
  }
  return {aemDouble(*atts, FK_POLYGON, polygon->id, "Elev."), aemDouble(*atts, FK_POLYGON, polygon->id, "Thickness"),
          aemDouble(*atts, FK_POLYGON, polygon->id, "HK"), aemDouble(*atts, FK_POLYGON, polygon->id, "Porosity")};
}

// The polygons (not the universal one) that share an arc with the polygon, in loop order.
std::vector<const fpolyrec*> neighbours(const fpolyrec* polygon) {
  std::vector<const fpolyrec*> found;
  const auto visit = [&](const farcsiderec* side) {
    for (; side; side = side->next) {
      const farcrec* arc = side->arc;
      // A side record is embedded in its arc, so comparing its address with side1 tells which side
      // this is; the polygon wanted is on the other one.
      const fpolyrec* other = side == &arc->side1 ? arc->side2.polygon : arc->side1.polygon;
      // Two polygons can share several arcs, and the search keeps each neighbour to one entry.
      if (other && other != polygon && other->id > 0 && std::find(found.begin(), found.end(), other) == found.end())
        found.push_back(other);
    }
  };
  // The outer loop finds the polygons around this one, the inside loops those lying in its holes.
  visit(polygon->outside);
  for (const finsidelooprec* loop = polygon->insideLoops; loop; loop = loop->next) visit(loop->sides);
  return found;
}

// Writes one line per segment of the boundary arcs and records in boundaryArcs which arc each head
// segment came from. The coverage must have exactly one inner polygon.
void writeBoundary(std::FILE* f, const coveragerec* boundary, std::map<int, farcrec*>& boundaryArcs) {
  const std::vector<fpolyrec*> polygons = aemInnerPolygons(boundary);
  if (polygons.size() != 1)
    throw ioError(std::string("The boundary coverage can only have 1 polygon. Check ") +
                  "your boundary coverage to make sure that you have only 1 polygon.");
  // An arc lacking a polygon on either side ends the boundary part quietly, before its header is
  // written.
  for (const farcrec* arc = boundary->arcs.head; arc; arc = arc->next)
    if (!arc->side1.polygon || !arc->side2.polygon) return;
  const fpolyrec* polygon = polygons.front();
  const ECovAtts* atts = fcGetCoverageAtts(boundary);
  aemPutLine(f, "    bdy " + std::to_string(feGetPolygonMpoints(polygon).size() + 1));
  // Runs on across all arcs, so the first segment of the second arc continues the count of the
  // first.
  int element = 0;
  for (farcrec* arc = boundary->arcs.head; arc; arc = arc->next) {
    std::vector<Point3d> points = feGetArcMpoints(arc);
    const std::size_t n = points.size();
    std::vector<double> flows(n, 0.0), heads(n, 0.0);
    int kind = 0;
    if (atts) {
      // Kind 0 is a specified head; every other arc type is written as 1, a flow.
      kind = aemType(*atts, FK_ARC, arc->id) == "spec. head" ? 0 : 1;
      double rate = aemDouble(*atts, FK_ARC, arc->id, "Flow rate");
      // A total rate is spread over the arc: 100 on an arc of length 50 becomes 2 per unit length.
      // A rate already given per length is used as it is.
      if (aemInt(*atts, FK_ARC, arc->id, "Spec. flow per length") == 0) rate /= feGetArcLength(arc);
      // Only the two end values are set here; the points between get theirs from the interpolation
      // below.
      flows.front() = flows.back() = rate;
      heads.front() = aemDouble(*atts, FK_ARC, arc->id, "Node1 Head");
      heads.back() = aemDouble(*atts, FK_ARC, arc->id, "Node2 Head");
    }
    // Every boundary segment has the boundary polygon on its left.
    if (feGetArcSidePolygon(arc, 1) != polygon) {
      // Points and values are reversed together, so that the Node1 head stays with the point it
      // belongs to.
      std::reverse(points.begin(), points.end());
      std::reverse(flows.begin(), flows.end());
      std::reverse(heads.begin(), heads.end());
    }
    aemInterpolateAlongPolyline(points, flows);
    aemInterpolateAlongPolyline(points, heads);
    for (std::size_t j = 0; j + 1 < n; ++j) {
      const double length = gmDistance2D(points[j], points[j + 1]);
      // Each segment gets the mean of its end heads and its total flow, the mean rate times the
      // length: a rate of 2 over a length of 10 gives 20.
      aemPutLine(f, "        " + aemPlanPoint(points[j].x, points[j].y) + " " +
                        aemPlanPoint(points[j + 1].x, points[j + 1].y) + " " +
                        aemReal((heads[j] + heads[j + 1]) / 2.0) + " " +
                        aemReal((flows[j] + flows[j + 1]) / 2.0 * length) + " 1.0 " + std::to_string(kind));
      ++element;
      // Flow segments also use up a number but are not recorded, so the keys can have gaps.
      if (kind == 0) boundaryArcs[element] = arc;
    }
  }
}

// Writes a domain for each polygon and fills the map of domain numbers that writeStrings looks up
// afterwards.
void writeDomains(std::FILE* f, const std::vector<fpolyrec*>& polygons, std::map<const fpolyrec*, int>& domains) {
  int number = 0;
  for (const fpolyrec* polygon : polygons) {
    // Counted before the skip below, so a number is the polygon's place in the list, from 1.
    ++number;
    const ECovAtts* atts = fcGetCoverageAtts(polygon->owner);
    if (!atts) continue;
    const std::array<double, 4> own = sideProperties(polygon);
    const double top = own[0] + own[1];
    // Without the initial head property the head starts at the top of the aquifer: base 10 and
    // thickness 20 give 30.
    const double head = hasAreal(atts, "Initial Head") ? aemDouble(*atts, FK_POLYGON, polygon->id, "Init. Head") : top;
    for (const fpolyrec* other : neighbours(polygon)) {
      const std::array<double, 4> theirs = sideProperties(other);
      // Neighbouring aquifers must meet in height. A base of 30 beside a top of 25 stops the
      // export, while a top of exactly 30 passes.
      if (theirs[0] + theirs[1] < own[0])
        throw ioError("The base of polygon " + std::to_string(polygon->id) + " in coverage " +
                      polygon->owner->GetName() + " is above the top of polygon " + std::to_string(other->id) + ".");
    }
    const std::vector<Point3d> ring = feGetPolygonMpoints(polygon);
    aemPutLine(f, "      dom " + std::to_string(ring.size()) + " " + aemReal(own[0]) + " " + aemReal(own[1]) + " " +
                      aemReal(own[2]) + " " + aemReal(own[3]) + " " + aemReal(head) + " " + std::to_string(number));
    for (const Point3d& p : ring) aemPutLine(f, "        " + aemPlanPoint(p.x, p.y));
    domains[polygon] = number;
  }
}

// Writes the arcs across which the aquifer properties change, each with the domain numbers on its
// two sides.
void writeStrings(std::FILE* f, const std::vector<farcrec*>& arcs, const std::map<const fpolyrec*, int>& domains) {
  const auto domainOf = [&](const fpolyrec* p) {
    const auto found = domains.find(p);
    // Domains count from 1, which leaves 0 for a side that has none, such as the background.
    return found == domains.end() ? 0 : found->second;
  };
  for (std::size_t k = 0; k < arcs.size(); ++k) {
    const farcrec* arc = arcs[k];
    std::vector<Point3d> points = feGetArcMpoints(arc);
    const bool closed = arc->startNode == arc->endNode;
    // A closed arc ends on its starting point, and the T flag already says it closes, so the
    // repeated point is dropped.
    if (closed && !points.empty()) points.pop_back();
    // Tested after the drop, so a closed arc needs three distinct places. It also comes before the
    // skip below, so arcs that get no string must pass it too.
    if (points.size() < 3)
      throw ioError(std::string("Modaem requires that all arcs used to make polygons must ") +
                    "be made up of at least 3 points. Check to make sure all of your " +
                    "arcs are made up of at least 3 points.");
    // Equal properties on both sides mean no jump, so no string is needed. The comparison is
    // exact: the smallest difference in one of the four values keeps the arc.
    if (sideProperties(arc->side1.polygon) == sideProperties(arc->side2.polygon)) continue;
    // The last value is the arc's place in the list, so skipped arcs leave gaps in the numbering.
    aemPutLine(f, "      str " + std::to_string(points.size()) + " " + std::to_string(domainOf(arc->side1.polygon)) +
                      " " + std::to_string(domainOf(arc->side2.polygon)) + " " + (closed ? "T" : "F") + " " +
                      std::to_string(k + 1));
    for (const Point3d& p : points) aemPutLine(f, "        " + aemPlanPoint(p.x, p.y));
  }
}

}  // namespace

// Gathers polygons and arcs of all coverages with aquifer properties first, because the header
// line needs their counts before any domain or string is written.
void aemWriteAquiferSection(std::FILE* f, const std::vector<coveragerec*>& coverages,
                            std::map<int, farcrec*>& boundaryArcs) {
  std::vector<coveragerec*> aquifers;
  std::vector<fpolyrec*> polygons;
  std::vector<farcrec*> arcs;
  const coveragerec* boundary = nullptr;
  for (coveragerec* c : coverages) {
    const ECovAtts* atts = fcGetCoverageAtts(c);
    if (hasAreal(atts, "Aquifer properties")) {
      aquifers.push_back(c);
      for (fpolyrec* p : aemInnerPolygons(c)) polygons.push_back(p);
      for (farcrec* a = c->arcs.head; a; a = a->next) arcs.push_back(a);
    }
    // The first coverage marked as a boundary is used; later ones are ignored.
    if (!boundary && atts && atts->m_defineBoundary) boundary = c;
  }
  // Must come before any coordinates are read, and lasts to the end of the function, so an ioError
  // thrown while writing also restores the vertices. The area sinks use the same distance with the
  // opposite sign.
  const OuterEdgeShift shift(aquifers, 0.001 * aemModelSize);
  const EAemGlobal& g = aemGetGlobal();
  const std::size_t p = polygons.size();
  // With 3 polygons and 7 arcs the two counts are 4 and 11. The last value is the top of the
  // background aquifer.
  aemPutLine(f, "  aqu " + std::to_string(p + 1) + " " + std::to_string(arcs.size() + p + 1) + " " +
                    aemReal(g.baseElevation) + " " + aemReal(g.thickness) + " " + aemReal(g.hydCond) + " " +
                    aemReal(g.porosity) + " " + aemReal(g.baseElevation + g.thickness));
  if (g.useRefPointAndFlow) {
    const Point3d q = g.GetFlowComponents();
    aemPutLine(f, "    ref " + aemPlanPoint(g.refX, g.refY) + " " + aemReal(g.refHead) + " (" + aemReal(q.x) + "," +
                      aemReal(q.y) + ")");
  }
  if (boundary) writeBoundary(f, boundary, boundaryArcs);
  if (p >= 1) {
    aemPutLine(f, "    in0");
    std::map<const fpolyrec*, int> domains;
    writeDomains(f, polygons, domains);
    writeStrings(f, arcs, domains);
    // Closes the in0 block; the section has its own end line below.
    aemPutLine(f, "    end");
  }
  aemPutLine(f, "  end");
}

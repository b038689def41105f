/*
 * Runs the FEMWATER model checks over the 3D mesh, its boundary conditions, wells and materials,
 * and the simulation record, and fills the checker's list of records. Most checks collect warnings
 * and errors in a Section, which appendSection writes out under a negative heading code. Each
 * record carries a code and up to two ids, with -1 where an id is not used. The order of the calls
 * in fwRunFemwaterCheck is the order of the sections in the list. The checks read the model and do
 * not change it.
 */
#include "models/femwater/FemwaterModelCheck.h"

#include <cmath>
#include <functional>
#include <set>
#include <unordered_set>
#include <vector>

#include "base/geom/Planes.h"
#include "base/geom/Tolerance.h"
#include "base/progress/Progress.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterRecord.h"
#include "plots/series/XYSeries.h"

namespace {

// Headings and none records are negative, so they cannot collide with the positive codes of the
// findings in the same list.
enum Heading {
  NO_WARNINGS = -1, NO_ERRORS = -2, MESH_QUALITY = -3, RUN_OPTIONS = -4, INITIAL_CONDITIONS = -5,
  TIME_CONTROL = -6, OUTPUT_CONTROL = -7, MATERIALS = -8, BOUNDARY_CONDITIONS = -9, SOURCE_SINKS = -10,
};
constexpr int kCoupled = 2, kFlowOnly = 0;
// Well rates smaller than this in size count as zero; the boundary condition checks compare with
// exactly 0 instead.
constexpr double kZeroRate = 1e-15;

struct Section {
  std::vector<mcErrorRecord> warnings, errors;
  void warn(int code, int first, int second = -1) { warnings.push_back({code, first, second}); }
  void error(int code, int first = -1, int second = -1) { errors.push_back({code, first, second}); }
};

void add(mcErrorList& list, const std::vector<mcErrorRecord>& records) {
  mcManageErrorDataList(list, static_cast<int>(records.size()), records.data());
}

// Heading, then the warnings (or their none record) unless suppressed, then the errors (or theirs).
void appendSection(mcErrorList& list, int heading, const Section& section, bool suppressWarnings) {
  mcAddError(list, heading);
  if (!suppressWarnings) {
    if (section.warnings.empty()) mcAddError(list, NO_WARNINGS);
    add(list, section.warnings);
  }
  if (section.errors.empty()) mcAddError(list, NO_ERRORS);
  add(list, section.errors);
}

struct Curve {
  std::vector<double> x, y;
};

Curve curve(int id) {
  Curve c;
  xyGetXValues(id, c.x);
  xyGetYValues(id, c.y);
  return c;
}

// Both tests accept null, so an absent boundary condition is neither transient nor constant.
bool isTransient(const fwbcrec* bc) { return bc && bc->valueType == FW_TRANSIENT; }
bool isConstant(const fwbcrec* bc) { return bc && bc->valueType == FW_CONSTANT; }

// The four tests of a transient value's curve, each a pass of its own over the items, with the codes
// of "not defined", "less than two points", "first time below 0" and "last time before the end".
template <typename Item>
void checkCurves(Section& section, const std::vector<Item>& items, std::function<const fwbcrec*(const Item&)> value,
                 std::function<void(Section&, int code, const Item&)> record, int firstCode) {
  const double end = fwRecord().maxSimulationTime;
  // The last two tests require two points, so a curve that is too short is not also reported for
  // its times.
  const std::function<bool(const fwbcrec&, const Curve&)> tests[] = {
      [](const fwbcrec& bc, const Curve&) { return bc.curveId == 0; },
      [](const fwbcrec&, const Curve& c) { return c.x.size() < 2; },
      [](const fwbcrec&, const Curve& c) { return c.x.size() >= 2 && c.x.front() < 0.0; },
      [end](const fwbcrec&, const Curve& c) { return c.x.size() >= 2 && c.x.back() < end; },
  };
  // The tests form the outer loop, so records come out grouped by code. With a first code of 37,
  // all nodes with code 37 precede those with 38, and 40 is the last code used.
  for (int t = 0; t < 4; ++t)
    for (const Item& item : items) {
      const fwbcrec* bc = value(item);
      // The transient test must come first, since it also rules out the null that would be
      // dereferenced next.
      if (isTransient(bc) && tests[t](*bc, curve(bc->curveId))) record(section, firstCode + t, item);
    }
}

std::vector<fwwellrec*> wells() {
  std::vector<fwwellrec*> list;
  for (fwwellrec* w = me3DMesh().fwWells; w; w = w->next) list.push_back(w);
  return list;
}

int nodeId(const noderec* node) { return node ? node->id : -1; }

void fwiCheckRunOptions(mcErrorList& list, bool suppress) {
  const femwaterrec& r = fwRecord();
  Section s;
  if (r.simulationType == kCoupled && r.steadyTransient == 0) s.warn(5, -1);
  // In a coupled run a well with a flow must also have a concentration. The opposite case, a
  // concentration without a flow, is reported as 61 among the source/sinks for every type of run.
  if (r.simulationType == kCoupled)
    for (const fwwellrec* w : wells())
      if (w->flow && !w->conc) s.error(7, nodeId(w->node));
  appendSection(list, RUN_OPTIONS, s, suppress);
}

// Plane corners and fourth corner of the quadrilateral faces of each shape.
struct QuadFace {
  int a, b, c, d;
};
// Corner indices are zero-based. Only four-cornered faces are listed, since three points always
// lie in a plane; a tetrahedron therefore has none, a wedge three and a pyramid one.
const std::vector<QuadFace>& quadFaces(int numNodes) {
  static const std::vector<QuadFace> hexahedron{{0, 1, 2, 3}, {1, 4, 0, 5}, {7, 4, 6, 5},
                                                {2, 6, 7, 3}, {6, 1, 2, 5}, {3, 4, 0, 7}};
  static const std::vector<QuadFace> wedge{{4, 0, 1, 3}, {2, 1, 4, 5}, {2, 0, 3, 5}};
  static const std::vector<QuadFace> pyramid{{1, 2, 0, 3}};
  static const std::vector<QuadFace> none;
  switch (numNodes) {
    case 8: return hexahedron;
    case 6: return wedge;
    case 5: return pyramid;
    default: return none;
  }
}

// Dereferences the corner without a test, so the element must have passed hasNodes.
Point3d at(const elementrec* e, int corner) {
  const noderec* n = e->nodes[corner];
  return {n->x, n->y, n->z};
}

int nonplanarFaces(const elementrec* e) {
  int count = 0;
  for (const QuadFace& f : quadFaces(e->numNodes))
    if (!gmQuadIsPlanar(at(e, f.a), at(e, f.b), at(e, f.c), at(e, f.d), gmTolerance)) ++count;
  return count;
}

bool hasNodes(const elementrec* e) {
  if (e->numNodes <= 0) return false;
  for (int i = 0; i < e->numNodes; ++i)
    if (!e->nodes[i]) return false;
  return true;
}

// Every id from the smallest present up to the last that no item carries.
void numberingGaps(Section& s, int code, const std::vector<int>& ids, int lastId) {
  if (ids.empty() || lastId <= 0) return;
  // One extra slot lets an id serve directly as the index. With ids 3, 4 and 7 and a last id of 8,
  // the search starts at 3 and reports 5, 6 and 8; the missing 1 and 2 are not reported.
  std::vector<bool> present(static_cast<std::size_t>(lastId) + 1, false);
  int smallest = lastId;
  for (int id : ids)
    if (id >= 1 && id <= lastId) {
      present[id] = true;
      smallest = std::min(smallest, id);
    }
  for (int id = smallest; id <= lastId; ++id)
    if (!present[id]) s.error(code, id);
}

void fwiCheckMeshQuality(mcErrorList& list, bool suppress) {
  const meshrec& mesh = me3DMesh();
  Section s;
  // Bent faces matter here only for runs with transport. The second value of the record is the
  // number of such faces, not an id.
  if (fwRecord().simulationType != kFlowOnly)
    for (const elementrec* e = mesh.elements.head; e && hasNodes(e); e = e->next)
      if (const int bent = nonplanarFaces(e)) s.error(1, e->id, bent);
  // Unique ids running from 1 without gaps make the count equal the highest id, so the search is
  // needed only when the two differ.
  if (mesh.nodes.numNodes != mesh.nodes.maxNodeId) {
    std::vector<int> ids;
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) ids.push_back(n->id);
    numberingGaps(s, 2, ids, mesh.nodes.maxNodeId);
  }
  if (mesh.elements.count != mesh.elements.lastId) {
    std::vector<int> ids;
    for (const elementrec* e = mesh.elements.head; e; e = e->next) ids.push_back(e->id);
    numberingGaps(s, 3, ids, mesh.elements.lastId);
  }
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (!n->elementUses) s.error(4, n->id);
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->numNodes == 5) s.error(83, e->id);
  // The section has no warnings: its none record stands for them.
  appendSection(list, MESH_QUALITY, s, suppress);
}

void fwiCheckTimeControl(mcErrorList& list, bool suppress) {
  const femwaterrec& r = fwRecord();
  Section s;
  // Zero selects the constant step, and the series is then not looked at; any other value selects
  // the series.
  if (r.output.variableTimeSteps == 0) {
    if (r.constantTimeStep <= 0.0) s.error(12);
  } else {
    const Curve c = curve(r.variableTimeStepSeries);
    if (r.variableTimeStepSeries == -1 || c.x.empty()) {
      s.error(13);
    } else {
      // Adds one record for each step that is not positive, so code 14 can appear several times.
      for (double step : c.y)
        if (step <= 0.0) s.error(14);
      if (c.x.front() < 0.0) s.error(15);
      // The series must reach the end of the run: one ending at 90 gives this error when the
      // maximum time is 100.
      if (c.x.back() < r.maxSimulationTime) s.error(16);
    }
  }
  appendSection(list, TIME_CONTROL, s, suppress);
}

// Uses three consecutive codes: empty list, first time not above 0, and last time past the end.
// That makes 17 to 19 for printing and 20 to 22 for saving. Only the two end entries are compared,
// so the list is taken to be in ascending order.
void checkTimeList(Section& s, const std::vector<double>& times, int firstCode) {
  if (times.empty()) {
    s.error(firstCode);
    return;
  }
  if (times.front() <= 0.0) s.error(firstCode + 1);
  if (times.back() > fwRecord().maxSimulationTime) s.error(firstCode + 2);
}

void fwiCheckOutputControl(mcErrorList& list, bool suppress) {
  const fwoutputrec& o = fwRecord().output;
  Section s;
  // A list of times is checked only when its option is 1, so an empty list is no error otherwise.
  if (o.printTimesOption == 1) checkTimeList(s, o.printTimes, 17);
  if (o.saveTimesOption == 1) checkTimeList(s, o.saveTimes, 20);
  appendSection(list, OUTPUT_CONTROL, s, suppress);
}

// The FEMWATER properties of a material; the defaults for a material without them.
const femwatermatrec& properties(const materialrec* material) {
  // Built once, on first use. Returning a reference to it lets callers treat a material without
  // properties, or an id that finds no material, like any other.
  static const femwatermatrec defaults = [] {
    femwatermatrec d;
    mlInitFemwaterMatRec(d);
    return d;
  }();
  return material && material->femwater ? *material->femwater : defaults;
}

using Conductivity = double femwatermatrec::*;
// The position in this table sets the warning code: kxx gives 24 and kyz gives 29. Changing the
// order would attach the codes to the wrong components.
constexpr Conductivity kConductivities[] = {&femwatermatrec::kxx, &femwatermatrec::kyy, &femwatermatrec::kzz,
                                            &femwatermatrec::kxy, &femwatermatrec::kxz, &femwatermatrec::kyz};

double conductivity(const elementrec* e, Conductivity k) { return properties(mlFindMaterialById(e->material)).*k; }

// Warnings 24 to 29: each pair of face neighbours once, when both values are positive and differ
// by more than three orders of magnitude.
void compareNeighbours(Section& s, const meshrec& mesh) {
  for (int k = 0; k < 6; ++k) {
    // Starts empty for each component, because every component needs its own pass over all the
    // pairs.
    std::unordered_set<const elementrec*> visited;
    for (const elementrec* e = mesh.elements.head; e; e = e->next) {
      const double c = conductivity(e, kConductivities[k]);
      for (int f = 0; f < elNumFaces(e); ++f) {
        const elementrec* n = elGetAdjacentElement(e, f);
        // A visited neighbour has already compared this pair from its own side.
        if (!n || visited.count(n)) continue;
        const double d = conductivity(n, kConductivities[k]);
        // For example, 5 beside 0.004 is reported because 0.004 * 1000 is 4, less than 5. Beside
        // 0.006 it is not, as 6 exceeds 5. The second half covers the same case with the values
        // swapped.
        if (c > 0.0 && d > 0.0 && (d * 1000.0 < c || c < d * 0.001)) s.warn(24 + k, e->id, n->id);
      }
      visited.insert(e);
    }
  }
}

void fwiCheckMaterials(mcErrorList& list, bool suppress) {
  const meshrec& mesh = me3DMesh();
  Section s;
  compareNeighbours(s, mesh);
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->material == 0) s.warn(82, e->id);
  std::set<int> used;
  mesh.CountMaterials(used);
  std::vector<const materialrec*> materials;
  // Keeps only materials that elements use, in the order of the material list, so unused ones
  // raise no errors.
  for (int i = 0; i < mlGetNumMaterials(); ++i)
    if (const materialrec* m = mlGetMaterialByIndex(i); m && used.count(m->id)) materials.push_back(m);
  for (const materialrec* m : materials) {
    const femwatermatrec& p = properties(m);
    for (Conductivity k : kConductivities)
      if (p.*k < 0.0) {
        s.error(23, m->id);
        // One negative component is enough, so a material gets this error once.
        break;
      }
  }
  using CurveField = int femwatermatrec::*;
  // Each curve owns two codes: the one given for a curve that is not set and the next for fewer
  // than two points. The relative conductivity curve thus uses 32 and 33.
  const std::pair<CurveField, int> curves[] = {
      {&femwatermatrec::moistureCurve, 30}, {&femwatermatrec::relCondCurve, 32}, {&femwatermatrec::waterCapCurve, 34}};
  // With the curves in the outer loop, the records are grouped by curve and then by material.
  for (const auto& [field, code] : curves)
    for (const materialrec* m : materials) {
      const int id = properties(m).*field;
      if (id == 0)
        s.error(code, m->id);
      else if (xyGetNumPoints(id) < 2)
        s.error(code + 1, m->id);
    }
  if (fwRecord().simulationType != kFlowOnly)
    for (const materialrec* m : materials)
      if (properties(m).bulkDensity <= 0.0) s.error(36, m->id);
  appendSection(list, MATERIALS, s, suppress);
}

bool isZeroConstant(const fwbcrec* bc) { return isConstant(bc) && bc->value == 0.0; }

void fwiCheckBoundaryConditions(mcErrorList& list) {
  const meshrec& mesh = me3DMesh();
  std::vector<const bdnoderec*> nodes;
  // The linked lists are copied to vectors of pointers because checkCurves goes over its items
  // four times.
  for (const bdnoderec* n = mesh.boundaryNodes; n; n = n->next) nodes.push_back(n);
  std::vector<const bdfacerec*> faces;
  for (const bdfacerec* f = mesh.boundaryFaces; f; f = f->next) faces.push_back(f);
  Section s;
  for (const bdnoderec* n : nodes) {
    if (isZeroConstant(n->headBc.get())) s.warn(78, nodeId(n->node));
    if (isZeroConstant(n->concBc.get())) s.warn(79, nodeId(n->node));
  }
  const auto nodeRecord = [](Section& section, int code, const bdnoderec* const& n) {
    section.error(code, nodeId(n->node));
  };
  // Four codes are used for each kind of value: 37 to 40 for heads and 41 to 44 for node
  // concentrations, then 45 to 48 for face flows and 49 to 52 for face concentrations.
  checkCurves<const bdnoderec*>(s, nodes, [](const bdnoderec* const& n) { return n->headBc.get(); }, nodeRecord, 37);
  checkCurves<const bdnoderec*>(s, nodes, [](const bdnoderec* const& n) { return n->concBc.get(); }, nodeRecord, 41);
  // A face is identified by its element's id together with its face number, which goes in the
  // second field.
  const auto faceId = [](const bdfacerec* f) { return f->element ? f->element->id : -1; };
  for (const bdfacerec* f : faces) {
    if (isZeroConstant(f->flowBc.get())) s.warn(80, faceId(f), f->face);
    if (isZeroConstant(f->concBc.get())) s.warn(81, faceId(f), f->face);
  }
  const auto faceRecord = [faceId](Section& section, int code, const bdfacerec* const& f) {
    section.error(code, faceId(f), f->face);
  };
  checkCurves<const bdfacerec*>(s, faces, [](const bdfacerec* const& f) { return f->flowBc.get(); }, faceRecord, 45);
  checkCurves<const bdfacerec*>(s, faces, [](const bdfacerec* const& f) { return f->concBc.get(); }, faceRecord, 49);
  // Its warnings are never suppressed, and its none records close the section.
  mcAddError(list, BOUNDARY_CONDITIONS);
  add(list, s.warnings);
  add(list, s.errors);
  if (s.warnings.empty()) mcAddError(list, NO_WARNINGS);
  if (s.errors.empty()) mcAddError(list, NO_ERRORS);
}

void fwiCheckSourceSinks(mcErrorList& list, bool suppress) {
  const std::vector<fwwellrec*> all = wells();
  Section s;
  const auto flowOf = [](fwwellrec* const& w) -> const fwbcrec* { return w->flow.get(); };
  // The loops are kept apart so that all the records of one code stand together. A rate within the
  // zero limit gives 62, and any positive rate gives 63.
  for (const fwwellrec* w : all)
    if (isConstant(w->flow.get()) && std::fabs(w->flow->value) < kZeroRate) s.warn(62, nodeId(w->node));
  for (const fwwellrec* w : all)
    if (isConstant(w->flow.get()) && w->flow->value > 0.0) s.warn(63, nodeId(w->node));
  for (const fwwellrec* w : all) {
    if (!isTransient(w->flow.get())) continue;
    const Curve c = curve(w->flow->curveId);
    bool moving = false;
    for (double y : c.y) moving = moving || std::fabs(y) > kZeroRate;
    // A curve without values is not called zero here; the curve checks below deal with curves that
    // are too short.
    if (!c.y.empty() && !moving) s.warn(64, nodeId(w->node));
  }
  for (const fwwellrec* w : all) {
    if (!isTransient(w->flow.get())) continue;
    const Curve c = curve(w->flow->curveId);
    for (double y : c.y)
      if (y > 0.0) {
        s.warn(65, nodeId(w->node));
        // The first positive value settles it, so a well is warned about once however many follow.
        break;
      }
  }
  const auto record = [](Section& section, int code, fwwellrec* const& w) { section.error(code, nodeId(w->node)); };
  // Flow curves use codes 53 to 56 and concentration curves 57 to 60, which leaves 61 for the test
  // below.
  checkCurves<fwwellrec*>(s, all, flowOf, record, 53);
  checkCurves<fwwellrec*>(s, all, [](fwwellrec* const& w) -> const fwbcrec* { return w->conc.get(); }, record, 57);
  for (const fwwellrec* w : all)
    if (w->conc && !w->flow) s.error(61, nodeId(w->node));
  appendSection(list, SOURCE_SINKS, s, suppress);
}

}  // namespace

int fwRunFemwaterCheck(mcErrorList& records, mcCheckOptions options) {
  if (!mcStartErrorList(records, 20, "fwRunFemwaterCheck")) return 0;
  // With no nodes there is nothing to check, and the list stays without any section.
  if (me3DMesh().nodes.numNodes <= 0) return 0;
  EWaitCursor busy;
  busy.Begin();
  const bool suppress = options.suppressWarnings != 0;
  fwiCheckRunOptions(records, suppress);
  fwiCheckMeshQuality(records, suppress);
  // Nothing is checked for the initial conditions, so an empty section supplies the heading and
  // its none records.
  appendSection(records, INITIAL_CONDITIONS, Section{}, suppress);
  fwiCheckTimeControl(records, suppress);
  fwiCheckOutputControl(records, suppress);
  fwiCheckMaterials(records, suppress);
  fwiCheckBoundaryConditions(records);
  fwiCheckSourceSinks(records, suppress);
  // Headings and none records were added to the same list, so this is not the number of problems
  // found.
  return records.count();
}

void fwInstallFemwaterCheck() {
  // The present callbacks are fetched and only run is replaced, so the others registered in slot 2
  // stay in force.
  mcCheckCallbacks callbacks = mcGetCheckCallbacks(2);
  callbacks.run = fwRunFemwaterCheck;
  mcSetCheckCallbacks(2, callbacks);
}

/*
 * Describes the current selection as one XYZFInfo record for the status line and the coordinate
 * bar. GetSelectionInfo resets the record and asks one builder after another, joined by ||, so the
 * first that returns true ends the search and its place in the chain is its priority. The builders
 * here write their kind before they look for a selection, but touch nothing else until they are
 * sure to claim it. ewUpdateXYZFBar and ewRefreshXYZFBarValues pass the result to an installable
 * host, while the live setters go round the record and push single numbers. Builders of other
 * modules are asked last.
 */
#include "edit/selection/SelectionInfo.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "base/geom/Polygons.h"
#include "base/geom/Tolerance.h"
#include "base/text/FormatReal.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/GraphicsStatus.h"
#include "core/shell/ToolIds.h"
#include "data/tools/SolutionQueries.h"
#include "display/SceneSteps.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/GridSelectionInfo.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/OneDMeshSelections.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/selection/TinSelections.h"
#include "geom/grid/GridRecord.h"
#include "geom/borehole/Borehole.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/tin/Tin.h"

namespace {

// These four callbacks are empty until installed, and each use tests for that first, so the code
// also runs without a bar or a simulator.
XYZFBarHost barHost;
XYZFBarLiveHost liveHost;
BoundaryNodeConditions nodeConditions;
SelectedNodeFlux selectedFlux;

// The list is a local static, built on first use, so a builder may be added even while the static
// objects of another file are being initialised.
std::vector<SelectionInfoBuilder>& moduleBuilders() {
  static std::vector<SelectionInfoBuilder> builders;
  return builders;
}

// The cast drops the fraction: 12.9 is sent as 12 and -2.7 as -2. The value must fit in an int.
void setLive(int field, double value) {
  if (liveHost) liveHost(field, static_cast<int>(value));
}

std::string real(double value) { return ouFormatReal(value, -1, 15, FORMAT_MAX_DIGITS); }

// %g keeps six significant digits, so 1234567 reads 1.23457e+06. Even with sign and exponent that
// stays well within the 32 bytes.
std::string general(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

void allFieldsOff(XYZFInfo& info) { info.xFlags = info.yFlags = info.zFlags = info.fFlags = kFieldOff; }

// One borehole shows its name and an editable top point. Several show a count, with their names
// when there are few, and all four fields off.
bool boreholesInfo(XYZFInfo& info) {
  info.kind = kToolSelectBoreholes;
  const std::vector<boreholerec*> selected = seSelectedBoreholeRecords();
  if (selected.empty()) return false;
  if (selected.size() == 1) {
    info.text = "Name: " + selected.front()->Name();
    info.x = selected.front()->top.x, info.y = selected.front()->top.y, info.z = selected.front()->top.z;
    info.xFlags = info.yFlags = info.zFlags = kFieldEdit;
    info.fFlags = kFieldOff;
    return true;
  }
  std::vector<std::string> names;
  for (const boreholerec* borehole : selected) names.push_back(borehole->Name());
  info.text = ewCountWithNames(names);
  allFieldsOff(info);
  return true;
}

bool solidsInfo(XYZFInfo& info) {
  info.kind = kToolSelectSolids;
  const std::vector<solidrec*>& selected = seSelectedSolids();
  if (selected.empty()) return false;
  info.text = selected.size() == 1 ? "Solid name: " + selected.front()->GetName()
                                   : "Number of solids selected: " + std::to_string(selected.size());
  allFieldsOff(info);
  return true;
}

// Only the text is written; the field flags stay 0 as the reset left them, which is neither
// editable nor off. Triangles, TINs, material zones, scatter sets and mesh elements do the same.
bool boundaryFacesInfo(XYZFInfo& info) {
  info.kind = kToolSelect3DMeshBoundaryFaces;
  const int count = seCountSelectedBoundaryFaces();
  if (count == 0) return false;
  const bdfacerec* face = seGetFirstSelectedBoundaryFace();
  // A single face without a record or an element falls back to the count, since both ID and area
  // are read through the element.
  info.text = count > 1 || !face || !face->element
                  ? "Number of selected faces: " + std::to_string(count)
                  : "Element ID: " + std::to_string(face->element->id) +
                        ", Boundary face area: " + general(elComputeFaceArea(face->element, face->face));
  return true;
}

bool materialZonesInfo(XYZFInfo& info, bool mesh) {
  info.kind = mesh ? kToolSelect3DMeshMaterialZones : kToolSelect3DGridMaterialZones;
  int count = 0, id = 0;
  // The post-increment keeps the id of the first selected zone only; it is used just when the
  // count ends at 1.
  for (const materialzone* zone = (mesh ? me3DMesh().materialZones : ge3DGrid().materialZones).get(); zone;
       zone = zone->next.get())
    if (zone->selected && count++ == 0) id = zone->id;
  if (count == 0) return false;
  info.text = count == 1 ? "Material zone ID: " + std::to_string(id)
                         : " Number of selected material zones: " + std::to_string(count);
  return true;
}

// Whether a quantity of the vertices differs from the first one's by more than the z tolerance of
// the data extents, the one tolerance every selection's elevations are compared with.
template <class Quantity>
bool differs(const std::vector<vertexrec*>& vertices, Quantity quantity) {
  // Each vertex is compared with the first, not with its neighbours. With a tolerance of 0.01,
  // elevations 5.000, 5.009 and 4.991 count as equal, although the last two are 0.018 apart. An
  // empty list answers false, because front() is read only inside the loop.
  for (const vertexrec* v : vertices)
    if (std::fabs(quantity(*v) - quantity(*vertices.front())) > gmToleranceZ) return true;
  return false;
}

bool zDiffers(const std::vector<vertexrec*>& vertices) {
  return differs(vertices, [](const vertexrec& v) { return v.z; });
}

// The scalar values are held to the same z tolerance as the elevations.
bool valuesDiffer(const std::vector<vertexrec*>& vertices) {
  return differs(vertices, [](const vertexrec& v) { return double(v.scalarValue); });
}

void setPoint(XYZFInfo& info, const vertexrec& v) { info.x = v.x, info.y = v.y, info.z = v.z, info.f = v.scalarValue; }

// The selected-vertex list also serves the scatter points, so the current tool decides whose
// vertices they are. Without that test this builder, asked first, would claim selected scatter
// points.
bool tinVerticesInfo(XYZFInfo& info) {
  info.kind = kToolSelectVertices;
  const auto& selected = seSelectedVertices();
  if (tnGetCurrentTool() != kToolSelectVertices || selected.empty()) return false;
  // Locking all vertices leaves the coordinates visible but not editable.
  const unsigned movable = tnGetLockAllVertices() ? kFieldReadOnly : kFieldEdit;
  setPoint(info, *selected.front());
  if (selected.size() == 1) {
    info.text = "ID: " + std::to_string(selected.front()->id);
    info.xFlags = info.yFlags = info.zFlags = movable;
    info.fFlags = kFieldReadOnly;
    return true;
  }
  info.text = "Number selected: " + std::to_string(selected.size());
  info.xFlags = info.yFlags = kFieldOff;
  info.zFlags = movable, info.fFlags = kFieldReadOnly;
  // F goes blank together with Z here; the scalar values themselves are not compared. Adding the
  // bit with |= keeps the state already set, so an editable Z becomes 0x1 | 0x4 = 0x5.
  if (zDiffers(selected)) info.zFlags |= XYZF_MIXED, info.fFlags |= XYZF_MIXED;
  return true;
}

// The signed double area is made positive and halved, so the orientation of a triangle does not
// matter and areas cannot cancel in the sum. Triangles of 3 and 5 give a total of 8 and an average
// of 4.
bool trianglesInfo(XYZFInfo& info) {
  info.kind = kToolSelectTriangles;
  const auto& selected = seSelectedTriangles();
  if (selected.empty()) return false;
  if (selected.size() == 1) {
    info.text = "ID: " + std::to_string(selected.front()->id) +
                "; Area: " + real(std::fabs(trSignedArea2(*selected.front())) / 2);
    return true;
  }
  double total = 0.0;
  for (const tintrianglerec* t : selected) total += std::fabs(trSignedArea2(*t)) / 2;
  const int count = static_cast<int>(selected.size());
  info.text = "Total Area: " + real(total) + "; Average Triangle Area: " + real(total / count) +
              "; Number Selected: " + std::to_string(count);
  return true;
}

bool tinsInfo(XYZFInfo& info) {
  info.kind = kToolSelectTinsId;
  const auto& selected = seSelectedTins();
  if (selected.empty()) return false;
  info.text = selected.size() == 1 ? "TIN name: " + selected.front()->name
                                   : "Number of TINs selected " + std::to_string(selected.size());
  return true;
}

// The tool and the kind must belong together: the tool guards the shared vertex list, the kind
// picks the scatter list whose active set is consulted.
bool scatterPointsInfo(XYZFInfo& info, int tool, int kind) {
  info.kind = tool;
  const auto& selected = seSelectedVertices();
  if (tnGetCurrentTool() != tool || selected.empty()) return false;
  scatterrec* set = scGetScatterList(kind).active;
  // F can be edited only when there is an active set with an active dataset; otherwise there is no
  // value to type into.
  const bool hasData = set && set->points.scalars.GetActive(false);
  const unsigned value = hasData ? kFieldEdit : kFieldOff;
  setPoint(info, *selected.front());
  if (selected.size() == 1) {
    info.text = "ID: " + std::to_string(selected.front()->id) + "  Label: " + selected.front()->name;
    info.xFlags = info.yFlags = kFieldEdit;
    info.zFlags = kind == SCATTER_KIND_2D ? kFieldOff : kFieldEdit;
    info.fFlags = value;
    return true;
  }
  info.text = "Number of selected points: " + std::to_string(selected.size());
  info.xFlags = info.yFlags = kFieldOff;
  info.zFlags = kind == SCATTER_KIND_2D ? kFieldOff : kFieldEdit;
  info.fFlags = value;
  // A scatter point's value is its own datum, not its elevation: F blanks when the values differ.
  if (kind != SCATTER_KIND_2D && zDiffers(selected)) info.zFlags |= XYZF_MIXED;
  // Without a dataset F is already kFieldOff, which contains the mixed bit, so this changes
  // nothing then.
  if (valuesDiffer(selected)) info.fFlags |= XYZF_MIXED;
  return true;
}

bool scatterSetsInfo(XYZFInfo& info, int tool, int kind) {
  info.kind = tool;
  const scatterlisttype& list = scGetScatterList(kind);
  const int count = seCountSelectedScatterSets(list);
  if (count == 0) return false;
  if (count > 1) {
    info.text = " Number of selected scatter sets: " + std::to_string(count);
    return true;
  }
  for (const scatterrec* s = list.head; s; s = s->next)
    if (s->selectFlags & 0x1) info.text = "Name: " + s->name + "; Number of points: " + std::to_string(s->points.count);
  return true;
}

// Segments and contacts: one shows its point, editable; several show nothing.
bool contactsInfo(XYZFInfo& info, int tool, const std::vector<contactrec*>& selected) {
  // No text is written for either case, so ewUpdateXYZFBar sends an empty status text.
  info.kind = tool;
  if (selected.empty()) return false;
  if (selected.size() > 1) {
    info.xFlags = info.yFlags = info.zFlags = info.fFlags = kFieldOff;
    return true;
  }
  info.x = selected.front()->x, info.y = selected.front()->y, info.z = selected.front()->z;
  info.xFlags = info.yFlags = info.zFlags = kFieldEdit;
  info.fFlags = kFieldOff;
  return true;
}

// The single-precision epsilon: 3D mesh node values differ when they differ by more.
constexpr double kSingleEpsilon = 1.1920928955078125e-07;

struct NodeDifferences {
  bool x = false, y = false, z = false, value = false;
};
// Compares each node with the first, coordinate by coordinate, and keeps a difference once found.
// The list must not be empty, as front() is read before the loop. Values have a tolerance of their
// own because the two callers need different ones.
NodeDifferences nodeDifferences(const std::vector<noderec*>& nodes, double tolerance, double valueTolerance) {
  NodeDifferences d;
  const noderec& first = *nodes.front();
  for (const noderec* n : nodes) {
    d.x = d.x || std::fabs(n->x - first.x) > tolerance;
    d.y = d.y || std::fabs(n->y - first.y) > tolerance;
    d.z = d.z || std::fabs(n->z - first.z) > tolerance;
    d.value = d.value || std::fabs(double(n->value) - double(first.value)) > valueTolerance;
  }
  return d;
}

// A typed value may not go into a solution or into the list's second active dataset.
unsigned meshValueField() {
  functionlisttype& list = me3DMesh().nodes.scalarDataSets;
  const functionrec* active = list.GetActive(false);
  // With no active dataset the field stays editable; the null test must come first, since the
  // other two tests need a dataset.
  return active && (fnIsSolutionFunction(active) || active == list.secondActive()) ? kFieldReadOnly : kFieldEdit;
}

// The flux figures of the selection after its line, when the simulator has them.
void appendFlux(std::string& text) {
  FluxTotals totals;
  // Without a callback, or when it answers false, the text stays as it was.
  if (!selectedFlux || !selectedFlux(totals)) return;
  char figures[256];
  // %f writes large numbers out in full, so a huge flux can exceed the buffer; snprintf then cuts
  // the line at 255 characters.
  std::snprintf(figures, sizeof figures, "  Flux: %f  Total Flux: %f  Positive Flux: %f  Negative Flux: %f", totals.flux,
                totals.total, totals.positive, totals.negative);
  text += figures;
}

// Serves both meshes. A single node shows its ID and editable coordinates. Several 2D nodes get no
// text and have X and Y off, while several 3D nodes show a count and read-only X and Y, blank
// where they differ.
bool meshNodesInfo(XYZFInfo& info, bool is2D) {
  info.kind = is2D ? kToolSelect2DMeshNodes : kToolSelect3DMeshNodes;
  const std::vector<noderec*> selected = seSelectedMeshNodes(is2D ? me2DMesh() : me3DMesh());
  if (selected.empty()) return false;
  const noderec& first = *selected.front();
  // A 2D node marked for removal is no longer described.
  if (is2D && selected.size() == 1 && (first.flags & NODE_MARKED_FOR_REMOVAL)) return false;
  info.x = first.x, info.y = first.y, info.z = first.z, info.f = first.value;
  const unsigned value = is2D ? kFieldReadOnly : meshValueField();
  if (selected.size() == 1) {
    info.text = "ID: " + std::to_string(first.id);
    info.xFlags = info.yFlags = info.zFlags = kFieldEdit;
    info.fFlags = value;
    return true;
  }
  info.zFlags = kFieldEdit;
  info.fFlags = value;
  const NodeDifferences d = nodeDifferences(selected, gmToleranceZ, kSingleEpsilon);
  if (is2D) {
    info.xFlags = info.yFlags = kFieldOff;
    // As with TIN vertices, F of 2D nodes is blanked by a difference in elevation, not in value.
    if (d.z) info.zFlags |= XYZF_MIXED, info.fFlags |= XYZF_MIXED;
    return true;
  }
  info.text = "Number of selected nodes: " + std::to_string(selected.size());
  // This builder can claim 3D nodes left selected under another tool; the flux is asked for only
  // while the node tool is current.
  if (tnGetCurrentTool() == kToolSelect3DMeshNodes) appendFlux(info.text);
  info.xFlags = info.yFlags = kFieldReadOnly;
  if (d.x) info.xFlags |= XYZF_MIXED;
  if (d.y) info.yFlags |= XYZF_MIXED;
  if (d.z) info.zFlags |= XYZF_MIXED;
  if (d.value) info.fFlags |= XYZF_MIXED;
  return true;
}

// The selected 3D mesh nodes that lie on its boundary, while "Select Boundary Nodes" is current.
bool boundaryNodesInfo(XYZFInfo& info) {
  // Asked before the plain 3D node builder, which would otherwise claim the same nodes. When no
  // selected node has a boundary link it refuses, and that later builder may still describe them.
  info.kind = kToolSelect3DMeshBoundaryNodes;
  if (tnGetCurrentTool() != kToolSelect3DMeshBoundaryNodes) return false;
  std::vector<noderec*> selected;
  for (noderec* node : seSelectedMeshNodes(me3DMesh()))
    if (node->boundaryLink) selected.push_back(node);
  if (selected.empty()) return false;
  const noderec& first = *selected.front();
  info.x = first.x, info.y = first.y, info.z = first.z, info.f = first.value;
  info.fFlags = meshValueField();
  if (selected.size() == 1) {
    const std::string conditions = nodeConditions ? nodeConditions(first) : std::string();
    info.text = "ID: " + std::to_string(first.id) + (conditions.empty() ? "" : "; " + conditions);
    info.xFlags = info.yFlags = info.zFlags = kFieldEdit;
    return true;
  }
  info.text = "Number of selected boundary nodes: " + std::to_string(selected.size());
  appendFlux(info.text);
  info.xFlags = info.yFlags = kFieldReadOnly;
  info.zFlags = kFieldEdit;
  // Values are compared with the z tolerance here, not with the single-precision epsilon. With a
  // tolerance of 0.01, values 1.000 and 1.005 count as equal here but as mixed in meshNodesInfo.
  const NodeDifferences d = nodeDifferences(selected, gmToleranceZ, gmToleranceZ);
  if (d.x) info.xFlags |= XYZF_MIXED;
  if (d.y) info.yFlags |= XYZF_MIXED;
  if (d.z) info.zFlags |= XYZF_MIXED;
  if (d.value) info.fFlags |= XYZF_MIXED;
  return true;
}

// With 6 or 8 nodes every second one is a corner: nodes 0, 2, 4 or 0, 2, 4, 6 make the polygon and
// those between are skipped. Other counts use every node. The absolute value makes the node
// direction irrelevant.
double elementArea(const elementrec& e) {
  const int step = e.numNodes == 6 || e.numNodes == 8 ? 2 : 1;
  std::vector<Point3d> corners;
  for (int k = 0; k < e.numNodes; k += step) {
    const noderec* n = e.nodes[static_cast<std::size_t>(k)];
    corners.push_back({n->x, n->y, n->z});
  }
  return std::fabs(gmPolygonArea(corners.data(), static_cast<int>(corners.size())));
}

bool meshElementsInfo(XYZFInfo& info, bool is2D) {
  info.kind = is2D ? kToolSelect2DMeshElements : kToolSelect3DMeshElements;
  const std::vector<elementrec*> selected = is2D ? seGetSelected2DMeshElements() : seGetSelected3DMeshElements();
  if (selected.empty()) return false;
  if (selected.size() > 1) {
    info.text = "Number of selected elements: " + std::to_string(selected.size());
    return true;
  }
  const elementrec& e = *selected.front();
  info.text = "Element ID: " + std::to_string(e.id) + (is2D ? ", Element area: " : ", Element volume: ") +
              general(is2D ? elementArea(e) : elComputeVolume(&e));
  return true;
}

// Asks in the order added and stops at the first claim, so later builders are not even called.
bool moduleInfo(XYZFInfo& info) {
  for (const SelectionInfoBuilder& builder : moduleBuilders())
    if (builder(info)) return true;
  return false;
}

}  // namespace

// The ranges have no initialisers in the struct, so the reset has to fill them before a new record
// is used.
XYZFInfo::XYZFInfo() { ewResetSelectionInfo(*this); }

void ewResetSelectionInfo(XYZFInfo& info) {
  // lowest() is the most negative double; min() would be the smallest positive one and would shut
  // out zero and negative coordinates.
  constexpr double lowest = std::numeric_limits<double>::lowest(), highest = std::numeric_limits<double>::max();
  info.kind = -1;
  info.x = info.y = info.z = info.f = 0.0;
  info.xMin = info.yMin = info.zMin = info.fMin = lowest;
  info.xMax = info.yMax = info.zMax = info.fMax = highest;
  info.xFlags = info.yFlags = info.zFlags = info.fFlags = 0;
  info.text.clear();
  info.text2.clear();
}

// The reset lets a record be used again without traces of an earlier selection. When selections of
// several kinds exist at once, only the first in this chain is shown: TIN vertices before
// triangles, 2D mesh before 3D mesh, 3D elements before 3D nodes.
bool GetSelectionInfo(XYZFInfo& info) {
  ewResetSelectionInfo(info);
  return tinVerticesInfo(info) || trianglesInfo(info) || tinsInfo(info) || boreholesInfo(info) ||
         scatterPointsInfo(info, kToolSelectScatterPoints2D, SCATTER_KIND_2D) ||
         scatterSetsInfo(info, kToolSelectScatterSet2D, SCATTER_KIND_2D) ||
         contactsInfo(info, kToolSelectSegments, seSelectedBhRegions()) ||
         contactsInfo(info, kToolSelectContacts, seSelectedInterfaces()) || solidsInfo(info) ||
         se1DMeshNodesInfo(info) || se1DMeshElementsInfo(info) ||
         meshNodesInfo(info, true) || meshElementsInfo(info, true) || ewGrid2DCellsInfo(info) ||
         ewGrid2DNodesInfo(info) ||
         scatterPointsInfo(info, kToolSelectScatterPoints3D, SCATTER_KIND_3D) ||
         scatterSetsInfo(info, kToolSelectScatterSets3D, SCATTER_KIND_3D) || boundaryNodesInfo(info) ||
         boundaryFacesInfo(info) ||
         materialZonesInfo(info, true) || meshElementsInfo(info, false) || meshNodesInfo(info, false) ||
         ewGrid3DCellsInfo(info) || ewGrid3DNodesInfo(info) || materialZonesInfo(info, false) ||
         moduleInfo(info);
}

// Both callbacks are replaced together; passing an empty one switches its text off.
void ewSetMeshNodeTexts(BoundaryNodeConditions conditions, SelectedNodeFlux flux) {
  nodeConditions = std::move(conditions);
  selectedFlux = std::move(flux);
}

// Names A and B join to "A,B,", whose last comma becomes a blank, giving "Number selected: 2;
// Names: A,B ". From ten names on, only the count is given, and an empty list gives "Number
// selected: 0".
std::string ewCountWithNames(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += name + ",";
  if (!joined.empty()) joined.back() = ' ';
  std::string text = "Number selected: " + std::to_string(names.size());
  if (names.size() < 10 && !joined.empty()) text += "; Names: " + joined;
  return text;
}

void ewAddSelectionInfoBuilder(SelectionInfoBuilder builder) { moduleBuilders().push_back(std::move(builder)); }

// The result of GetSelectionInfo is not needed: when nothing claims the selection, the text and
// fields are still sent, so they replace those of the previous selection.
void ewUpdateXYZFBar() {
  XYZFInfo info;
  GetSelectionInfo(info);
  ShowGraphicsStatusText(info.text);
  if (barHost) barHost(info);
}

void ewRefreshXYZFBarValues() {
  XYZFInfo info;
  GetSelectionInfo(info);
  if (barHost) barHost(info);
}

void ewSetXYZFBarHost(XYZFBarHost host) { barHost = std::move(host); }

// The step captures nothing and looks up the host when it runs, so the bar's host may be installed
// before or after this call.
void ewInstallRedrawRefresh() {
  dpAddSceneStep(dpSceneStep::CoordinateBar, [](unsigned char) { ewUpdateXYZFBar(); });
}

void ewSetXYZFBarLiveHost(XYZFBarLiveHost host) { liveHost = std::move(host); }

// Sends three separate calls to the host, in the order X, Y, Z; F keeps what it shows.
void ewSetXYZFBarXYZ(double x, double y, double z) {
  if (!liveHost) return;
  setLive(0, x), setLive(1, y), setLive(2, z);
}

void ewSetXYZFBarX(double x) { setLive(0, x); }
void ewSetXYZFBarY(double y) { setLive(1, y); }
void ewSetXYZFBarZ(double z) { setLive(2, z); }
void ewSetXYZFBarF(double f) { setLive(3, f); }

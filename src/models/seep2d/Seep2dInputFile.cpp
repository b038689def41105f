/*
 * Writes the 2D mesh with its SEEP2D materials and conditions as fixed-column text and reads such
 * text back. Writing checks the limits of the format first, sorts the mesh by id and then joins
 * the lines made by one function per section. Reading goes through a SeepFile: parse fills it from
 * the lines without touching the project, and the apply and build functions then carry it over,
 * either into a fresh mesh that replaces the project's or onto the mesh already there. The column
 * numbers in parse and the widths in the line writers describe the same layout, so a change to one
 * needs the same change in the other.
 */
#include "models/seep2d/Seep2dInputFile.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/LineReader.h"
#include "base/progress/Progress.h"
#include "base/text/FormatReal.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialZones.h"
#include "data/tools/MeshNodeElevation.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshIdSorts.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/seep2d/MeshEdges.h"
#include "models/seep2d/Seep2dConditions.h"
#include "models/seep2d/Seep2dSimulation.h"

namespace {

// Node-line codes of the conditions.
constexpr int kCodeNone = 0, kCodeHead = 1, kCodeExitFace = 2, kCodeFlowRate = -1;

// A real right-justified in its field; the automatic digits keep within the width.
std::string real(double value, int width) { return ouFormatReal(value, -1, width, FORMAT_RIGHT_ALIGN); }

// Pads on the left, so 42 in width 5 becomes three blanks and "42". A longer number is not cut and
// would push all later columns to the right, which is why withinFileLimits runs before anything is
// written. The comparison also keeps the unsigned subtraction from wrapping.
std::string integer(long value, int width) {
  std::string text = std::to_string(value);
  return std::string(text.size() < static_cast<std::size_t>(width) ? width - text.size() : 0, ' ') + text;
}

// Gives 0 for an empty material list. The result serves as the material count of the header, so
// gaps in the ids count too.
int largestMaterialId() {
  int largest = 0;
  for (const materialrec& m : mlGetMaterials()) largest = std::max(largest, m.id);
  return largest;
}

// The flux edges whose two ends are nodes of the mesh: editing the mesh may have deleted a node an
// edge still names, and such an edge is left out rather than read through.
std::vector<const meshedgerec*> liveEdges(const meshrec& mesh) {
  // The ends of an edge are only compared as addresses with this set and not dereferenced until
  // they are found in it.
  std::unordered_set<const noderec*> nodes;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) nodes.insert(n);
  std::vector<const meshedgerec*> edges;
  for (const meshedgerec* e = spGetMeshEdges(); e; e = e->next)
    if (nodes.count(e->node1) && nodes.count(e->node2)) edges.push_back(e);
  return edges;
}

// A node without a condition and one with a condition type the file has no code for both give 0.
int nodeCode(const noderec* node) {
  if (!node->seep2dBc) return kCodeNone;
  switch (node->seep2dBc->type) {
    case SEEP_BC_HEAD: return kCodeHead;
    case SEEP_BC_EXIT_FACE: return kCodeExitFace;
    case SEEP_BC_FLOW_RATE: return kCodeFlowRate;
    default: return kCodeNone;
  }
}

// Runs before the file is opened, so a refusal leaves an existing file as it was. The loops stop
// at the first id that is too large.
bool withinFileLimits(const meshrec& mesh, std::size_t edgeCount) {
  bool within = mesh.nodes.numNodes <= SEEP_MAX_ID && mesh.elements.count <= SEEP_MAX_ID &&
                largestMaterialId() <= SEEP_MAX_ID && edgeCount <= SEEP_MAX_ID;
  for (const noderec* n = mesh.nodes.first.get(); within && n; n = n->next.get()) within = n->id <= SEEP_MAX_ID;
  for (const elementrec* e = mesh.elements.head; within && e; e = e->next)
    within = e->id <= SEEP_MAX_ID && e->material <= SEEP_MAX_ID;
  if (!within) {
    utMessage(MSG_ERROR, "The SEEP2D input file holds ids and counts of at most 99999; this 2D mesh, its materials "
                         "or its flux conditions go beyond that. Nothing was written.");
    return false;
  }
  // An element line has room for four node ids: elements with midside nodes would shift its material.
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->numNodes != 3 && e->numNodes != 4) {
      utMessage(MSG_ERROR, "The SEEP2D input file holds triangles and quadrilaterals of 3 and 4 nodes only; element " +
                               std::to_string(e->id) + " has " + std::to_string(e->numNodes) +
                               ". Nothing was written.");
      return false;
    }
  return true;
}

// Fills columns 1-20 with the four counts, 22-25 with the problem type, 26-35 with the datum, 40
// with the flow-line letter, 41-50 with the unit weight and 51-55 with the unconfined model. A
// confined analysis writes 0 there even if a model is still set, since the reader takes any other
// number as unconfined.
std::string headerLine(const meshrec& mesh, std::size_t edgeCount) {
  const seep2danalysisrec& a = spAnalysis();
  const int unconfined = a.modelType == SEEP_UNCONFINED ? a.unconfinedModel : 0;
  return integer(mesh.nodes.numNodes, 5) + integer(mesh.elements.count, 5) + integer(largestMaterialId(), 5) +
         integer(static_cast<long>(edgeCount), 5) + " " + (a.problemType == 0 ? "PLNE" : "AXSY") +
         real(a.datum, 10) + "    " + (a.computeFlowLines ? "F" : "N") + real(a.unitWeight, 10) +
         integer(unconfined, 5);
}

// One line per id from 1 to the largest, so that the header's count and the lines agree; an id
// without a material takes the properties a new material would get.
std::string materialLines() {
  const seep2danalysisrec& a = spAnalysis();
  std::string text;
  for (int id = 1, last = largestMaterialId(); id <= last; ++id) {
    // Owns the substitute properties until this id's line is written; they are not stored in the
    // project.
    std::unique_ptr<seep2dmatrec> defaults;
    const materialrec* material = mlFindMaterialById(id);
    const seep2dmatrec* p = material ? material->seep2d.get() : nullptr;
    if (!p) {
      mlNewSeep2DMatRec(defaults);
      // Keeps p from being null below when no default record could be made.
      if (!defaults) defaults = std::make_unique<seep2dmatrec>();
      p = defaults.get();
    }
    text += integer(id, 5) + real(p->k1, 15) + real(p->k2, 15) + real(p->angle, 15);
    // The added pair takes columns 51-65 and 66-80, and its meaning follows the unconfined model.
    // parse reads the two as extra1 and extra2 and applyMaterials assigns them by the same model.
    if (a.modelType == SEEP_UNCONFINED && a.unconfinedModel == SEEP_LINEAR_FRONT)
      text += real(p->kro, 15) + real(p->ho, 15);
    else if (a.modelType == SEEP_UNCONFINED && a.unconfinedModel == SEEP_VAN_GENUCHTEN)
      text += real(p->vgAlpha, 15) + real(p->vgN, 15);
    text += "\n";
  }
  return text;
}

// The id ends in column 5, the code in 10, x in 25, y in 40 and the value in 55. An exit face gets
// no value, and applyCondition sets 0 for it on reading.
std::string nodeLines(const meshrec& mesh) {
  std::string text;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) {
    const int code = nodeCode(n);
    text += integer(n->id, 5) + integer(0, 2) + integer(code, 3) + real(n->x, 15) + real(n->y, 15);
    if (code == kCodeHead || code == kCodeFlowRate) text += real(n->seep2dBc->value, 15);
    text += "\n";
  }
  return text;
}

std::string elementLines(const meshrec& mesh) {
  std::string text;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    text += integer(e->id, 5);
    for (int i = 0; i < e->numNodes; ++i) text += integer(e->nodes[i]->id, 5);
    // A triangle repeats its third node, so 7 8 9 is written as 7 8 9 9. This keeps the material
    // in columns 26-30 and is the mark by which buildMesh tells a triangle from a quadrilateral.
    if (e->numNodes == 3) text += integer(e->nodes[2]->id, 5);
    text += integer(e->material, 5) + "\n";
  }
  return text;
}

// The value takes 10 columns here in the wide layout too, so parse reads it from 11-20 whatever
// the layout.
std::string fluxLines(const std::vector<const meshedgerec*>& edges) {
  std::string text;
  for (const meshedgerec* e : edges)
    text += integer(e->node1->id, 5) + integer(e->node2->id, 5) + real(e->value, 10) + "\n";
  return text;
}

// --- Reading ---

// Columns first..last (from 1, inclusive) of the line; empty beyond its end.
std::string_view columns(const std::string& line, int first, int last) {
  // The result is a view into the line and must not outlive it. A field the line ends within comes
  // back shortened, as substr stops at the end.
  const auto from = static_cast<std::size_t>(first - 1);
  if (from >= line.size()) return {};
  return std::string_view(line).substr(from, static_cast<std::size_t>(last - first + 1));
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  // std::from_chars accepts a leading minus but no plus, so "+2.5" would otherwise read as 0.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

// The fixed-column field readers: columns first..last of the line scanned as one value; a field
// that holds no number reads as 0 (or as no character).
void spiReadField(const std::string& line, int first, int last, double& value) {
  const std::string_view text = trimmed(columns(line, first, last));
  // Scanning stops at the first character that does not fit, so trailing blanks do no harm. A
  // number outside the range of a double also gives 0.
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) value = 0.0;
}

// A fraction is cut at the point: "12.7" reads as 12. A number too large for an int gives 0.
void spiReadField(const std::string& line, int first, int last, int& value) {
  const std::string_view text = trimmed(columns(line, first, last));
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) value = 0;
}

void spiReadField(const std::string& line, int first, int last, char& value) {
  const std::string_view text = trimmed(columns(line, first, last));
  value = text.empty() ? '\0' : text.front();
}

template <typename Value>
Value field(const std::string& line, int first, int last) {
  // The type of this variable picks the spiReadField overload.
  Value value{};
  spiReadField(line, first, last, value);
  return value;
}
double realField(const std::string& line, int first, int last) { return field<double>(line, first, last); }
int intField(const std::string& line, int first, int last) { return field<int>(line, first, last); }
char firstChar(const std::string& line, int first, int last) { return field<char>(line, first, last); }

// The reals of a material line start in column 6, those of a node line in column 11; each takes
// the layout's width.
constexpr int kMaterialStart = 6, kNodeStart = 11;
// Column of the index-th real, counted from 0: the second real of a material line starts at 6 + 15
// = 21 in the wide layout and at 6 + 10 = 16 in the narrow one.
struct Layout {
  int width;
  int realColumn(int start, int index) const { return start + index * width; }
};
constexpr Layout kWide{15}, kNarrow{10};

// extra1 and extra2 hold kro and ho for the linear front, or vgAlpha and vgN for van Genuchten;
// they stay 0 for other models.
struct MaterialRow {
  int id;
  double k1, k2, angle, extra1, extra2;
};
// code keeps the number as it stands in the file; applyCondition turns it into a condition type.
struct NodeRow {
  int id, code;
  double x, y, value;
};
// line is the line number in the file, counted from 1, for the error message of buildMesh.
struct ElementRow {
  int id, nodes[4], material, line;
};
struct FluxRow {
  int node1, node2;
  double value;
};

// What one file holds, read whole before anything of the project changes.
struct SeepFile {
  std::string title;
  int problemType = 0, computeFlowLines = 0, unconfinedModel = 0;
  double datum = 0.0, unitWeight = 0.0;
  bool narrow = false;
  std::vector<MaterialRow> materials;
  std::vector<NodeRow> nodes;
  std::vector<ElementRow> elements;
  std::vector<FluxRow> fluxes;
};

void readError(const std::string& what) { utMessage(MSG_ERROR, "Error reading the SEEP2D input file: " + what); }

// Walks the sections in file order with one running line index, so each loop must pass exactly as
// many lines as the header counts. A false return comes after a message, and f may then be partly
// filled.
bool parse(const std::vector<std::string>& lines, int mode, SeepFile& f) {
  if (lines.size() < 2) {
    readError("line " + std::to_string(lines.size() + 1) + " is missing.");
    return false;
  }
  f.title = lines[0];
  const std::string& h = lines[1];
  // A blank or unreadable count reads as 0 and so means an empty section. The range check below
  // also keeps the sum of needed lines small enough not to overflow.
  const int counts[4] = {intField(h, 1, 5), intField(h, 6, 10), intField(h, 11, 15), intField(h, 16, 20)};
  for (int c : counts)
    if (c < 0 || c > SEEP_MAX_ID) {
      readError("the counts on line 2 must lie between 0 and 99999.");
      return false;
    }
  const int numNodes = counts[0], numElements = counts[1], numMaterials = counts[2], numFluxes = counts[3];
  // Checked once here so that the loops below can index lines without a test of their own. Lines
  // beyond this number are ignored.
  const std::size_t needed = 2u + numMaterials + numNodes + numElements + numFluxes;
  if (needed > lines.size()) {
    readError("line " + std::to_string(lines.size() + 1) + " is missing.");
    return false;
  }
  const char problem = firstChar(h, 22, 25);
  // Anything that does not start with P, a blank field included, counts as axisymmetric.
  f.problemType = problem == 'P' || problem == 'p' ? 0 : 1;
  f.datum = realField(h, 26, 35);
  const char flowLines = firstChar(h, 36, 40);
  f.computeFlowLines = flowLines == 'F' || flowLines == 'f' ? 1 : 0;
  f.unitWeight = realField(h, 41, 50);
  f.unconfinedModel = intField(h, 51, 55);
  // Decided once, from the line after the header, and used for all material and node lines. A file
  // that ends with the header counts as wide.
  f.narrow = lines.size() > 2 && spiIsNarrowLayout(h, lines[2]);
  const Layout& L = f.narrow ? kNarrow : kWide;
  std::size_t at = 2;
  for (int i = 0; i < numMaterials; ++i, ++at) {
    const std::string& l = lines[at];
    MaterialRow m{intField(l, 1, 5), 0, 0, 0, 0, 0};
    double* fields[] = {&m.k1, &m.k2, &m.angle, &m.extra1, &m.extra2};
    // The last two reals are read only for the two models that have them.
    const int used = f.unconfinedModel == SEEP_LINEAR_FRONT || f.unconfinedModel == SEEP_VAN_GENUCHTEN ? 5 : 3;
    for (int k = 0; k < used; ++k) {
      const int first = L.realColumn(kMaterialStart, k);
      *fields[k] = realField(l, first, first + L.width - 1);
    }
    f.materials.push_back(m);
  }
  for (int i = 0; i < numNodes; ++i, ++at) {
    const std::string& l = lines[at];
    NodeRow n{intField(l, 1, 5), intField(l, 8, 10), 0, 0, 0};
    n.x = realField(l, L.realColumn(kNodeStart, 0), L.realColumn(kNodeStart, 1) - 1);
    n.y = realField(l, L.realColumn(kNodeStart, 1), L.realColumn(kNodeStart, 2) - 1);
    // The value is read for any code but 0, also for an exit face, where applyCondition discards
    // it.
    if (n.code != kCodeNone) n.value = realField(l, L.realColumn(kNodeStart, 2), L.realColumn(kNodeStart, 3) - 1);
    // buildMesh uses the id as an index into a table, so it must be positive and bounded. When
    // only conditions are read, ids are looked up in a map and an unknown one is passed over.
    if (mode == SEEP_READ_MESH && (n.id < 1 || n.id > SEEP_MAX_ID)) {
      readError("the node on line " + std::to_string(at + 1) + " has an id outside 1 to 99999.");
      return false;
    }
    f.nodes.push_back(n);
  }
  for (int i = 0; i < numElements; ++i, ++at) {
    // The continue still advances the line index, which is how the flux lines are found when the
    // elements are not wanted.
    if (mode != SEEP_READ_MESH) continue;
    const std::string& l = lines[at];
    f.elements.push_back({intField(l, 1, 5),
                          {intField(l, 6, 10), intField(l, 11, 15), intField(l, 16, 20), intField(l, 21, 25)},
                          intField(l, 26, 30),
                          static_cast<int>(at + 1)});
  }
  for (int i = 0; i < numFluxes; ++i, ++at) {
    const std::string& l = lines[at];
    f.fluxes.push_back({intField(l, 1, 5), intField(l, 6, 10), realField(l, 11, 20)});
  }
  return true;
}

// The model type is not in the file as such: a model number other than 0 means unconfined, and a
// single exit-face node makes the flow unconfined even when that number is 0.
void applyOptions(const SeepFile& f) {
  seep2danalysisrec& a = spAnalysis();
  a.title = f.title;
  a.problemType = f.problemType;
  a.datum = f.datum;
  a.computeFlowLines = f.computeFlowLines;
  a.unitWeight = f.unitWeight;
  a.unconfinedModel = f.unconfinedModel;
  a.modelType = f.unconfinedModel != 0 ? SEEP_UNCONFINED : SEEP_CONFINED;
  // An exit face exists only in an unconfined flow.
  for (const NodeRow& row : f.nodes)
    if (row.code == kCodeExitFace) a.modelType = SEEP_UNCONFINED;
}

// Sets the properties on the project's materials but adds the zones to the mesh passed in, which
// for a full read is the new mesh before it takes the old one's place.
void applyMaterials(const SeepFile& f, meshrec& mesh) {
  for (const MaterialRow& row : f.materials) {
    // Materials are known by positive ids only.
    if (row.id < 1) continue;
    materialrec* material = mlGetMaterialById(row.id);
    if (!material) continue;
    if (!material->seep2d) mlNewSeep2DMatRec(material->seep2d);
    mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, row.id);
    seep2dmatrec* p = material->seep2d.get();
    if (!p) continue;
    p->k1 = row.k1, p->k2 = row.k2, p->angle = row.angle;
    // Only the pair of the file's model is overwritten; the parameters of the other model keep
    // their values.
    if (f.unconfinedModel == SEEP_LINEAR_FRONT) p->kro = row.extra1, p->ho = row.extra2;
    if (f.unconfinedModel == SEEP_VAN_GENUCHTEN) p->vgAlpha = row.extra1, p->vgN = row.extra2;
  }
}

// Attaches the condition a node line names; false after an out-of-memory report.
bool applyCondition(noderec* node, const NodeRow& row) {
  // Stays -1 for code 0 and for unknown codes; such a node gets no condition and the call still
  // succeeds.
  int type = -1;
  double value = row.value;
  if (row.code == kCodeHead) type = SEEP_BC_HEAD;
  if (row.code == kCodeFlowRate) type = SEEP_BC_FLOW_RATE;
  if (row.code == kCodeExitFace) type = SEEP_BC_EXIT_FACE, value = 0.0;
  if (type < 0) return true;
  seep2dnodebcrec* bc = spiEnsureNodeBC(node, "spiReadSeep");
  if (!bc) return false;
  bc->type = type, bc->value = value;
  return true;
}

// The mesh of the file in a record of its own; false (reported) when an element names a node the
// file lacks.
bool buildMesh(const SeepFile& f, meshrec& mesh, std::vector<noderec*>& byId) {
  int largest = 0;
  for (const NodeRow& row : f.nodes) largest = std::max(largest, row.id);
  // Indexed directly by id, with slot 0 left null. The size is bounded because parse has held the
  // ids to 1 to 99999.
  byId.assign(static_cast<std::size_t>(largest) + 1, nullptr);
  for (const NodeRow& row : f.nodes) {
    noderec* node = noNewListNode(&mesh.nodes, true, false);
    node->id = row.id, node->x = row.x, node->y = row.y, node->z = 0.0;
    byId[static_cast<std::size_t>(row.id)] = node;
  }
  // The ids were set by hand above, so the list's largest id has to be worked out again.
  noComputeMaxNodeId(&mesh.nodes);
  // Gives null for ids below 1, beyond the table or without a node line, so raw ids from element
  // lines can be passed in.
  auto node = [&](int id) { return id > 0 && id <= largest ? byId[static_cast<std::size_t>(id)] : nullptr; };
  // All rows are checked before the first element is made, so the creation loop below can use the
  // nodes without testing them.
  for (const ElementRow& row : f.elements)
    for (int k = 0; k < 4; ++k)
      if (!node(row.nodes[k])) {
        readError("the element on line " + std::to_string(row.line) + " names a node the file does not hold.");
        return false;
      }
  // Elements go to the head of their list, so the last row is made first and the list keeps the file's order.
  for (auto row = f.elements.rbegin(); row != f.elements.rend(); ++row) {
    const bool triangle = row->nodes[3] == row->nodes[2];
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, row->material, triangle ? 3 : 4, -1);
    if (!e) return false;
    // Replaces the id given at creation with the file's; elResetLastElementId after the loop
    // brings the list's record of the last id into line.
    e->id = row->id;
    for (int k = 0; k < (triangle ? 3 : 4); ++k) e->nodes[k] = node(row->nodes[k]);
    // Needs the node pointers filled in just above, as the element is all it is given.
    noAddElementToNodes(e);
    elComputeCentroid(e);
    mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, row->material);
  }
  elResetLastElementId(&mesh.elements);
  for (const NodeRow& row : f.nodes)
    if (!applyCondition(node(row.id), row)) return false;
  return true;
}

// Pushes the flux lines whose nodes both exist onto the list.
void addFluxes(const SeepFile& f, const std::unordered_map<int, noderec*>& byId, meshedgerec*& list) {
  // The edges store node pointers, not ids, so byId must come from the mesh the edges will belong
  // to. A line naming an unknown node is passed over without a message.
  for (const FluxRow& row : f.fluxes) {
    const auto a = byId.find(row.node1), b = byId.find(row.node2);
    if (a == byId.end() || b == byId.end()) continue;
    meshedgerec* edge = spNewMeshEdge(list);
    if (!edge) return;
    edge->node1 = a->second, edge->node2 = b->second, edge->value = row.value;
  }
}

// If two nodes share an id, the first in the list is the one found.
std::unordered_map<int, noderec*> nodesById(const meshrec& mesh) {
  std::unordered_map<int, noderec*> byId;
  for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) byId.emplace(n->id, n);
  return byId;
}

}  // namespace

int spiComputeBandwidth() {
  int bandwidth = 0;
  for (const elementrec* e = me2DMesh().elements.head; e; e = e->next) {
    // Starts above any id the file allows, so the first node replaces it. An element with nodes 3,
    // 10 and 7 gives 10 - 3 + 1 = 8; one without node pointers leaves high below low and is not
    // counted.
    int low = SEEP_MAX_ID * 100, high = 0;
    for (int i = 0; i < e->numNodes; ++i)
      if (e->nodes[i]) low = std::min(low, e->nodes[i]->id), high = std::max(high, e->nodes[i]->id);
    if (high >= low) bandwidth = std::max(bandwidth, high - low + 1);
  }
  return bandwidth;
}

// The order matters: the edges are filtered before their number is checked, and the largest node
// id is brought up to date before the bandwidth is compared with it. The sorting reorders the
// project's own mesh, not a copy.
int spWriteSeep2DFile(const std::string& path) {
  meshrec& mesh = me2DMesh();
  if (mesh.nodes.numNodes == 0) {
    utMessage(MSG_INFO, "There is nothing to save.");
    return 0;
  }
  const std::vector<const meshedgerec*> edges = liveEdges(mesh);
  if (!withinFileLimits(mesh, edges.size())) return 0;
  noComputeMaxNodeId(&mesh.nodes);
  const int bandwidth = spiComputeBandwidth();
  // With a largest id of 100 the question comes from a bandwidth of 41 on. With a largest id of 30
  // the first limit is 12, but a bandwidth of 15 raises no question because it must also exceed
  // 20.
  if (bandwidth > static_cast<int>(0.4 * mesh.nodes.maxNodeId) && bandwidth > 20) {
    bool ok = false;
    utMessageOkCancel(MSG_INFO, "Bandwidth unusually high, do you wish to continue saving file?", &ok);
    if (!ok) return 0;
  }
  bool failed = false;
  // A failed sort does not stop the writing, since each line carries its own id.
  daSortNodesById(mesh.nodes, &failed);
  if (failed)
    utMessage(MSG_INFO,
              "There was not enough memory to sort node list.  Nodes may not appear in file in sorted order.");
  failed = false;
  daSortElementsById(mesh.elements, &failed);
  if (failed)
    utMessage(MSG_INFO,
              "There was not enough memory to sort element list.  Elements may not appear in file in sorted order.");
  EWaitCursor busy;
  busy.Begin();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  // The sections must follow one another as parse walks them, because nothing in the file marks
  // where one ends.
  const std::string text = spAnalysis().title + "\n" + headerLine(mesh, edges.size()) + "\n" + materialLines() +
                           nodeLines(mesh) + elementLines(mesh) + fluxLines(edges);
  std::fwrite(text.data(), 1, text.size(), file);
  return ioCloseWrittenFile(file) ? 1 : 0;
}

bool spiIsNarrowLayout(const std::string& header, const std::string& nextLine) {
  // A narrow material line ends at column 35 with three reals and at 55 with five, a wide one at
  // 50 or 80. The limits 37 and 57 lie between these, and the model number tells which pair
  // applies.
  return nextLine.size() < (intField(header, 51, 55) != 0 ? 57u : 37u);
}

int spiReadSeep(std::FILE* file, int mode) {
  std::rewind(file);
  ioSetLineNumber(file, 0);
  EWaitCursor busy;
  busy.Begin();
  std::vector<std::string> lines;
  for (std::string line; ioReadLine(line, file);) lines.push_back(std::move(line));
  // All the text is in memory by now, so the returns below have no file left to close.
  std::fclose(file);
  SeepFile f;
  if (!parse(lines, mode, f)) return 1;
  if (mode == SEEP_READ_MESH) {
    // Built apart from the project's mesh, so that a failure in buildMesh leaves the project as it
    // was.
    meshrec fresh(3);
    std::vector<noderec*> byId;
    if (!buildMesh(f, fresh, byId)) return 1;
    applyOptions(f);
    applyMaterials(f, fresh);
    meshedgerec* edges = nullptr;
    // Done while fresh still holds the nodes. The edges keep pointers to them, so this relies on
    // the replacement taking over the node records themselves.
    addFluxes(f, nodesById(fresh), edges);
    // Replacing the mesh resets the simulation with its edges; the new ones come after.
    meshrec& mesh = daReplaceMeshWith(true, fresh);
    spSetMeshEdges(edges);
    noBuildNodeElevationFunction(&mesh);
    mdSet2DMeshDispAttsChanged(true);
    return 0;
  }
  meshrec& mesh = me2DMesh();
  applyOptions(f);
  applyMaterials(f, mesh);
  const std::unordered_map<int, noderec*> byId = nodesById(mesh);
  for (const NodeRow& row : f.nodes) {
    // A node with code 0 keeps the condition it already has, so reading conditions adds and
    // overwrites but removes none.
    if (row.code == kCodeNone) continue;
    const auto found = byId.find(row.id);
    if (found != byId.end() && !applyCondition(found->second, row)) return 1;
  }
  // The project's own edge list is passed by reference, so the new edges join those already in it.
  addFluxes(f, byId, spGetMeshEdges());
  return 0;
}

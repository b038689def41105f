/*
 * Draws the boundary conditions of the 1D, 2D and 3D meshes as symbols and value labels, with
 * separate display lists for each kind. A pass builds a Scene, which indexes the meshes by id,
 * then a table of KindLists from nodeKinds or areaKinds, and hands its rows to drawSymbolList or
 * drawValueList. A row's places are functions that walk the simulation's entries when called and
 * skip those whose node, edge or element is not found. The value attributes are shared by many
 * lists and marked current only at the end of DrawAreaBcValues, so node values have to be drawn
 * before area values.
 */
#include "models/wash123d/WashBcDisplay.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "base/text/FormatReal.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/DisplayListBuild.h"
#include "display/SceneSteps.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "models/wash123d/WashBcDisplayOptions.h"
#include "models/wash123d/WashSimulation.h"
#include "wingui/draw/Text.h"

namespace {

constexpr int kCylinderStyle = 2, kCylinderFacets = 8;

// Id -> record of a mesh's nodes or elements, built on each call; ids out of range find nothing.
template <class Record>
class IdTable {
 public:
  // Ids are used as indexes, so the table needs one slot more than the largest id: 12 gives slots
  // 0 to 12. Earlier contents are dropped.
  void Reserve(int largestId) { table_.assign(static_cast<std::size_t>(std::max(largestId, 0)) + 1, nullptr); }
  void Add(const Record* record) {
    if (record->id < 0) return;
    // Reserve is only a first guess; an id beyond it makes the table grow. Of two records with the
    // same id the later one stays.
    if (static_cast<std::size_t>(record->id) >= table_.size()) table_.resize(record->id + 1, nullptr);
    table_[record->id] = record;
  }
  const Record* Find(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < table_.size() ? table_[id] : nullptr;
  }

 private:
  std::vector<const Record*> table_;
};

Point3d at(const noderec& n) { return {n.x, n.y, n.z}; }
Point3d midpoint(const Point3d& a, const Point3d& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }

// The places of one mesh that the boundary conditions name.
struct MeshPlaces {
  // Node passes need no elements.
  MeshPlaces(const meshrec& mesh, bool withElements) : visible(mesh.visible) {
    nodes.Reserve(std::max(mesh.nodes.maxNodeId, mesh.nodes.numNodes));
    for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) nodes.Add(n);
    // Without elements that table stays empty, and Element and Face then answer false for whatever
    // id they get.
    if (!withElements) return;
    elements.Reserve(std::max(mesh.elements.lastId, mesh.elements.count));
    for (const elementrec* e = mesh.elements.head; e; e = e->next) elements.Add(e);
  }
  bool Node(int id, Point3d& p) const {
    const noderec* n = nodes.Find(id);
    if (n) p = at(*n);
    return n != nullptr;
  }
  bool Edge(int first, int second, Point3d& p) const {
    Point3d a, b;
    if (!Node(first, a) || !Node(second, b)) return false;
    p = midpoint(a, b);
    return true;
  }
  // The mean of a 2D element's nodes.
  bool Element(int id, Point3d& p) const {
    const elementrec* e = elements.Find(id);
    if (!e || e->numNodes <= 0) return false;
    p = {0, 0, 0};
    for (int k = 0; k < e->numNodes; ++k) p.x += e->nodes[k]->x, p.y += e->nodes[k]->y, p.z += e->nodes[k]->z;
    p.x /= e->numNodes, p.y /= e->numNodes, p.z /= e->numNodes;
    return true;
  }
  // The mean of a face's nodes; faces count from 1.
  bool Face(int element, int face, Point3d& p) const {
    const elementrec* e = elements.Find(element);
    if (!e || face < 1 || face > elNumFaces(e)) return false;
    // Conditions count faces from 1, mdGetFaceCentroid from 0: face 1 becomes 0, and elNumFaces is
    // the last one allowed.
    p = mdGetFaceCentroid(e, face - 1);
    return true;
  }
  IdTable<noderec> nodes;
  IdTable<elementrec> elements;
  bool visible;
};

// The 1D mesh by 1-based node and element numbers.
struct Places1D {
  explicit Places1D(const E1DMesh& mesh) : mesh(mesh), visible(mesh.visible != 0) {}
  bool Node(int number, Point3d& p) const {
    if (number < 1 || static_cast<std::size_t>(number) > mesh.points.size()) return false;
    p = mesh.points[number - 1];
    return true;
  }
  bool Element(int number, Point3d& p) const {
    if (number < 1 || static_cast<std::size_t>(number) > mesh.segments.size()) return false;
    const E1DMesh::Segment& s = mesh.segments[number - 1];
    Point3d a, b;
    // Segments hold 0-based point indexes while Node takes 1-based numbers, so a segment from 0 to
    // 1 asks for nodes 1 and 2.
    if (!Node(s.first + 1, a) || !Node(s.second + 1, b)) return false;
    p = midpoint(a, b);
    return true;
  }
  // Only referred to: the mesh has to outlive this object and the place functions made from it.
  const E1DMesh& mesh;
  bool visible;
};

// What is done at each place of a kind, given the value its label shows (null: no label). It is
// called once per entry, so it refers to the caller's lambda instead of holding a copy.
class Visit {
 public:
  // Keeps the address of the lambda and a small function that knows its type and casts the address
  // back. A Visit must not outlive the lambda; here the lambda is a temporary that lives until the
  // whole places call is over.
  template <class F>
  Visit(const F& f) : target_(&f), call_([](const void* t, const Point3d& p, const double* v) {
                         (*static_cast<const F*>(t))(p, v);
                       }) {}
  void operator()(const Point3d& p, const double* value) const { call_(target_, p, value); }

 private:
  const void* target_;
  void (*call_)(const void*, const Point3d&, const double*);
};
using Places = std::function<void(Visit)>;

// One kind of one group: its lists, its attribute and its places.
struct KindLists {
  const char* symbolKey;
  const char* valueKey;  // null: the kind has no labels
  EDispAttSymbol* att;
  bool visible;
  bool nodeLabels;  // labels stand off the node; edge and area labels sit on the place
  Places places;
  Places labels = {};                  // empty: the places'
  std::function<void()> symbols = {};  // draws the symbols in place of the places (wells)
};

// Makes the walk over one kind's entries. The store is held by reference and has to outlive the
// result, while the place function is copied in because the caller's lambdas are gone by the time
// the walk runs.
template <class Entry, class Place>
Places entryPlaces(const EWsBcKinds<Entry>& store, int kind, Place place) {
  return [&store, kind, place](Visit visit) {
    if (!store.HasKind(kind)) return;
    for (const Entry& e : store.Entries(kind)) {
      Point3d p;
      if (place(e, p)) visit(p, &e.value);
    }
  };
}

// Transport entries show the first chemical's value.
Places transportPlaces(const EWsBcKinds<EWs3DTransportBcEntry>& store, int kind,
                       std::function<bool(const EWs3DTransportBcEntry&, Point3d&)> place) {
  return [&store, kind, place](Visit visit) {
    if (!store.HasKind(kind)) return;
    for (const EWs3DTransportBcEntry& e : store.Entries(kind)) {
      Point3d p;
      // An entry without values still gets its symbol; the null makes drawValueList leave out the
      // label.
      if (place(e, p)) visit(p, e.values.empty() ? nullptr : &e.values.front());
    }
  };
}

// A well with a list of nodes uses that list, otherwise its single id, the same choice as between
// the PS6 and PS1 cards.
std::vector<int> wellNodes(const EWs3DFlowBcEntry& e) { return e.idList.empty() ? std::vector<int>{e.id} : e.idList; }

void drawWells(const EWsSimulation& sim, const MeshPlaces& mesh, const EWs3DBcDisplayOptions& o) {
  if (!sim.bc3DFlow.HasKind(WS3D_WELLS)) return;
  for (const EWs3DFlowBcEntry& e : sim.bc3DFlow.Entries(WS3D_WELLS)) {
    bool havePrevious = false;
    Point3d previous;
    for (int id : wellNodes(e)) {
      Point3d p;
      // A node the mesh lacks is left out and the cylinder bridges it: for 4, 99, 6 without a node
      // 99 it runs from 4 to 6.
      if (!mesh.Node(id, p)) continue;
      dpDrawAttSymbol(p.x, p.y, p.z, o.well);
      if (havePrevious) {
        dpSetColor(o.wellSuperNode.GetColor());
        dpDrawCylinder(previous, p, kCylinderStyle, o.wellRadius, kCylinderFacets);
      }
      previous = p, havePrevious = true;
    }
  }
}

// Every distinct node of the 3D cross sections, once.
Places sections3D(const EWsSimulation& sim, const MeshPlaces& mesh) {
  return [&sim, &mesh](Visit visit) {
    if (!sim.bc3DFlow.HasKind(WS3D_DISCHARGE_SECTION)) return;
    // Neighbouring faces share nodes and a section can name a node in both lists; the set keeps
    // each id once, over all sections together.
    std::set<int> ids;
    for (const EWs3DFlowBcEntry& e : sim.bc3DFlow.Entries(WS3D_DISCHARGE_SECTION)) {
      ids.insert(e.idList.begin(), e.idList.end());
      for (const std::vector<std::int32_t>& face : e.faceLists) ids.insert(face.begin(), face.end());
    }
    for (int id : ids) {
      Point3d p;
      if (mesh.Node(id, p)) visit(p, nullptr);
    }
  };
}

// Unlike in 3D, ids are not gathered first, so a node that two sections name is visited once for
// each. The null value leaves these places without labels.
Places sections2D(const EWsSimulation& sim, const MeshPlaces& mesh) {
  return [&sim, &mesh](Visit visit) {
    if (!sim.bc2D.HasKind(WS2D_DISCHARGE_SECTION)) return;
    for (const EWs2DBcEntry& e : sim.bc2D.Entries(WS2D_DISCHARGE_SECTION))
      for (int id : e.idList) {
        Point3d p;
        if (mesh.Node(id, p)) visit(p, nullptr);
      }
  };
}

// The lists of the node and edge kinds of every group; 1D ones only with a 1D mesh.
std::vector<KindLists> nodeKinds(const EWsSimulation& sim, const MeshPlaces& m3, const MeshPlaces& m2,
                                 const Places1D* m1) {
  EWsBcDisplayOptions& o = wsBcDisplayOptions();
  // Builds a place function from an id getter, which lets flow and transport entries, whose node
  // ids sit in different members, share the same node lookup.
  auto node3 = [&m3](auto id) { return [&m3, id](const auto& e, Point3d& p) { return m3.Node(id(e), p); }; };
  auto flowId = [](const EWs3DFlowBcEntry& e) { return e.id; };
  auto transportId = [](const EWs3DTransportBcEntry& e) { return e.nodeId; };
  auto node2 = [&m2](const EWs2DBcEntry& e, Point3d& p) { return m2.Node(e.id, p); };
  auto edge2 = [&m2](const EWs2DBcEntry& e, Point3d& p) { return m2.Edge(e.id, e.secondNodeId, p); };
  const bool v3 = m3.visible, v2 = m2.visible;
  const auto& f3 = sim.bc3DFlow;
  const auto& t3 = sim.bc3DTransport;
  const auto& b2 = sim.bc2D;
  // Wells leave the places empty and draw themselves through drawWells; their labels are given
  // apart and stand at the node e.id, also for a well with a node list.
  std::vector<KindLists> kinds{
      {"wash well", "wash well values", &o.d3.well, v3, true, {}, entryPlaces(f3, WS3D_WELLS, node3(flowId)),
       [&sim, &m3, &o] { drawWells(sim, m3, o.d3); }},
      {"wash shead", "wash shead values", &o.d3.head, v3, true, entryPlaces(f3, WS3D_SPECIFIED_HEAD, node3(flowId))},
      {"wash eqhead", "wash eqhead values", &o.d3.equivHead, v3, true,
       entryPlaces(f3, WS3D_EQUIVALENT_HEAD, node3(flowId))},
      {"wash enf. total head", nullptr, &o.d3.enforcedHead, v3, true,
       entryPlaces(f3, WS3D_ENFORCED_HEAD, node3(flowId))},
      {"wash enf. total head init", nullptr, &o.d3.enforcedHeadInit, v3, true,
       entryPlaces(f3, WS3D_INITIAL_ENFORCED_HEAD, node3(flowId))},
      {"wash 3d xsect", "wash 3d xsect values", &o.d3.xsect, v3, true, sections3D(sim, m3)},
      {"wash well conc", "wash well conc values", &o.d3.wellConc, v3, true,
       transportPlaces(t3, WS3T_WELL_CONCENTRATION, node3(transportId))},
      {"wash spec. conc.", "wash spec. conc. values", &o.d3.specConc, v3, true,
       transportPlaces(t3, WS3T_SPECIFIED_CONCENTRATION, node3(transportId))},
      {"wash 2d ss", "wash 2d ss values", &o.d2.sourceSink, v2, true, entryPlaces(b2, WS2D_SOURCE_SINK, node2)},
      {"wash 2d s_stage", "wash 2d s_stage values", &o.d2.stage, v2, true, entryPlaces(b2, WS2D_STAGE, node2)},
      {"wash 2d s_depth", "wash 2d s_depth values", &o.d2.depth, v2, true, entryPlaces(b2, WS2D_DEPTH, node2)},
      {"wash 2d s_stage tidal", "wash 2d s_stage tidal values", &o.d2.stageTidal, v2, true,
       entryPlaces(b2, WS2D_TIDAL_STAGE, node2)},
      {"wash 2d s_depth tidal", "wash 2d s_depth tidal values", &o.d2.depthTidal, v2, true,
       entryPlaces(b2, WS2D_TIDAL_DEPTH, node2)},
      {"wash 2d variable bc", "wash 2d variable bc values", &o.d2.variable, v2, true,
       entryPlaces(b2, WS2D_VARIABLE, node2)},
      {"wash 2d xsect", "wash 2d xsect values", &o.d2.xsect, v2, true, sections2D(sim, m2)},
      {"wash 2d upflux", "wash 2d upflux values", &o.d2.upstream, v2, false,
       entryPlaces(b2, WS2D_UPSTREAM_FLUX, edge2)},
      {"wash 2d downflux", "wash 2d downflux values", &o.d2.downstream, v2, false,
       entryPlaces(b2, WS2D_DOWNSTREAM_FLUX, edge2)},
      {"wash 2d riverflux", "wash 2d riverflux values", &o.d2.river, v2, false,
       entryPlaces(b2, WS2D_RIVER_FLUX, edge2)},
      {"wash 2d downvariable", "wash 2d downvariable values", &o.d2.downstreamVariable, v2, false,
       entryPlaces(b2, WS2D_DOWNSTREAM_VARIABLE, edge2)},
  };
  // Without a 1D mesh its rows are missing, so the pass leaves the 1D display lists alone.
  if (m1) {
    const auto& b1 = sim.bc1D;
    // m1 is captured by value: the pointer is a parameter of this function and is gone when the
    // lambda runs, whereas m3 and m2 refer to objects of the caller.
    auto node1 = [m1](const EWs1DBcEntry& e, Point3d& p) { return m1->Node(e.id, p); };
    const bool v1 = m1->visible;
    const std::vector<KindLists> oneD{
        {"wash 1d ss", "wash 1d ss values", &o.d1.sourceSink, v1, true, entryPlaces(b1, WS1D_SOURCE_SINK, node1)},
        {"wash 1d s_stage", "wash 1d s_stage values", &o.d1.stage, v1, true, entryPlaces(b1, WS1D_STAGE, node1)},
        {"wash 1d s_depth", "wash 1d s_depth values", &o.d1.depth, v1, true, entryPlaces(b1, WS1D_DEPTH, node1)},
        {"wash 1d s_stage tidal", "wash 1d s_stage tidal values", &o.d1.stageTidal, v1, true,
         entryPlaces(b1, WS1D_TIDAL_STAGE, node1)},
        {"wash 1d s_depth tidal", "wash 1d s_depth tidal values", &o.d1.depthTidal, v1, true,
         entryPlaces(b1, WS1D_TIDAL_DEPTH, node1)},
        {"wash 1d upstream flow", "wash 1d upstr flow values", &o.d1.upflow, v1, true,
         entryPlaces(b1, WS1D_UPSTREAM_FLOW, node1)},
        {"wash 1d downstream flow", "wash 1d downstr flow values", &o.d1.downflow, v1, true,
         entryPlaces(b1, WS1D_DOWNSTREAM_FLOW, node1)},
        {"wash 1d dead end", nullptr, &o.d1.deadEnd, v1, true, entryPlaces(b1, WS1D_DEAD_END, node1)},
    };
    kinds.insert(kinds.end(), oneD.begin(), oneD.end());
  }
  // Unless given apart, a kind's labels stand at its symbols' places (cross sections give no values).
  for (KindLists& k : kinds)
    if (!k.labels) k.labels = k.places;
  return kinds;
}

// Like nodeKinds, for conditions on 3D faces, 2D elements and 1D elements. The rows refer to sim
// and the meshes, so the caller keeps both alive while it uses them.
std::vector<KindLists> areaKinds(const EWsSimulation& sim, const MeshPlaces& m3, const MeshPlaces& m2,
                                 const Places1D* m1) {
  EWsBcDisplayOptions& o = wsBcDisplayOptions();
  auto face = [&m3](const EWs3DFlowBcEntry& e, Point3d& p) { return m3.Face(e.id2, e.faceNumber, p); };
  auto transportFace = [&m3](const EWs3DTransportBcEntry& e, Point3d& p) {
    return m3.Face(e.elementId, e.faceNumber, p);
  };
  auto element2 = [&m2](const EWs2DBcEntry& e, Point3d& p) { return m2.Element(e.id2, p); };
  const bool v3 = m3.visible, v2 = m2.visible;
  std::vector<KindLists> kinds{
      {"wash spec. flux", "wash spec. flux values", &o.d3.specFlux, v3, false,
       entryPlaces(sim.bc3DFlow, WS3D_SPECIFIED_FLUX, face)},
      {"wash var. flux", "wash var. flux values", &o.d3.varFlux, v3, false,
       entryPlaces(sim.bc3DFlow, WS3D_VARIABLE_FLUX, face)},
      {"wash mass flux", "wash mass flux values", &o.d3.massFlux, v3, false,
       transportPlaces(sim.bc3DTransport, WS3T_MASS_FLUX, transportFace)},
      {"wash var. conc", "wash var. conc values", &o.d3.varConc, v3, false,
       transportPlaces(sim.bc3DTransport, WS3T_VARIABLE_CONCENTRATION, transportFace)},
      {"wash 2d rain", "wash 2d rain values", &o.d2.rain, v2, false, entryPlaces(sim.bc2D, WS2D_RAINFALL, element2)},
      {"wash 2d et", "wash 2d et values", &o.d2.et, v2, false,
       entryPlaces(sim.bc2D, WS2D_EVAPOTRANSPIRATION, element2)},
  };
  if (m1) {
    auto element1 = [m1](const EWs1DBcEntry& e, Point3d& p) { return m1->Element(e.id2, p); };
    kinds.push_back({"wash 1d rain", "wash 1d rain values", &o.d1.rain, m1->visible, false,
                     entryPlaces(sim.bc1D, WS1D_RAINFALL, element1)});
    kinds.push_back({"wash 1d et", "wash 1d et values", &o.d1.et, m1->visible, false,
                     entryPlaces(sim.bc1D, WS1D_EVAPOTRANSPIRATION, element1)});
  }
  for (KindLists& k : kinds) k.labels = k.places;
  return kinds;
}

void drawSymbolList(const KindLists& k, unsigned char force) {
  EDispAttSymbol& att = *k.att;
  // Only wells have their own symbols function, and their cylinders take their colour from
  // wellSuperNode, so this list depends on a second attribute.
  EDispAttLine* line = k.symbols ? &wsBcDisplayOptions().d3.wellSuperNode : nullptr;
  dpListBuild b;
  b.name = k.symbolKey;
  // The cylinder attribute counts only while it is on. Changed conditions do not raise this flag;
  // DiscardBcDrawings passes force for them.
  b.needsRebuild = att.IsDirty() || (line && line->IsOn() && line->IsDirty());
  b.optionOn = att.IsOn() != 0;
  b.objectShown = k.visible;
  b.body = [&k, &att] {
    if (k.symbols)
      k.symbols();
    else if (k.places)
      k.places([&att](const Point3d& p, const double*) { dpDrawAttSymbol(p.x, p.y, p.z, att); });
    return false;
  };
  // Each symbol attribute belongs to one list, so its flag can be cleared as soon as that list is
  // built.
  b.markBuilt = [&att, line] {
    att.SetDirty(0);
    if (line) line->SetDirty(0);
  };
  dpBuildList(b, force);
}

// Finds the group by the attribute's address among the members of the 1D and then the 2D options;
// an address in neither is taken for 3D.
EDispAttFontKVX& valuesOf(const EDispAttSymbol* att) {
  EWsBcDisplayOptions& o = wsBcDisplayOptions();
  for (const auto& member : o.d1.Members())
    if (member.second == att) return o.d1.values;
  for (const auto& member : o.d2.Members())
    if (member.second == att) return o.d2.values;
  return o.d3.values;
}

void drawValueList(const KindLists& k, unsigned char force) {
  EDispAttFontKVX& values = valuesOf(k.att);
  dpListBuild b;
  b.name = k.valueKey;
  // No markBuilt is set: the same value attribute serves all lists of its group, and clearing it
  // after the first would leave the others looking current.
  b.needsRebuild = values.IsDirty() != 0;
  b.optionOn = values.IsOn() != 0;
  b.objectShown = k.visible && k.att->IsOn();
  b.body = [&k, &values] {
    if (!k.labels) return false;
    dpSetDispAtt(values);
    // Autoformat overrides both other settings: with precision 3 and scientific on, it passes -1
    // and no flag; switched off, 3 and FORMAT_EXPONENT.
    const int digits = values.autoformat ? -1 : values.precision;
    const int flags = values.scientific && !values.autoformat ? FORMAT_EXPONENT : 0;
    // A node at (10, 20, 5) gets its label at (9, 19, 3); an edge or area label stays at the place
    // itself.
    const double off = k.nodeLabels ? 1.0 : 0.0;
    k.labels([&](const Point3d& p, const double* value) {
      if (!value) return;
      dpDrawTextRotated(ouFormatReal(*value, digits, 15, flags), {p.x - off, p.y - off, p.z - 2 * off}, nullptr,
                        nullptr, values.font, 0, 0);
    });
    return false;
  };
  // The font's glyph lists are made before the list is begun, not inside it.
  drSetFont(values.font);
  dpBuildList(b, force);
}

// The places of the three meshes for one pass.
struct Scene {
  // Indexes the meshes anew for one pass. The KindLists made from a Scene point into it, so it has
  // to stay in place until they are drawn.
  explicit Scene(bool withElements) : m3(me3DMesh(), withElements), m2(me2DMesh(), withElements) {
    if (const E1DMesh* mesh = ptGet1DMesh()) m1.emplace(*mesh);
  }
  const Places1D* OneD() const { return m1 ? &*m1 : nullptr; }
  MeshPlaces m3, m2;
  std::optional<Places1D> m1;
};

}  // namespace

void EWsSimulation::DrawAreaBcSymbols(unsigned char force) const {
  const Scene s(true);
  for (const KindLists& k : areaKinds(*this, s.m3, s.m2, s.OneD())) drawSymbolList(k, force);
}

void EWsSimulation::DrawNodeBcSymbols(unsigned char force) const {
  const Scene s(false);
  for (const KindLists& k : nodeKinds(*this, s.m3, s.m2, s.OneD())) drawSymbolList(k, force);
}

// Kinds with a null valueKey, such as dead ends and enforced heads, are passed over; areaKinds has
// no such rows, so DrawAreaBcValues needs no test.
void EWsSimulation::DrawNodeBcValues(unsigned char force) const {
  const Scene s(false);
  for (const KindLists& k : nodeKinds(*this, s.m3, s.m2, s.OneD()))
    if (k.valueKey) drawValueList(k, force);
}

void EWsSimulation::DrawAreaBcValues(unsigned char force) const {
  const Scene s(true);
  for (const KindLists& k : areaKinds(*this, s.m3, s.m2, s.OneD())) drawValueList(k, force);
  // The value attributes serve the node labels too, which were drawn before; both are now current.
  EWsBcDisplayOptions& o = wsBcDisplayOptions();
  o.d3.values.SetDirty(0);
  o.d2.values.SetDirty(0);
  // Without a 1D mesh no 1D list was drawn, so its flag stays as it is for the pass that first has
  // one.
  if (s.OneD()) o.d1.values.SetDirty(0);
}

// Clear comes first so that the forced passes draw what is left after it. Force is passed because
// changed conditions alone make no attribute dirty; the area values come last, since they clear
// the value flags.
void EWsSimulation::DiscardBcDrawings() {
  Clear();
  DrawAreaBcSymbols(1);
  DrawNodeBcSymbols(1);
  DrawNodeBcValues(1);
  DrawAreaBcValues(1);
}

void wsDrawAreaBcSymbols(unsigned char force) {
  if (wsSimulation) wsSimulation->DrawAreaBcSymbols(force);
}
void wsDrawNodeBcSymbols(unsigned char force) {
  if (wsSimulation) wsSimulation->DrawNodeBcSymbols(force);
}
void wsDrawNodeBcValues(unsigned char force) {
  if (wsSimulation) wsSimulation->DrawNodeBcValues(force);
}
void wsDrawAreaBcValues(unsigned char force) {
  if (wsSimulation) wsSimulation->DrawAreaBcValues(force);
}

void wsInstallBcDrawing() {
  // The static is set up on the first call only, so later calls do not add the steps twice.
  static const bool installed = [] {
    dpAddSceneStep(dpSceneStep::Wash, wsDrawAreaBcSymbols);
    dpAddSceneStep(dpSceneStep::Wash, wsDrawNodeBcSymbols);
    // Node values are added before area values, whose pass marks the shared value attributes as
    // current.
    dpAddSceneStep(dpSceneStep::Wash, wsDrawNodeBcValues);
    dpAddSceneStep(dpSceneStep::Wash, wsDrawAreaBcValues);
    return true;
  }();
  (void)installed;
}

/*
 * Draws the ADH sets, boundary conditions and flagged nodes over the 3D mesh as named display
 * lists. Symbol lists go through buildSymbolList, which describes the list to dpBuildList and
 * supplies a drawing routine that runs on a fresh mesh lookup. The dirty flag of a list's
 * attribute asks for a rebuild and is cleared when the list is marked built. Edge data is handled
 * apart, in a single list governed by two line attributes. adInstallAdhDrawing hooks all of this
 * into the scene and the display settings.
 */
#include "models/adh/AdhDrawing.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "display/DisplayListBuild.h"
#include "display/DisplaySettingsExchange.h"
#include "display/SceneSteps.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/adh/AdhDisplayOptions.h"
#include "models/adh/AdhSets.h"
#include "models/adh/AdhSimulation.h"
#include "wingui/draw/DisplayLists.h"

namespace {

struct NodeList {
  const char* name;
  int type;
};
// The order must match kNodeConditionRoutines, as adDrawNodeBCs pairs the two by position: place 6
// is type 12 in both.
constexpr NodeList kNodeConditionLists[] = {{"ADH_NodeDirvel", 0},  {"ADH_NodeDirpres", 1}, {"ADH_NodeDirconc", 2},
                                            {"ADH_NodeDirext", 3},  {"ADH_NodeDirdisp", 4}, {"ADH_NodeDirfs", 5},
                                            {"ADH_NodeHead", 12},   {"ADH_NodeOvhead", 13}};
// Paired by position with kFaceConditionRoutines in the same way; place 6 is type 14 in both.
constexpr NodeList kFaceConditionLists[] = {{"ADH_FaceNatpres", 6}, {"ADH_FaceNatvel", 7}, {"ADH_FaceNatconc", 8},
                                            {"ADH_FaceOuttran", 9}, {"ADH_FaceOutext", 10}, {"ADH_FaceOut", 11},
                                            {"ADH_FaceFlux", 14}};

// The 3D mesh's nodes by id and boundary faces by (element id, local face), made once per list.
class MeshLookup {
 public:
  // Indexes the mesh once so that each set member is found without walking the lists again. Faces
  // without an element are left out, and for a repeated key the first entry stays. The maps hold
  // plain pointers into the mesh, so the lookup must not outlive a change to it.
  explicit MeshLookup(const meshrec& mesh) {
    for (noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) nodes_.emplace(n->id, n);
    for (const bdfacerec* f = mesh.boundaryFaces; f; f = f->next)
      if (f->element) faces_.emplace(std::make_pair(f->element->id, f->face), f);
  }
  const noderec* Node(int id) const {
    const auto it = nodes_.find(id);
    return it == nodes_.end() ? nullptr : it->second;
  }
  // Null when that side of the element is not a boundary face, or when the element is gone.
  const bdfacerec* Face(int elementId, int face) const {
    const auto it = faces_.find({elementId, face});
    return it == faces_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<int, noderec*> nodes_;
  std::map<std::pair<int, int>, const bdfacerec*> faces_;
};

void drawAtNodes(const MeshLookup& mesh, const std::vector<int>& ids, const EDispAttSymbol& att) {
  for (int id : ids)
    if (const noderec* n = mesh.Node(id)) dpDrawAttSymbol(n->x, n->y, n->z, att);
}

void drawAtFaces(const MeshLookup& mesh, const adhfacesetrec& set, const EDispAttSymbol& att) {
  // Takes the shorter of the two vectors, so an element without a face, or the reverse, is never
  // read.
  const std::size_t count = std::min(set.faces.size(), set.elements.size());
  for (std::size_t k = 0; k < count; ++k)
    if (const bdfacerec* face = mesh.Face(set.elements[k], set.faces[k])) {
      // A face gets a single symbol, placed at its centroid.
      const Point3d c = mdGetFaceCentroid(face->element, face->face);
      dpDrawAttSymbol(c.x, c.y, c.z, att);
    }
}

// One symbol list: nothing is drawn while no simulation exists.
void buildSymbolList(const char* name, EDispAttSymbol& att, unsigned char force,
                     void (*draw)(const MeshLookup&, const EDispAttSymbol&)) {
  dpListBuild b;
  b.name = name;
  b.needsRebuild = att.IsDirty() != 0;
  b.optionOn = att.IsOn() != 0;
  b.objectShown = me3DMesh().visible;
  // Escape is not checked list by list; adDrawADH does it once after all groups.
  b.checkEscape = false;
  // The lookup is made inside the body, so the cost of indexing the mesh arises only if the body
  // is run and a simulation exists.
  b.body = [&att, draw] {
    if (adSimulationExists()) draw(MeshLookup(me3DMesh()), att);
    return false;
  };
  b.markBuilt = [&att] { att.SetDirty(0); };
  dpBuildList(b, force);
}

// The type is a template argument because buildSymbolList takes a plain function pointer, which
// cannot carry a value along. One instantiation serves one condition type.
template <int Type>
void drawNodeConditions(const MeshLookup& mesh, const EDispAttSymbol& att) {
  // Filled again for each matching condition. A condition whose set cannot be found draws nothing.
  adhnodesetrec set;
  for (const adhbcrec& bc : adSimulation().bcs)
    if (bc.type == Type && adGetNodeSet(bc.nodeSetId, set)) drawAtNodes(mesh, set.nodes, att);
}

template <int Type>
void drawFaceConditions(const MeshLookup& mesh, const EDispAttSymbol& att) {
  adhfacesetrec set;
  for (const adhbcrec& bc : adSimulation().bcs)
    if (bc.type == Type && adGetFaceSet(bc.faceSetId, set)) drawAtFaces(mesh, set, att);
}

template <unsigned char Bit>
void drawFlaggedNodes(const MeshLookup&, const EDispAttSymbol& att) {
  // Walks the mesh itself and leaves the lookup unused, because flags are asked for by node and
  // not listed by id. Without elements nothing is drawn.
  const meshrec& mesh = me3DMesh();
  if (!mesh.elements.head) return;
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    if (adGetNodeFlags(n->id) & Bit) dpDrawAttSymbol(n->x, n->y, n->z, att);
}

void drawNodeSets(const MeshLookup& mesh, const EDispAttSymbol& att) {
  for (const adhnodesetrec& set : adSimulation().nodeSets) drawAtNodes(mesh, set.nodes, att);
}

void drawFaceSets(const MeshLookup& mesh, const EDispAttSymbol& att) {
  for (const adhfacesetrec& set : adSimulation().faceSets) drawAtFaces(mesh, set, att);
}

using DrawRoutine = void (*)(const MeshLookup&, const EDispAttSymbol&);
// Each routine must stand at the place its type has in kNodeConditionLists; a swapped pair would
// draw one type with the symbol of another.
constexpr DrawRoutine kNodeConditionRoutines[] = {drawNodeConditions<0>, drawNodeConditions<1>,  drawNodeConditions<2>,
                                                  drawNodeConditions<3>, drawNodeConditions<4>,  drawNodeConditions<5>,
                                                  drawNodeConditions<12>, drawNodeConditions<13>};
constexpr DrawRoutine kFaceConditionRoutines[] = {drawFaceConditions<6>, drawFaceConditions<7>,  drawFaceConditions<8>,
                                                  drawFaceConditions<9>, drawFaceConditions<10>, drawFaceConditions<11>,
                                                  drawFaceConditions<14>};

void drawAdhStep(unsigned char force) { adDrawADH(force); }

}  // namespace

void adDrawNodeSets(unsigned char force) {
  buildSymbolList("ADH_NodeSets", adSimulation().dispOpts.nodeSets, force, drawNodeSets);
}

// Every node condition type has a list and an attribute of its own, so changing one symbol marks
// only that list for a rebuild.
void adDrawNodeBCs(unsigned char force) {
  adhdispoptsrec& o = adSimulation().dispOpts;
  for (std::size_t i = 0; i < std::size(kNodeConditionLists); ++i)
    buildSymbolList(kNodeConditionLists[i].name, o.bcTypes[kNodeConditionLists[i].type], force,
                    kNodeConditionRoutines[i]);
}

void adDrawBorderNodes(unsigned char force) {
  buildSymbolList("ADH_NodeBorder", adSimulation().dispOpts.borderNodes, force, drawFlaggedNodes<ADH_BORDER_NODE>);
}

void adDrawGhostNodes(unsigned char force) {
  buildSymbolList("ADH_NodeGhost", adSimulation().dispOpts.ghostNodes, force, drawFlaggedNodes<ADH_GHOST_NODE>);
}

void adDrawFaceSets(unsigned char force) {
  buildSymbolList("ADH_FaceSets", adSimulation().dispOpts.faceSets, force, drawFaceSets);
}

void adDrawFaceBCs(unsigned char force) {
  adhdispoptsrec& o = adSimulation().dispOpts;
  for (std::size_t i = 0; i < std::size(kFaceConditionLists); ++i)
    buildSymbolList(kFaceConditionLists[i].name, o.bcTypes[kFaceConditionLists[i].type], force,
                    kFaceConditionRoutines[i]);
}

void adDrawNodeGroup(unsigned char force) {
  adDrawNodeSets(force);
  adDrawNodeBCs(force);
  adDrawBorderNodes(force);
  adDrawGhostNodes(force);
}

void adDrawFaceGroup(unsigned char force) {
  adDrawFaceSets(force);
  adDrawFaceBCs(force);
}

void adDrawEdgeData(unsigned char force) {
  adhdispoptsrec& o = adSimulation().dispOpts;
  const char* const name = "ADH_EdgeData";
  const bool shown = me3DMesh().visible;
  const auto buildEmpty = [&] {
    dpBeginDisplayList(name, std::string(), 0);
    dpEndDisplayList();
    o.edgeSets.SetDirty(0);
    o.tailWater.SetDirty(0);
  };
  if (force) {
    buildEmpty();
  } else if (o.edgeSets.IsDirty() || o.tailWater.IsDirty()) {
    // With the edge sets off, the list is hidden and the dirty flags are left set, so the pending
    // rebuild is still due when they are turned on again.
    if (!o.edgeSets.IsOn()) {
      drHideDisplayList(name);
      return;
    }
    // The same holds when the tail water is off or the mesh is hidden: the flags stay dirty until
    // a pass in which both are shown.
    if (o.tailWater.IsOn() && shown) buildEmpty();
  }
  // Visibility needs all three: edge sets on, tail water on and the mesh visible. Turning off the
  // edge sets therefore hides the whole list.
  if (o.edgeSets.IsOn() && o.tailWater.IsOn() && shown)
    drShowDisplayList(name, 1);
  else
    drHideDisplayList(name);
}

void adDrawADH(unsigned char force) {
  adDrawNodeGroup(force);
  adDrawFaceGroup(force);
  adDrawEdgeData(force);
  dpCheckEscape();
}

void adInstallAdhDrawing() {
  // The static initializer runs on the first call only, so calling this again does not add the
  // scene step or the settings exchange a second time.
  static const bool installed = [] {
    dpAddSceneStep(dpSceneStep::Adh, drawAdhStep);
    dpAddDisplaySettingsExchange(DisplayCategory::Mesh3D, adInitDisplayOptions);
    return true;
  }();
  (void)installed;
}

/*
 * Registers four kinds of object with the visibility commands: 2D elements, 3D material zones, 3D
 * elements and 3D nodes, the nodes with a menu only. The handlers read the selection, rewrite
 * shown flags on the mesh records and then go through changed2DMesh or finish3DMesh, which drop or
 * rebuild what was made from the old flags. In the 3D mesh both zones and elements carry
 * visibility, so finish3DMesh has to know which of the two was edited in order to derive the other
 * from it.
 */
#include "app/mesh/MeshObjectVisibility.h"

#include "core/shell/ToolIds.h"
#include "data/tree/TreeKinds.h"
#include "display/contour/ContourListOwners.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/visibility/ObjectVisibility.h"
#include "geom/grid/OrthoView.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/MeshVisibility.h"

namespace {

constexpr int kOrder2DElements = 50, kOrder3DZones = 60, kOrder3DElements = 70, kOrder3DNodes = 71;

bool shown(const elementrec* e) { return (e->flags & ELEMENT_SHOWN) != 0; }
bool selected(const elementrec* e) { return (e->flags & ELEMENT_SELECTED) != 0; }
// Touches the shown bit alone, so the selection bit and the rest of the flags survive. The cast is
// there because ~ widens the byte to int.
void setShown(elementrec* e, bool on) {
  e->flags = on ? e->flags | ELEMENT_SHOWN : e->flags & static_cast<unsigned char>(~ELEMENT_SHOWN);
}

bool meshObjectVisibilityAnyElementSelected(const meshrec& mesh) {
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (selected(e)) return true;
  return false;
}

bool anyZoneSelected(const meshrec& mesh) {
  for (const materialzone* z = mesh.materialZones.get(); z; z = z->next.get())
    if (z->selected) return true;
  return false;
}

// Hide and Isolate act on selected elements, Isolate only with another element to hide; Show on
// hidden ones.
dpVisibilityMenu elementMenu(const meshrec& mesh) {
  dpVisibilityMenu m;
  m.hide = meshObjectVisibilityAnyElementSelected(mesh);
  m.isolate = m.hide && mesh.elements.count > 1;
  // One hidden element is enough to offer Show, so the walk stops at the first it meets.
  for (const elementrec* e = mesh.elements.head; e && !m.show; e = e->next) m.show = !shown(e);
  return m;
}

// Each element shown when selected and hidden when not; true when one changed.
bool isolateElements(meshrec& mesh) {
  bool changed = false;
  for (elementrec* e = mesh.elements.head; e; e = e->next) {
    // Only a mismatch needs work: a selected but hidden element comes back, an unselected but
    // shown one goes. The selection is not checked here, so with nothing selected every element
    // ends hidden.
    if (shown(e) == selected(e)) continue;
    setShown(e, selected(e));
    changed = true;
  }
  return changed;
}

// ---------------------------------------------------------------- the 2D mesh

void changed2DMesh() {
  // Contours may cover elements that were shown before the change, so they go whenever the shown
  // set is edited.
  cnFreeContourListsOf(ContourListOwner::Mesh2D);
  mdSet2DMeshDispAttsChanged(true);
}

void hide2DElements(dpHideOutcome& outcome) {
  meshrec& mesh = me2DMesh();
  // Leaves outcome as it came in. The Hide handlers here only ever set hidden to true and never
  // clear it, so a result already recorded by another kind is kept.
  if (!meshObjectVisibilityAnyElementSelected(mesh)) return;
  for (elementrec* e = mesh.elements.head; e; e = e->next)
    if (selected(e)) setShown(e, false);
  changed2DMesh();
  outcome.hidden = true;
}

bool show2DElements() {
  bool changed = false;
  // Selection plays no part here: all hidden elements come back at once, unlike in show3DElements,
  // which tries the selected ones first.
  for (elementrec* e = me2DMesh().elements.head; e; e = e->next)
    if (!shown(e)) setShown(e, true), changed = true;
  // The display is marked changed even when nothing was hidden; the contours are freed only when a
  // flag really changed.
  mdSet2DMeshDispAttsChanged(true);
  if (changed) changed2DMesh();
  return changed;
}

bool isolate2DElements() {
  // The result is not used: contours and display are refreshed, and true returned, whether or not
  // a flag changed.
  isolateElements(me2DMesh());
  changed2DMesh();
  return true;
}

// ---------------------------------------------------------------- the 3D mesh

// After its elements or zones changed: the other derived from them, contours freed and the boundary
// display rebuilt for what is shown now. Iso-surfaces cut from the mesh are cut again, since they may
// keep to the shown elements.
void finish3DMesh(bool fromElements) {
  meshrec& mesh = me3DMesh();
  // The side that was edited is the source and the other is overwritten from it. Passing the wrong
  // value would let the stale side undo the edit.
  if (fromElements)
    meDeriveVisibilityFromElements(mesh);
  else
    meDeriveVisibilityFromMaterials(mesh);
  cnFreeContourListsOf(ContourListOwner::Mesh3D);
  // The boundary lists are rebuilt below from what is shown, so visibility must be fully derived
  // before this point.
  mesh.boundaryListsCurrent = false;
  mesh.shellListCurrent = false;
  bdBuildAllMeshboundaryTrilists(0.0, 1.0, "");
  bdUpdateBoundaryVisibility(mesh.boundaryNodes, mesh.boundaryFaces);
  mdSet3DMeshDispAttsChanged(true);
  // Cutting again is skipped when the iso-surfaces come from another source, in ortho mode, or
  // when their display is off.
  if (isIsoState.source == kIsoFromMesh && !orGetOrthoMode() && mdGet3DMeshDispOpts().isosurfaces.IsOn())
    isUpdateIsoSurfaces(1);
}

// Hide's zone step, then its element step; elements take precedence in what is derived.
void hide3DMesh(dpHideOutcome& outcome) {
  meshrec& mesh = me3DMesh();
  bool zonesChanged = false, elementsChanged = false;
  for (materialzone* z = mesh.materialZones.get(); z; z = z->next.get())
    if (z->selected && z->visible) z->visible = 0, zonesChanged = true;
  for (elementrec* e = mesh.elements.head; e; e = e->next)
    if (selected(e) && shown(e)) setShown(e, false), elementsChanged = true;
  // Nothing selected was still visible, so the costly rebuild is skipped and outcome stays
  // untouched.
  if (!zonesChanged && !elementsChanged) return;
  // Hiding a zone alone passes false and derives from the zones; hiding an element, with or
  // without a zone, passes true and derives from the elements.
  finish3DMesh(elementsChanged);
  outcome.hidden = true;
}

bool show3DZones() {
  meshrec& mesh = me3DMesh();
  bool changed = false;
  // Works in two stages: selected hidden zones first, and all hidden zones only if that found
  // none. With A selected and hidden and B just hidden, the first Show brings back A; a second
  // one, with the same selection, brings back B.
  for (materialzone* z = mesh.materialZones.get(); z; z = z->next.get())
    if (z->selected && !z->visible) z->visible = 1, changed = true;
  if (!changed)
    for (materialzone* z = mesh.materialZones.get(); z; z = z->next.get())
      if (!z->visible) z->visible = 1, changed = true;
  if (changed) finish3DMesh(false);
  mdSet3DMeshDispAttsChanged(true);
  return changed;
}

bool isolate3DZones() {
  bool changed = false;
  for (materialzone* z = me3DMesh().materialZones.get(); z; z = z->next.get()) {
    // The wanted state follows the selection alone, so with no zone selected every zone would be
    // hidden.
    const unsigned char want = z->selected ? 1 : 0;
    if (z->visible != want) z->visible = want, changed = true;
  }
  if (changed) finish3DMesh(false);
  mdSet3DMeshDispAttsChanged(true);
  return changed;
}

bool show3DElements() {
  meshrec& mesh = me3DMesh();
  bool changed = false;
  // Selected hidden elements are preferred, as with the zones; the fallback below shows the whole
  // mesh when there are none.
  for (elementrec* e = mesh.elements.head; e; e = e->next)
    if (selected(e) && !shown(e)) setShown(e, true), changed = true;
  if (!changed) {
    for (elementrec* e = mesh.elements.head; e; e = e->next)
      if (!shown(e)) setShown(e, true), changed = true;
    mdSet3DMeshDispAttsChanged(true);
    // The boundary-condition symbols of the models on the mesh come back with the elements.
    mdMarkMeshModelDisplaysDirty(false);
  }
  if (changed) finish3DMesh(true);
  return changed;
}

bool isolate3DElements() {
  // When every element already matches its selection, the boundary lists and contours are kept and
  // the display is only marked changed.
  const bool changed = isolateElements(me3DMesh());
  if (changed) finish3DMesh(true);
  mdSet3DMeshDispAttsChanged(true);
  return changed;
}

}  // namespace

void meInstallMeshVisibility() {
  dpVisibilityKind elements2D;
  elements2D.order = kOrder2DElements;
  elements2D.module = MK_MESH2D;
  // The lambdas fetch the mesh each time they are called, so nothing about it is fixed at
  // registration.
  elements2D.hasObjects = [] { return me2DMesh().elements.count > 0; };
  elements2D.tools = {kToolSelect2DMeshElements};
  elements2D.hideSelected = hide2DElements;
  elements2D.showHidden = show2DElements;
  elements2D.anySelected = [] { return meshObjectVisibilityAnyElementSelected(me2DMesh()); };
  elements2D.isolateSelected = isolate2DElements;
  elements2D.isolateWithoutSelection = "You must select an element(s) to isolate.";
  elements2D.menu = [] { return elementMenu(me2DMesh()); };
  dpAddVisibilityKind(std::move(elements2D));

  // This kind has no hideSelected of its own: hide3DMesh, registered with the 3D elements below,
  // hides selected zones as well. Adding one here as well would put the zone step in two places.
  dpVisibilityKind zones3D;
  zones3D.order = kOrder3DZones;
  zones3D.module = MK_MESH3D;
  // Zones count as present only when the mesh has elements.
  zones3D.hasObjects = [] { return me3DMesh().elements.count > 0; };
  zones3D.tools = {kToolSelect3DMeshMaterialZones};
  zones3D.showHidden = show3DZones;
  zones3D.anySelected = [] { return anyZoneSelected(me3DMesh()); };
  zones3D.isolateSelected = isolate3DZones;
  zones3D.isolateWithoutSelection = "You must select a materialzone(s) to isolate.";
  dpAddVisibilityKind(std::move(zones3D));

  dpVisibilityKind elements3D;
  elements3D.order = kOrder3DElements;
  elements3D.module = MK_MESH3D;
  elements3D.hasObjects = [] { return me3DMesh().elements.count > 0; };
  elements3D.tools = {kToolSelect3DMeshElements};
  elements3D.hideSelected = hide3DMesh;
  elements3D.showHidden = show3DElements;
  elements3D.anySelected = [] { return meshObjectVisibilityAnyElementSelected(me3DMesh()); };
  elements3D.isolateSelected = isolate3DElements;
  elements3D.isolateWithoutSelection = "You must select a element(s) to isolate.";
  elements3D.menu = [] { return elementMenu(me3DMesh()); };
  dpAddVisibilityKind(std::move(elements3D));

  // Under the node tool the menus follow the nodes; the commands have nothing of it to act on.
  dpVisibilityKind nodes3D;
  nodes3D.order = kOrder3DNodes;
  nodes3D.module = MK_MESH3D;
  nodes3D.hasObjects = [] { return me3DMesh().nodes.numNodes > 0; };
  nodes3D.tools = {kToolSelect3DMeshNodes};
  nodes3D.menu = [] {
    const meshrec& mesh = me3DMesh();
    // Hands the node walk over as a function, so the menu code needs no knowledge of the list's
    // links. It refers to this mesh and is meant for use during the call only.
    auto forEachNode = [&mesh](const auto& visit) {
      for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get()) visit(n);
    };
    return dpNodeToolMenu(seSelectedMeshNodes(mesh), mesh.nodes.numNodes, forEachNode,
                          [](const noderec* n) { return (n->flags & NODE_SHOWN) != 0; });
  };
  dpAddVisibilityKind(std::move(nodes3D));
}

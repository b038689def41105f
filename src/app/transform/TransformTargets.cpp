/*
 * Gathers the objects behind explorer nodes into one list per kind, measures their plan extents
 * and converts them. Collecting walks the tree and stops at each object node it knows; measuring
 * feeds points into one accumulator; converting chains the kinds so that the first failure skips
 * the rest. Meshes and grids are only flags here, and their records are fetched when needed.
 */
#include "app/transform/TransformTargets.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "app/images/ImageModule.h"
#include "app/transform/KindConversions.h"
#include "app/transform/ObjectCoordConversion.h"
#include "core/project/ProjectState.h"
#include "data/tree/LayerItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "geom/grid/GridFrame.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/records/Solid.h"
#include "geom/tin/Tin.h"
#include "gis/images/ImageList.h"
#include "map/features/FeatureRecords.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The cast from void* is unchecked, so the caller has to pair the list with the node kind that
// carries this type. Null is ignored. An object reached twice, say through its folder and its own
// node, is kept once.
template <class Object>
void addOnce(std::vector<Object*>& objects, void* object) {
  auto* typed = static_cast<Object*>(object);
  if (typed && std::find(objects.begin(), objects.end(), typed) == objects.end()) objects.push_back(typed);
}

// A scatter set's node carries its datasets as its object, so the set is found by its node.
scatterrec* scatterSetOfNode(const ETreeItem* item) {
  for (int kind : {SCATTER_KIND_2D, SCATTER_KIND_3D})
    for (scatterrec* set : scGetScatterSets(scGetScatterList(kind)))
      if (set->treeItem == item) return set;
  return nullptr;
}

// A known object node ends the descent with its return; other nodes, such as folders, fall through
// to the loop over their children.
void collect(const ETreeItem* item, TransformTargets& targets) {
  if (const auto* node = dynamic_cast<const ETreeItemKVX*>(item)) {
    switch (item->GetKind()) {
      case TI_TIN: addOnce(targets.tins, node->GetObject()); return;
      case TI_BRHOLE: addOnce(targets.boreholes, node->GetObject()); return;
      case TI_SOLID: addOnce(targets.solids, node->GetObject()); return;
      case TI_SCAT2D:
      case TI_SCAT3D: addOnce(targets.scatterSets, scatterSetOfNode(item)); return;
      case TI_COVER: addOnce(targets.coverages, node->GetObject()); return;
      case TI_GRIDFRAME: addOnce(targets.gridFrames, node->GetObject()); return;
      case TI_IMAGE:
        // Id 0 means that the node has no image to transform, so it is left out.
        if (const auto* image = dynamic_cast<const ETreeItemImage*>(item))
          if (const int id = imImageIdOf(image->GetImage());
              id && std::find(targets.images.begin(), targets.images.end(), id) == targets.images.end())
            targets.images.push_back(id);
        return;
      // The roots of the mesh and grid kinds stand for the project's one object of the kind.
      case TI_MESH2D: targets.mesh2D = true; return;
      case TI_GRID2D: targets.grid2D = true; return;
      case TI_MESH3D: targets.mesh3D = true; return;
      case TI_GRID3D: targets.grid3D = true; return;
      default: break;
    }
  }
  for (ETreeItem* child = ptGetFirstChildItem(item); child; child = ptGetNextSiblingItem(child))
    collect(child, targets);
}

// Starts inverted, so the first point sets all four limits. Any() stays false until a point has
// been added.
struct ExtentsAccumulator {
  double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX, ymax = -DBL_MAX;
  void Add(double x, double y) {
    xmin = std::min(xmin, x);
    xmax = std::max(xmax, x);
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
  }
  bool Any() const { return xmin <= xmax; }
};

void addVertices(const vertexlistrec& list, ExtentsAccumulator& extents) {
  for (const vertexrec* vertex = list.head; vertex; vertex = vertex->next) extents.Add(vertex->x, vertex->y);
}

void addNodes(const meshrec& mesh, ExtentsAccumulator& extents) {
  for (const noderec* node = mesh.nodes.first.get(); node; node = node->next.get()) extents.Add(node->x, node->y);
}

// The four corners of the grid's plan, turned by its rotation about its origin.
void addGridCorners(const gridrec& grid, ExtentsAccumulator& extents) {
  // Example: origin (10, 20), lengths 100 by 50, rotation 90 degrees give c = 0 and s = 1. The
  // corners become (10, 20), (10, 120), (-40, 20) and (-40, 120), so x runs from -40 to 10 and y
  // from 20 to 120.
  if (!grid.exists()) return;
  const double turn = grid.rotation * 3.141592653589793 / 180.0, c = std::cos(turn), s = std::sin(turn);
  const std::pair<double, double> corners[] = {{0.0, 0.0}, {grid.lengthX, 0.0}, {0.0, grid.lengthY},
                                               {grid.lengthX, grid.lengthY}};
  for (const auto& [along, across] : corners)
    extents.Add(grid.originX + along * c - across * s, grid.originY + along * s + across * c);
}

}  // namespace

// Selecting both a folder and an object inside it is harmless, as all items fill the same lists.
TransformTargets ptCollectTransformTargets(const std::vector<ETreeItem*>& items) {
  TransformTargets targets;
  for (const ETreeItem* item : items) collect(item, targets);
  return targets;
}

bool ptGetTargetsExtents(const TransformTargets& targets, PlanExtents& out) {
  ExtentsAccumulator extents;
  for (const tinrec* tin : targets.tins) addVertices(tin->vertices, extents);
  for (const boreholerec* borehole : targets.boreholes) {
    for (const contactrec* contact = borehole->contacts; contact; contact = contact->below)
      extents.Add(contact->x, contact->y);
    for (const Point3d& sample : borehole->samplePoints) extents.Add(sample.x, sample.y);
  }
  for (solidrec* solid : targets.solids) {
    // A solid without points has no meaningful box and must not widen the extents.
    if (soGetSolidPointCount(solid) == 0) continue;
    const Point3d min = soGetSolidMin(solid), max = soGetSolidMax(solid);
    // Two opposite corners are enough, because the accumulator tracks x and y separately.
    extents.Add(min.x, min.y);
    extents.Add(max.x, max.y);
  }
  for (const scatterrec* set : targets.scatterSets) addVertices(set->points, extents);
  if (targets.mesh2D) addNodes(me2DMesh(), extents);
  if (targets.mesh3D) addNodes(me3DMesh(), extents);
  if (targets.grid2D) addGridCorners(ge2DGrid(), extents);
  if (targets.grid3D) addGridCorners(ge3DGrid(), extents);
  for (const coveragerec* coverage : targets.coverages)
    for (const fpointlist* list : {&coverage->points, &coverage->nodes})
      for (const fpointrec* p = list->head; p; p = p->next) extents.Add(p->x, p->y);
  // The frame's plan is its four bottom corners.
  for (const gridframerec* frame : targets.gridFrames) {
    const auto corners = frame->GetCorners();
    for (int n = 0; n < 4; ++n) extents.Add(corners[n].x, corners[n].y);
  }
  for (int id : targets.images) {
    double x0, x1, y0, y1;
    // An image without bounds is skipped and does not make the whole measurement fail.
    if (!imGetImageBounds(x0, x1, y0, y1, id)) continue;
    extents.Add(x0, y0);
    extents.Add(x1, y1);
  }
  // Cleared before the test, so the caller gets zeros and not the inverted start values when there
  // is no point.
  out = PlanExtents{};
  if (!extents.Any()) return false;
  out = PlanExtents{extents.xmin, extents.xmax, extents.ymin, extents.ymax};
  return true;
}

bool ptConvertTargets(const TransformTargets& targets, const ECoordinateSystem& from, const ECoordinateSystem& to) {
  if (targets.empty()) return false;
  // From here on, ok short-circuits: if the solids fail, the TINs and boreholes stay converted and
  // nothing after the solids is called.
  bool ok = gnConvertTins(targets.tins, from, to, true);
  ok = ok && gnConvertBoreholes(targets.boreholes, from, to);
  ok = ok && gnConvertSolids(targets.solids, from, to, true);
  ok = ok && (!targets.mesh2D || gnConvert2DMesh(from, to, true));
  ok = ok && (!targets.grid2D || gnConvert2DGrid(from, to));
  ok = ok && (!targets.mesh3D || gnConvert3DMesh(from, to, true));
  ok = ok && (!targets.grid3D || gnConvert3DGrid(from, to));
  ok = ok && gnConvertScatterSets(targets.scatterSets, from, to, true);
  ok = ok && gnConvertCoverages(targets.coverages, from, to, true);
  // The loop still visits the remaining frames after a failure, but ok keeps them from being
  // converted.
  for (gridframerec* frame : targets.gridFrames) ok = ok && frame->ConvertCoordinates(from, to);
  for (int id : targets.images) ok = ok && gnConvertImageCoordinates(true, from, to, id);
  // Reached after a failure too, since earlier kinds may already have moved.
  setProjectModifiedFlags(0x73F, 1);
  drRequestRedraw(0);
  return ok;
}

/*
 * Intersects the solids with a vertical line through each element's centroid and takes the
 * material of the solid shared by the crossings just above and just below it. The triangle index
 * is built before the first line and freed after the last. The material zones are emptied first
 * and refilled as elements are assigned; their centroids, the boundary triangle lists and the
 * selection lists follow once every element has its material.
 */
#include "geom/solid/convert/ClassifyElements.h"

#include <algorithm>
#include <set>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/materials/MaterialList.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MaterialZoneCentroids.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/solid/intersect/SolidIntersectList.h"
#include "geom/solid/intersect/SolidTriangleIndex.h"
#include "geom/solid/records/Solid.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The solid both crossings around z list, first in the lower crossing's order; -1 when none.
int materialAround(const solidintersectlist& list, double z) {
  // Records run from high z to low, so the first one below z and its predecessor enclose the
  // point. A crossing exactly at z counts as the upper one: with crossings 10, 6, 2 and z = 6, the
  // pair is 6 and 2.
  const solidintersectrec* above = nullptr;
  for (const solidintersectrec* r = list.head; r; above = r, r = r->next) {
    if (!(r->z < z)) continue;
    if (!above) return -1;
    for (const solidrec* solid : r->solids)
      if (goiRecordListsSolid(above, solid)) return solid->material;
    return -1;
  }
  return -1;
}

}  // namespace

std::string goiUnclassifiedElementsText(const std::vector<int>& ids, int fallbackMaterial) {
  std::string text = "The centroid of the following elements were not inside of any of the solids:\n";
  for (int id : ids) text += std::to_string(id) + ", ";
  // The loop leaves a trailing comma and space, so size - 2 is the last comma: "4, 9, " becomes
  // "4, 9. ".
  if (!ids.empty()) text[text.size() - 2] = '.';
  return text + "\nThese elements were assigned material id " + std::to_string(fallbackMaterial) + ".";
}

void goClassifyMeshElements() {
  meshrec& mesh = me3DMesh();
  if (mesh.elements.count == 0) return;
  EWaitCursor busy;
  busy.Begin();
  // A failure returns here, before any zone or element has been changed.
  if (!goiBuildSolidTriangleIndex(nullptr)) return;
  goiSetRawMode(true);
  const int fallback = mlGetMaterialId(0);
  mlFreeMaterialzoneList(mesh.materialZones, mesh.numMaterialZones);
  EProgress progress;
  progress.Begin("Classifying mesh elements.", 0.01);
  std::vector<int> unclassified;
  int position = 0;
  for (elementrec* e = mesh.elements.head; e; e = e->next, ++position) {
    progress.Update(static_cast<double>(position) / mesh.elements.count);
    solidintersectlist list;
    goiBuildSolidIntersectList(list, e->centroid.x, e->centroid.y);
    e->material = materialAround(list, e->centroid.z);
    if (e->material == -1) {
      // The fallback replaces -1 before the zone is added below, so -1 never becomes a zone.
      e->material = fallback;
      unclassified.push_back(e->id);
    }
    mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, e->material);
    goiFreeIntersectList(list);
  }
  goiFreeSolidTriangleIndex();
  progress.Update(1.0);
  goiSetRawMode(false);
  if (!unclassified.empty()) utMessage(MSG_WARNING, goiUnclassifiedElementsText(unclassified, fallback));
  mlComputeMaterialzoneCentroids(mesh.elements, mesh.materialZones, mesh.numMaterialZones);
  bdBuildAllMeshboundaryTrilists(0.0, 1.0, "");
  bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
  mdSet3DMeshDispAttsChanged(true);
  drRequestRedraw(0);
}

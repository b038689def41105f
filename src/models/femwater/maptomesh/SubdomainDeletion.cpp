/*
 * Deletes the 2D mesh elements lying in the subdomains the user ticks. Polygons grouped by name
 * become rows of a check list, and the polygons of ticked rows are matched to elements by
 * centroid. Material zones and display are refreshed once, after the last deletion.
 */
#include "models/femwater/maptomesh/SubdomainDeletion.h"

#include "core/project/ProjectState.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/edit/MeshEditSupport.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "map/commands/MeshSubdomains.h"
#include "models/femwater/meshlookups/FeatureShapes.h"
#include "wingui/legacy/GetData.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

std::function<bool(SelectFromListRecord&)>& checklist() {
  static std::function<bool(SelectFromListRecord&)> dialog;
  return dialog;
}

// The elements whose stored centroid the polygon holds (its outer edge included), shown or not.
std::vector<elementrec*> elementsIn(const fpolyrec* polygon, meshrec& mesh) {
  const FmPolygonLoops loops(polygon);
  std::vector<elementrec*> inside;
  for (elementrec* e = mesh.elements.head; e; e = e->next)
    if (loops.Contains(e->centroid.x, e->centroid.y, true)) inside.push_back(e);
  return inside;
}

}  // namespace

void fmSetSubdomainChecklist(std::function<bool(SelectFromListRecord& record)> dialog) {
  checklist() = std::move(dialog);
}

void fmDeleteCheckedSubdomains(const coveragerec* coverage) {
  MeshSubdomainTable subdomains;
  if (!fmGetMeshSubdomains(coverage, subdomains)) return;
  SelectFromListRecord record;
  record.caption = "Delete Checked Subdomains";
  record.multiple = true;
  for (const auto& entry : subdomains) record.names.push_back(entry.first);
  // Each row starts ticked, so accepting the list unchanged clears every subdomain.
  record.ticked.assign(record.names.size(), 1);
  if (!checklist() || !checklist()(record)) return;
  setProjectModifiedFlags(PM_DATA, 1);
  meshrec& mesh = me2DMesh();
  std::size_t row = 0;
  // The table is walked in the order that filled the names, so row and entry stay in step; row
  // must advance before an unticked entry is skipped.
  for (const auto& [name, polygons] : subdomains) {
    const bool checked = row < record.ticked.size() && record.ticked[row];
    ++row;
    if (!checked) continue;
    // Elements are gathered before deletion, since removing one would break the walk along the
    // next pointers. Gathering afresh for each polygon keeps an element on a shared edge from
    // being deleted twice.
    for (const fpolyrec* polygon : polygons)
      for (elementrec* e : elementsIn(polygon, mesh)) meDeleteElementAndOrphanNodes(mesh, e);
  }
  mlFreeMaterialzoneList(mesh.materialZones, mesh.numMaterialZones);
  meUpdateMaterialZones(mesh);
  mdSet2DMeshDispAttsChanged(true);
  drRequestRedraw(0);
}

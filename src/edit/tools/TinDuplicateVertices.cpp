/*
 * Looks for vertices of the active TIN that coincide with an earlier one and removes or selects
 * them. etFindDuplicateVertices is the command: it warns about the datasets, lets
 * etiCheckDuplicateVertices check the TIN and show the options, and afterwards renews the
 * elevation dataset and the display. The search in etHashAndRemoveVerts puts the points one by one
 * into a hash table that reports a match with a point already stored. The choice between removing
 * and selecting, like the tolerance, is read from the shared gnDuplicateOptions, so the dialog has
 * to run before the search.
 */
#include "edit/tools/TinDuplicateVertices.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/Messages.h"
#include "base/numerics/HashTables.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "data/DataSetLifecycle.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinContourLabels.h"
#include "geom/tin/VertexDataSets.h"
#include "wingui/legacy/GetData.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kRemoveDuplicates = 1;

std::function<bool()> optionsDialog;

}  // namespace

void etSetDuplicateOptionsDialog(std::function<bool()> dialog) { optionsDialog = std::move(dialog); }

int etHashAndRemoveVerts(vertexlistrec& list, bool is2D) {
  if (!list.head) return -1;
  // The pointers are collected first because the loop below may delete vertices, after which their
  // next pointers could no longer be followed.
  std::vector<vertexrec*> vertices;
  for (vertexrec* v = list.head; v; v = v->next) vertices.push_back(v);
  // In 2D each point gets the same z of 1.0, so heights cannot keep two points apart.
  auto at = [is2D](const vertexrec* v) { return Point3d{v->x, v->y, is2D ? 1.0 : v->z}; };
  Point3d lo = at(vertices.front()), hi = lo;
  for (const vertexrec* v : vertices) {
    const Point3d p = at(v);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  Point3d size{hi.x - lo.x, hi.y - lo.y, is2D ? 1.0 : hi.z - lo.z};
  // An extent of zero becomes 1, so the table is never given an empty range. If all vertices lie
  // at x = 5, lo.x and hi.x are both 5 and size.x changes from 0 to 1.
  for (double* extent : {&size.x, &size.y, &size.z})
    if (*extent <= 0.0) *extent = 1.0;
  std::unique_ptr<utHashTable> table = utHashTableInit(static_cast<int>(vertices.size()));
  if (!table) return -1;
  const DuplicateOptions& options = gnDuplicateOptions();
  table->tolerance = options.tolerance;
  std::vector<Point3d> stored;
  int duplicates = 0;
  for (vertexrec* v : vertices) {
    // Reset for each vertex. The first vertex at a place is stored and kept, the later ones are
    // the duplicates: three vertices at one point give a count of 2.
    int found = 0;
    // The typed tolerance as it is: the node store would take 0.0001 for its own starting value.
    if (utHashStorePoint(*table, stored, at(v), size, lo, found) < 0) {
      utOutOfMemory("etHashAndRemoveVerts");
      return -1;
    }
    if (!found) continue;
    ++duplicates;
    if (options.action == kRemoveDuplicates)
      vrDeleteVertex(list, v, VR_DELETE_DATASETS | VR_DELETE_UNSELECT);
    else
      seInsertVertexIntoSelectedVertices(v, 0);
  }
  setProjectModifiedFlags(0x1, 1);
  return duplicates;
}

bool etiCheckDuplicateVertices(tinrec& tin, bool is2D) {
  if (!tin.vertices.head) {
    utMessage(MSG_WARNING, "No vertices to check.");
    return false;
  }
  if (tin.vertices.count == 1) {
    utMessage(MSG_WARNING, "There is only one vertex in list.");
    return false;
  }
  // Triangles point directly at their corner vertices, so none may exist while vertices are being
  // removed.
  if (tin.triangles.head) {
    utMessage(MSG_WARNING, "Remove triangles first.");
    return false;
  }
  // With no dialog installed the command ends as if the user had cancelled.
  if (!optionsDialog || !optionsDialog()) return false;
  int found = 0;
  {
    // The inner block ends the life of busy before the result message opens.
    EWaitCursor busy;
    busy.Begin();
    found = etHashAndRemoveVerts(tin.vertices, is2D);
  }
  // Large enough for any count: the fixed text has 37 characters and an int adds at most 11.
  char text[80];
  std::snprintf(text, sizeof text, "number of duplicate vertices found = %d", found);
  utMessage(MSG_INFO, text);
  return true;
}

void etFindDuplicateVertices() {
  tinrec* tin = tnGetActiveTin();
  if (!tin) return;
  // Scalar and vector datasets count together: one of each makes 2 and brings up the question, a
  // single one does not.
  const bool severalDataSets = tin->vertices.scalars.count() + tin->vertices.vectors.count() > 1;
  if (severalDataSets) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "If duplicate vertices are found, removing them will delete all data sets.", &ok);
    if (!ok) return;
  }
  // Taken before the search so that a drop in the count tells a removal from a mere selection.
  const int before = tin->vertices.count;
  if (!etiCheckDuplicateVertices(*tin, true)) return;
  // As the question said, removing vertices takes the datasets with it; a search that removed none
  // keeps them. The elevations come back either way.
  const bool removed = tin->vertices.count < before;
  if (severalDataSets && removed) {
    fnDeleteFunctionList(tin->vertices.scalars);
    fnDeleteFunctionList(tin->vertices.vectors);
  }
  cnFreeAllTinContourLabels();
  // Vertices left where they were keep their elevations; their second active dataset, which may be a
  // dataset made active in the explorer (a concentration, say), is not refilled with their z.
  if (removed || !tin->vertices.scalars.secondActive()) vrBuildVertexElevationFunction(tin->vertices, tin->treeItem);
  tin->vertices.changed = false;
  tin->contours.reset();
  tin->rebuildFlags = TIN_REBUILD_ALL;
  drRequestRedraw(0);
}

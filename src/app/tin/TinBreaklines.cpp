/*
 * Weaves the selected vertex strings into the active TIN as breaklines, one after another. The
 * method from the preferences decides whether vertices may be added; if so, the datasets are
 * deleted before the work and an elevation dataset is built from the vertices after it. Contours
 * and their labels are dropped once the triangles have changed.
 */
#include "app/tin/TinBreaklines.h"

#include <unordered_set>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/prefs/Preferences.h"
#include "core/project/ProjectState.h"
#include "data/DataSetLifecycle.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/Breaklines.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinContourLabels.h"
#include "geom/tin/VertexDataSets.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

bool addsVertices(int method) { return method == BK_PROJECT_POINTS || method == BK_INSERT_INTERSECTIONS; }

// Whether every vertex of the string belongs to the TIN: a string of another TIN must not be woven
// into this one's triangles.
bool stringInTin(const bkvertexstring& string, const std::unordered_set<const vertexrec*>& vertices) {
  // One foreign vertex is enough to reject the whole string.
  for (const vertexrec* v : string)
    if (!vertices.count(v)) return false;
  return true;
}

}  // namespace

void bkAddBreaklines() {
  EWaitCursor wait;
  tinrec* tin = tnGetActiveTin();
  if (!tin) return;
  if (seSelectedVertexStrings().empty()) {
    utMessage(MSG_WARNING, "You must select one or more vertex strings first.");
    return;
  }
  const int method = prefsrec().tins.breaklineMethod;
  // Stays true when no question is asked; only the message box can turn it off.
  bool ok = true;
  if (addsVertices(method) && tin->vertices.scalars.count() + tin->vertices.vectors.count() > 1)
    utMessageOkCancel(MSG_WARNING, "Process breakline option will add suplementary points.  This will delete all data sets.",
                      &ok);
  dpToggleSelectionHighlight();
  if (ok) {
    if (addsVertices(method)) {
      fnDeleteFunctionList(tin->vertices.scalars);
      fnDeleteFunctionList(tin->vertices.vectors);
    }
    // Gathered once, before any breakline adds vertices, so the test covers the vertices the TIN
    // had at the start.
    std::unordered_set<const vertexrec*> members;
    for (const vertexrec* v = tin->vertices.head; v; v = v->next) members.insert(v);
    // The selection's strings stay as picked; each breakline works on its own copy, which gains vertices.
    const std::vector<bkvertexstring> strings = seSelectedVertexStrings();
    for (bkvertexstring string : strings) {
      if (!stringInTin(string, members)) continue;
      bool failed = false;
      bkProcessBreakline(tin->vertices, tin->triangles, string, method, failed);
    }
    cnFreeAllTinContourLabels();
    tin->contours.reset();
    if (addsVertices(method)) {
      // The old datasets are gone and the vertex count may have grown, so elevations are built
      // anew from the vertices as they now stand.
      vrBuildVertexElevationFunction(tin->vertices, tin->treeItem);
      tin->vertices.dataSetsCurrent = true;
      tin->vertices.changed = false;
    }
    setProjectModifiedFlags(0x1, 1);
  }
  // Reached after Cancel too: the selection is cleared and a redraw requested either way.
  seUnselectAll();
  tin->rebuildFlags = TIN_REBUILD_ALL;
  drRequestRedraw(0);
}

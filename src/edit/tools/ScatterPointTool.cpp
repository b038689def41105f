/*
 * Places one scatter point at a click: it checks the view and the active set, creates and
 * activates a set when there is none, adds the point and makes it the selection.
 */
#include "edit/tools/ScatterPointTool.h"

#include "base/Messages.h"
#include "core/prefs/Preferences.h"
#include "core/project/ProjectState.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/TinSelections.h"
#include "geom/scatter/ScatterPointEditing.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexDataSets.h"
#include "wingui/dialogs/UserQuestions.h"
#include "wingui/redraw/RedrawRequests.h"

void edCreateScatterPointTool(int kind, int x, int y) {
  Point3d click;
  // The view mode is tested first, so the conversion runs only in plan view; click is used only
  // after it returned 0.
  if (maGetViewMode() != kViewPlan || maScreenToWorld({x, y}, &click) != 0) {
    utMessage(MSG_WARNING, "You must be in plan view to create scatter points.");
    return;
  }
  scatterlisttype& list = scGetScatterList(kind);
  scatterrec* set = scGetActiveScatterSet(list);
  if (set && !set->visible) {
    utMessage(MSG_WARNING, "The active scatter point set must be visible to create new points.");
    return;
  }
  // Read before a set or point is created, so a set made by this click counts as having no data
  // set.
  const bool hadDataSet = set && set->points.scalars.head();
  if (!set) {
    set = kind == SCATTER_KIND_2D ? scCreateScatterSet(list, true) : scCreate3DScatterSet(list, true);
    if (!set) return;
    scSetActiveScatterSet(list, set);
  }
  const ScatterPreferences& prefs = kind == SCATTER_KIND_2D ? prefsrec().scatter2d : prefsrec().scatter3d;
  ScatterPointDefaults defaults{prefs.defaultValue, prefs.defaultZ, {}};
  // Cancel keeps the default value.
  if (prefs.confirmDefaultValue)
    defaults.confirmValue = [](double& value) {
      utAskReal(value, -1, -3.40282347e+38, 3.40282347e+38, "Enter the data set value:", "Scatter Point Data Set Value", 0, 4);
    };
  vertexrec* point = scCreateScatterPoint(*set, click, defaults);
  if (!point) return;
  // The first data set is built once the point is in, from the set's scalars, and made active; a
  // set that had one keeps its active choice here.
  if (!hadDataSet) {
    functionrec* data = vrBuildFuncFromScalars(set->points, "data", kind, set->treeItem);
    set->points.scalars.SetActive(data);
  }
  setProjectModifiedFlags(0x1, 1);
  seClearSelectedVertices(true);
  seInsertVertexIntoSelectedVertices(point, SE_NO_DRAW);
  drRequestRedraw(0);
}

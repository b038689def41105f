/*
 * Creates scatter sets, either empty for a command or filled from a vertex list or a TIN. A
 * conversion keeps a fixed order: start the set, which also makes it active, push its points, copy
 * the data sets, then finish it with its centre and the rebuild flags. scConvertVertexListToData
 * runs through all of these steps, and scConvertTinToScatterSet adds the name.
 */
#include "geom/scatter/ScatterConversions.h"

#include <algorithm>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "data/DataSetCopy.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetOwner.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexList.h"
#include "platform/MessageBoxes.h"
#include "wingui/dialogs/Questions.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSelect2DSetsTool = 34305, kSelect3DSetsTool = 35073;

// An empty text is blank too, since all_of is true for an empty range.
bool isBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

bool scAskConvertedSetName(std::string& name) {
  return ouAskString("Scatter Point Set Name", "New scatter point set name:", name, nullptr) && !isBlank(name);
}

// An empty name leaves the set with the one it got when it was created.
scatterrec* scStartConvertedSet(int kind, const std::string& name) {
  scatterlisttype& list = scGetScatterList(kind);
  scatterrec* set = kind == SCATTER_KIND_2D ? scCreateScatterSet(list, true) : scCreate3DScatterSet(list, true);
  if (!set) return nullptr;
  scSetActiveScatterSet(list, set);
  if (!name.empty()) scSetScatterSetName(set, name);
  return set;
}

bool scPushConvertedPoint(scatterrec& set, double x, double y, double z, int id) {
  vertexrec* point = nullptr;
  if (!vrAddVertex(set.points, point, false) || !point) return false;
  point->x = x, point->y = y, point->z = z;
  point->id = id;
  return true;
}

void scCopyConvertedDataSets(scatterrec& set, functionlisttype& source, int numValues, int numFlags, int sourceType,
                             bool sayScalar) {
  // Without source data sets the new set keeps the scalars it was created with; otherwise they are
  // deleted first, so that the copies replace them.
  if (!source.head()) return;
  fnDeleteFunctionList(set.points.scalars);
  EDataSetNodePool pool;
  if (!fnCopyScalarFunctionList(set.points.scalars, source, numValues, numFlags, sourceType, set.kind, set.treeItem,
                                pool.Maker())) {
    ouBeep();
    utMessage(MSG_WARNING, std::string("Error copying scalar data set(s) to new scatter point group. (Scatter point "
                                       "group created without ") +
                               (sayScalar ? "scalar data sets)" : "data sets)"));
  }
  // Copied values are the points' data, not their elevations.
  set.points.scalars.setSecondActive(nullptr);
  fnRefreshActiveFunction(false, set.kind);
}

// An empty set gets its centre at the origin instead of one computed from points.
void scFinishConvertedSet(scatterrec& set, functionrec* displayed) {
  if (set.points.head)
    scComputeScatterSetCenter(&set);
  else
    set.center = {0, 0, 0};
  // A 3D set's z is its elevation.
  if (set.kind == SCATTER_KIND_2D && scGetActiveScatterSet(scGet2DScatterList())) scAddDataSet(displayed, nullptr);
  set.rebuildLists = SCATTER_REBUILD_ALL;
}

scatterrec* scConvertVertexListToData(vertexlistrec& vertices) {
  scatterrec* set = scStartConvertedSet(SCATTER_KIND_2D, "");
  if (!set) return nullptr;
  for (const vertexrec* v = vertices.head; v; v = v->next) {
    // The vertex's z is not taken over: the points lie at 0 and the values come with the data
    // sets.
    if (!scPushConvertedPoint(*set, v->x, v->y, 0.0, v->id)) {
      utOutOfMemory("scConvertVertexListToData");
      return set;
    }
  }
  // The points are reversed before the data sets are copied, so the list has its final order by
  // then.
  vrReverseVertexList(set->points);
  scCopyConvertedDataSets(*set, vertices.scalars, vertices.count, vertices.count, OBJECT_TIN);
  scFinishConvertedSet(*set, set->points.scalars.GetActive(true));
  return set;
}

scatterrec* scConvertTinToScatterSet(tinrec* tin, bool askName) {
  if (!tin) return nullptr;
  // The TIN's name is what the question starts from, and the set's name when nothing is asked.
  std::string name = tin->name;
  if (askName && !ouAskString("Scatter Point Set Name", "New scatter point set name:", name, nullptr)) return nullptr;
  scatterrec* set = scConvertVertexListToData(tin->vertices);
  if (set) scSetScatterSetName(set, name);
  return set;
}

scatterrec* scNewScatterSet(int kind) {
  const bool is2D = kind == SCATTER_KIND_2D;
  scatterlisttype& list = scGetScatterList(kind);
  // The set tool shows the selected sets; the new one starts with none selected.
  if (tnGetCurrentTool() == (is2D ? kSelect2DSetsTool : kSelect3DSetsTool)) {
    for (scatterrec* s = list.head; s; s = s->next) s->selected = 0, s->selectFlags &= ~1;
  }
  // Called for its effect, not its result: the first set becomes active when none is. The new set
  // then takes over as the active one.
  scGetActiveScatterSet(list);
  scatterrec* set = scStartConvertedSet(kind, "");
  if (!set) return nullptr;
  drRequestRedraw(0);
  // A 3D set is done here; only a 2D one marks the project modified and switches to its module.
  if (!is2D) return set;
  setProjectModifiedFlags(0x1, 1);
  tnSetCurrentModule(MODULE_2DSCAT);
  return set;
}

scatterrec* scNewScatterSet2D() { return scNewScatterSet(SCATTER_KIND_2D); }
scatterrec* scNewScatterSet3DCommand() { return scNewScatterSet(SCATTER_KIND_3D); }

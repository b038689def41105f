#include "app/scatter/InterpolateToTin.h"

#include <new>
#include <utility>
#include <vector>

#include "app/project/ProjectState.h"
#include "base/Messages.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/interp/InterpDriver.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/items/ScatterTreeItem.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kTinModuleKind = 0;
constexpr int kMainGraphicsWindow = 0;

InterpToObjectDialog& interpToObjectDialog() {
  static InterpToObjectDialog dialog;
  return dialog;
}

scatterrec* selectedTreeSet(bool is2D) {
  std::vector<ETreeItem*> items;
  ptGetSelectedItemsOfKind(items, is2D ? TI_SCAT2D : TI_SCAT3D);
  for (ETreeItem* item : items)
    if (auto* node = dynamic_cast<ETreeItemScat*>(item)) return node->GetSet();
  return nullptr;
}

scatterrec* markedSet(const scatterlisttype& list, bool is2D) {
  scatterrec* found = nullptr;
  for (scatterrec* s = list.head; s; s = s->next) {
    if (!s->selected) continue;
    if (is2D) return s;
    found = s;
  }
  return found;
}

void addTinDataSet(tinrec& tin, const EDataSetList::ScalarSteps& steps) {
  EDataSetNodePool pool;
  if (functionrec* made = tin.vertices.scalars.NewScalarDataSet(kTinModuleKind, steps, tin.treeItem, pool.Make(false)))
    tin.vertices.scalars.SetActive(made);
}

}  // namespace

EDataSetList::ScalarSteps sciResultSteps(const std::string& name, double refTime, const sciInterpResults& results,
                                         const std::vector<std::vector<float>>& values, int extremes) {
  EDataSetList::ScalarSteps steps;
  steps.name = name;
  steps.refTime = refTime;
  steps.values = values;
  steps.times = results.times;
  steps.minima = results.min[extremes];
  steps.maxima = results.max[extremes];
  return steps;
}

void scSetInterpToObjectDialog(InterpToObjectDialog dialog) { interpToObjectDialog() = std::move(dialog); }
const InterpToObjectDialog& scGetInterpToObjectDialog() { return interpToObjectDialog(); }

scatterrec* sciGetInterpolationScatterSet(bool fromTree, bool is2D) {
  if (fromTree) return selectedTreeSet(is2D);
  scatterlisttype& list = scGetScatterList(is2D ? SCATTER_KIND_2D : SCATTER_KIND_3D);
  if (scatterrec* marked = markedSet(list, is2D)) return marked;
  return scGetActiveScatterSet(list);
}

void scInterpolateToActiveTin(bool noDialog, int scatterKind, bool fromTree) {
  const bool is2D = scatterKind == SCATTER_KIND_2D;
  EInterpOptions& options = is2D ? gInterpOptions2D() : gInterpOptions3D();
  scatterrec* set = sciGetInterpolationScatterSet(fromTree, is2D);
  if (!set) return;
  options.SetScatterSetName(set->name);
  if (functionrec* active = set->points.scalars.GetActive(true)) {
    options.SetDataSetName(active->GetName());
    options.SetTime(active->GetTime(active->GetCurrentTimestep()));
  }
  scInterpolateFromScatterToActiveTin(noDialog, tnGetActiveTin(), options, set, scatterKind);
}

void scInterpolateFromScatterToActiveTin(bool noDialog, tinrec* tin, EInterpOptions& options, scatterrec* set,
                                         int scatterKind) {
  if (!tin || !set) return;
  options.SetScatterSetName(set->name);
  functionrec* dataSet = nullptr;
  int step = 0;
  if (!scCheckSetForInterpolation(set, options, dataSet, step)) return;
  std::string name = options.GetDefaultDataSetName();
  if (!noDialog && !(interpToObjectDialog() && interpToObjectDialog()("Interpolate to TIN", options, scatterKind, name)))
    return;

  std::vector<double> targets;
  try {
    targets.reserve(3 * static_cast<size_t>(tin->vertices.count));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("scInterpolateFromScatterToActiveTin");
    return;
  }
  for (const vertexrec* v = tin->vertices.head; v; v = v->next) targets.insert(targets.end(), {v->x, v->y, v->z});

  sciInterpRequest request;
  request.targets = &targets;
  request.targetKind = kTinModuleKind;
  sciInterpResults results;
  bool abort = false;
  if (!sciInterpolateToPoints(request, options, results, abort) || abort) return;

  // The dialog may have chosen another source; the new datasets take that one's reference time.
  const functionrec* source = options.FindDataSet(options.FindScatterSet());
  const double refTime = source ? source->GetRefTime() : dataSet->GetRefTime();
  if (!results.errors.empty()) addTinDataSet(*tin, sciResultSteps(name + "_err", refTime, results, results.errors, 1));
  addTinDataSet(*tin, sciResultSteps(name, refTime, results, results.values, 0));
  if (const auto& refresh = fnGetDataSetItemServices().refreshActive) refresh(false, kTinModuleKind);
  sciFreeInterpScalarArrays(results);

  tnGetDisplayOptions().contours.SetOn(1);
  tin->rebuildFlags = TIN_REBUILD_ALL;
  setProjectModifiedFlags(0x1, 1);
  drRequestRedraw(kMainGraphicsWindow);
}

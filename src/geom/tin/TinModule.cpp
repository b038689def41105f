#include "geom/tin/TinModule.h"

#include <utility>

#include "core/project/DataPresence.h"
#include "core/project/DeleteAllData.h"
#include "core/view/DataExtents.h"
#include "data/attributes/TinChooser.h"
#include "data/tools/ElevationUpdates.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "geom/tin/EdgeHash.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDataSetOwner.h"
#include "geom/tin/VertexDataSets.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// TINs count in the data extents when shown, or always when every object is asked for.
void addTinExtents(maExtentsScan& scan) {
  for (const tinrec* tin = tnGetFirstTin(); tin; tin = tin->next) {
    if (!scan.everyObject() && !(tin->flags & TIN_VISIBLE)) continue;
    for (const vertexrec* v = tin->vertices.head; v; v = v->next) scan.add({v->x, v->y, v->z});
  }
}

// The nodes below a TIN belong to the current object only while that TIN is the active one.
bool tinModuleOwnsActiveTin(ETreeItem* owner) {
  const tinrec* active = tnGetActiveTin();
  return active && owner && active->treeItem == owner;
}

// A newly chosen dataset of the active TIN becomes its vertices' values, which its contours, colours
// and labels are drawn from: every list of the TIN is built anew from them.
bool refreshActiveTinDataSet(bool vector, int moduleKind) {
  if (moduleKind != MK_TIN) return false;
  tinrec* tin = tnGetActiveTin();
  if (!tin) return true;
  if (vector) {
    vrLoadActiveVectors(tin->vertices);
  } else {
    vrLoadActiveScalars(tin->vertices);
    tin->contours.reset();
  }
  tin->rebuildFlags = TIN_REBUILD_ALL;
  drRequestRedraw(0);
  return true;
}

}  // namespace

void tnUpdateElevationDataSets() {
  for (tinrec* tin : tnGetTins()) {
    vertexlistrec& list = tin->vertices;
    if (list.count == 0 || (list.scalars.secondActive() && !list.changed)) continue;
    vrBuildVertexElevationFunction(list, tin->treeItem);
    list.changed = false;
  }
}

void tnInstallTinModule() {
  static const bool registered = [] {
    daRegisterDeletion(DeletionStep::Tins, [](int) {
      tnDeleteAllTins();
      tnClearPointLocationHint();
      // A new project starts with no edges left over from the last boundary walk.
      egEmptyEdgeHash();
    });
    maRegisterExtentsProvider("TINs", 1, addTinExtents);
    daRegisterDataPresence([] { return !tnGetTins().empty(); });
    fnRegisterElevationUpdate(ElevationUpdateStep::Tins, tnUpdateElevationDataSets);
    ptSetCurrentObjectTest(TI_TIN, tinModuleOwnsActiveTin);
    fnAddActiveRefresh(refreshActiveTinDataSet);
    return true;
  }();
  (void)registered;
  tnInstallTinDataSetOwner();
  tnInstallTinChooser(nullptr);
}

void tnInstallTinChooser(std::function<std::optional<std::string>(const std::string& guid)> picker) {
  tnSetTinChooser({[] { return tnGetFirstTin() != nullptr; }, std::move(picker)});
}

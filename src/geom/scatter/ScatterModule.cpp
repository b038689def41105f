#include "geom/scatter/ScatterModule.h"

#include "core/project/DataPresence.h"
#include "core/project/DeleteAllData.h"
#include "core/view/DataExtents.h"
#include "data/materials/MaterialClients.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"

namespace {

// Scatter sets come after TINs, solids and the meshes and grids in the extents' order.
constexpr int kScatterExtentsRank = 6;

// A shown set counts by the points it draws: its active ones, or all while inactive points are drawn.
void addScatterExtents(maExtentsScan& scan) {
  for (const scatterlisttype* list : {&scGet2DScatterList(), &scGet3DScatterList()}) {
    const int kind = list == &scGet2DScatterList() ? SCATTER_KIND_2D : SCATTER_KIND_3D;
    const bool everyPoint = scan.everyObject() || scGetDisplayOptions(kind).inactivePoint.IsOn();
    for (const scatterrec* set = list->head; set; set = set->next) {
      if (!scan.everyObject() && !set->visible) continue;
      for (const vertexrec* v = set->points.head; v; v = v->next)
        if (everyPoint || (v->flags & VERTEX_ACTIVE)) scan.add({v->x, v->y, v->z});
    }
  }
}

// The nodes below a scatter set belong to the current object only while that set is the active one of its list.
bool scatterModuleOwnsActiveSet(ETreeItem* owner) {
  if (!owner) return false;
  const scatterrec* active =
      scGetActiveScatterSet(owner->GetKind() == TI_SCAT3D ? scGet3DScatterList() : scGet2DScatterList());
  return active && active->treeItem == owner;
}

bool pointsUseMaterial(const scatterlisttype& list, int id) {
  for (const scatterrec* set = list.head; set; set = set->next)
    for (const vertexrec* v = set->points.head; v; v = v->next)
      if (v->materialId == id) return true;
  return false;
}

}  // namespace

void scInstallScatterModule() {
  static const bool registered = [] {
    daRegisterDeletion(DeletionStep::ScatterSets, [](int) {
      scDeleteAllScatterSets(scGet2DScatterList());
      scDeleteAllScatterSets(scGet3DScatterList());
    });
    maRegisterExtentsProvider("scatter sets", kScatterExtentsRank, addScatterExtents);
    daRegisterDataPresence([] { return scGet2DScatterList().head != nullptr || scGet3DScatterList().head != nullptr; });
    ptSetCurrentObjectTest(TI_SCAT2D, scatterModuleOwnsActiveSet);
    ptSetCurrentObjectTest(TI_SCAT3D, scatterModuleOwnsActiveSet);
    // A newly chosen scalar dataset of a scatter set reaches its points; other kinds go on as before.
    fnAddActiveRefresh([](bool vector, int moduleKind) {
      if (vector || (moduleKind != SCATTER_KIND_2D && moduleKind != SCATTER_KIND_3D)) return false;
      scApplyActiveDataSets(moduleKind);
      return true;
    });
    return true;
  }();
  (void)registered;
  mlRegisterMaterialUser(ML_SCAT2D, [](int id) { return pointsUseMaterial(scGet2DScatterList(), id); });
  mlRegisterMaterialUser(ML_SCAT3D, [](int id) { return pointsUseMaterial(scGet3DScatterList(), id); });
  scInstallScatterDataSetOwners();
}

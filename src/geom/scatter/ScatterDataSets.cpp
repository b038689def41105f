#include "geom/scatter/ScatterDataSets.h"

#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/TreeKinds.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexDataSets.h"
#include "geom/tin/VertexTableRows.h"

namespace {

// The header names the active set of the kind as the owner: make this set that one while it is made.
template <typename Make>
functionrec* makeOwnedBy(scatterrec& set, Make make) {
  scatterlisttype& list = scGetScatterList(set.kind);
  scatterrec* active = list.active;
  list.active = &set;
  EDataSetNodePool pool;
  functionrec* dataset = make(pool);
  list.active = active;
  return dataset;
}

}  // namespace

functionrec* scNewScatterDataSet(scatterrec& set, const EDataSetList::ScalarSteps& steps, bool withNode) {
  functionrec* dataset = makeOwnedBy(set, [&](EDataSetNodePool& pool) {
    return withNode ? set.points.scalars.NewScalarDataSet(set.kind, steps, set.treeItem, pool.Make(false))
                    : set.points.scalars.NewScalarDataSet(set.kind, steps, nullptr, nullptr);
  });
  if (dataset) set.points.scalars.SetActive(dataset);
  return dataset;
}

functionrec* scNewScatterVectorDataSet(scatterrec& set, const VectorSteps& steps, bool withNode) {
  return makeOwnedBy(set, [&](EDataSetNodePool& pool) {
    return withNode ? fnNewFunctionToVectorList(&set.points.vectors, set.kind, steps, set.treeItem, pool.Make(true),
                                                nullptr)
                    : fnNewFunctionToVectorList(&set.points.vectors, set.kind, steps, nullptr, nullptr, nullptr);
  });
}

void scApplyActiveDataSets(int kind) {
  for (scatterrec* set = scGetScatterList(kind).head; set; set = set->next) {
    vrLoadActiveScalars(set->points);
    if (kind == SCATTER_KIND_2D) scAddDataSet(set->points.scalars.GetActive(false), set);
    set->rebuildLists = SCATTER_REBUILD_ALL;
  }
}

bool fnGetScatterDataRange(double& maximum, double& minimum, int kind) {
  scatterrec* set = kind == SCATTER_KIND_2D || kind == SCATTER_KIND_3D ? scGetActiveScatterSet(scGetScatterList(kind))
                                                                         : nullptr;
  functionrec* dataset = set ? set->points.scalars.GetActive(true) : nullptr;
  const int step = dataset ? dataset->GetCurrentTimestep() : -1;
  if (step < 0 || step >= dataset->GetNumTimesteps()) {
    maximum = 1.0;
    minimum = 0.0;
    return true;
  }
  maximum = dataset->GetTimestepMax(step);
  minimum = dataset->GetTimestepMin(step);
  return false;
}

namespace {

// The active set of one list as the dataset code sees it.
class ScatterOwner : public EDataSetOwner, public EDataSetObjectTable {
 public:
  explicit ScatterOwner(int kind) : kind_(kind) {}
  DataSetOwnerShape GetShape() const override {
    DataSetOwnerShape shape;
    if (const scatterrec* set = Active()) shape.numPoints = shape.numCells = set->points.count;
    return shape;
  }
  Guid GetGuid() const override {
    const scatterrec* set = Active();
    return set ? set->guid : Guid{};
  }
  functionlisttype& GetScalarDataSetList() override { return Active() ? Active()->points.scalars : empty_; }
  functionlisttype& GetVectorDataSetList() override { return Active() ? Active()->points.vectors : empty_; }
  bool SelectByGuid(const Guid& guid) override {
    scatterlisttype& list = scGetScatterList(kind_);
    for (scatterrec* set = list.head; set; set = set->next) {
      if (set->guid != guid) continue;
      scSetActiveScatterSet(list, set);
      return true;
    }
    return false;
  }
  Guid GuidOfId(int id) const override {
    return ptLookupObjectGuid(kind_ == SCATTER_KIND_2D ? TI_SCAT2D : TI_SCAT3D, id);
  }
  ETreeItem* GetTreeItem() const override { return Active() ? Active()->treeItem : nullptr; }

  // The points' ids stand in the "label" column; a 2D set's points list no z.
  std::vector<DataSetTableRow> GetTableRows(bool) const override {
    const scatterrec* set = Active();
    return set ? vrTableRows(set->points, kind_ != SCATTER_KIND_2D) : std::vector<DataSetTableRow>{};
  }
  std::vector<bool> CountedValues(int numValues) const override {
    const scatterrec* set = Active();
    return set ? vrCountedValues(set->points, numValues)
               : dsAllValuesCounted(numValues);
  }
  void SetValuesActive(const std::vector<unsigned char>& flags) override {
    if (const scatterrec* set = Active()) vrSetValuesActive(set->points, flags);
  }
  void ActivityChanged() override {
    if (scatterrec* set = Active()) set->rebuildLists = SCATTER_REBUILD_ALL;
  }

 private:
  scatterrec* Active() const { return scGetActiveScatterSet(scGetScatterList(kind_)); }
  int kind_;
  functionlisttype empty_;
};

}  // namespace

void scInstallScatterDataSetOwners() {
  static ScatterOwner owner2D(SCATTER_KIND_2D), owner3D(SCATTER_KIND_3D);
  fnSetDataSetOwner(OBJECT_SCAT2D, &owner2D);
  fnSetDataSetOwner(OBJECT_SCAT3D, &owner3D);
}

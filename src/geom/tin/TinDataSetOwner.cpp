#include "geom/tin/TinDataSetOwner.h"

#include "data/DataSetOwner.h"
#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/TreeKinds.h"
#include "geom/tin/Tin.h"

namespace {

class TinOwner : public EDataSetOwner {
 public:
  DataSetOwnerShape GetShape() const override {
    DataSetOwnerShape shape;
    if (const tinrec* tin = tnGetActiveTin()) shape.numPoints = shape.numCells = tin->vertices.count;
    return shape;
  }
  Guid GetGuid() const override {
    const tinrec* tin = tnGetActiveTin();
    return tin ? tin->guid : Guid{};
  }
  functionlisttype& GetScalarDataSetList() override {
    tinrec* tin = tnGetActiveTin();
    return tin ? tin->vertices.scalars : empty_;
  }
  functionlisttype& GetVectorDataSetList() override {
    tinrec* tin = tnGetActiveTin();
    return tin ? tin->vertices.vectors : empty_;
  }
  bool SelectByGuid(const Guid& guid) override {
    for (tinrec* tin = tnGetFirstTin(); tin; tin = tin->next) {
      if (tin->guid != guid) continue;
      tnSetActiveTin(tin);
      return true;
    }
    return false;
  }
  Guid GuidOfId(int id) const override { return ptLookupObjectGuid(TI_TIN, id); }
  ETreeItem* GetTreeItem() const override { return tnGetActiveTin() ? tnGetActiveTin()->treeItem : nullptr; }

 private:
  functionlisttype empty_;
};

}  // namespace

void tnInstallTinDataSetOwner() {
  static TinOwner owner;
  fnSetDataSetOwner(OBJECT_TIN, &owner);
}

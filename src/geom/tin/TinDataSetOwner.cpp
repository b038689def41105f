/*
 * Presents the TINs to the dataset code as one owner by passing each question on to the TIN active
 * at that moment. Nothing is remembered between calls, so SelectByGuid, which changes the active
 * TIN, redirects the calls after it. Without a TIN the answers are empty ones.
 */
#include "geom/tin/TinDataSetOwner.h"

#include "data/DataSetOwner.h"
#include "data/tree/ObjectGuidRegister.h"
#include "data/tree/TreeKinds.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexTableRows.h"

namespace {

class TinOwner : public EDataSetOwner, public EDataSetObjectTable {
 public:
  DataSetOwnerShape GetShape() const override {
    DataSetOwnerShape shape;
    // Points and cells are both the vertex count, so a TIN with 50 vertices reports 50 of each.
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

  std::vector<DataSetTableRow> GetTableRows(bool) const override {
    const tinrec* tin = tnGetActiveTin();
    return tin ? vrTableRows(tin->vertices, true) : std::vector<DataSetTableRow>{};
  }
  std::vector<bool> CountedValues(int numValues) const override {
    const tinrec* tin = tnGetActiveTin();
    return tin ? vrCountedValues(tin->vertices, numValues)
               : dsAllValuesCounted(numValues);
  }
  void SetValuesActive(const std::vector<unsigned char>& flags) override {
    if (const tinrec* tin = tnGetActiveTin()) vrSetValuesActive(tin->vertices, flags);
  }
  // Contours, faces and colours are drawn over the active vertices only.
  void ActivityChanged() override {
    tinrec* tin = tnGetActiveTin();
    if (!tin) return;
    tin->contours.reset();
    tin->contourLabels.reset();
    // The arrows need no reset here, because drawArrows makes them anew whenever their list is
    // compiled.
    tin->rebuildFlags = TIN_REBUILD_ALL;
  }

 private:
  // A member because the list getters return references, which must stay valid after the call.
  functionlisttype empty_;
};

}  // namespace

void tnInstallTinDataSetOwner() {
  // Static because its address is registered and must outlive this function; a repeated call
  // registers the same object.
  static TinOwner owner;
  fnSetDataSetOwner(OBJECT_TIN, &owner);
}

/*
 * Forwards the feature code's hooks to the attribute sets of the coverages, so that table rows are
 * made, copied, split and removed together with the features. Where a hook also has base
 * behaviour, the base runs first and its result is returned, and the attribute notification
 * follows. Two more callbacks rebuild or convert the tables when a coverage moves in the project
 * tree and take mesh commands out of its menu. Installing hands ownership of the hook object to
 * the feature code.
 */
#include "map/conmod/AttributeLayer.h"

#include <memory>

#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/FeatureNotifications.h"
#include "map/conmod/SimulatorServices.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/AttributeHooks.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureRecords.h"

namespace {

class fcAttributeLayer : public feAttributeHooks {
 public:
  bool InitializeCoverage(coveragerec* coverage) override {
    fcNewCoverageAtts(coverage);
    return true;
  }
  // The map is drawn again from scratch without the coverage, whose computed flows are gone.
  void FreeCoverage(coveragerec* coverage) override {
    feSetMapDisplayDirty();
    fcDeleteFlowObservationFiles();
    fcDeleteCoverageAtts(coverage);
  }
  // The hook names the source first and fcCopyCoverageAtts the target first, so the arguments
  // change places. The same holds for the point, arc and polygon copies below.
  void CopyCoverage(const coveragerec* from, coveragerec* to) override { fcCopyCoverageAtts(to, from); }
  // Empties the four feature tables and then lets the set create rows from the coverage as it is
  // now, so old cell values do not survive. A coverage without a set is left alone.
  void ResetRows(coveragerec* coverage) override {
    ECovAtts* atts = fcGetCoverageAtts(coverage);
    if (!atts) return;
    for (int kind : {FK_POINT, FK_ARC, FK_ARCGROUP, FK_POLYGON}) {
      EAttTable& table = *atts->GetTable(kind);
      // The second argument is the last row, not a count: five rows are erased as 0 to 4. The test
      // before it keeps an empty table from asking for the range 0 to -1.
      if (table.GetNumRows() > 0) table.EraseRows(0, table.GetNumRows() - 1);
    }
    atts->SyncRowsWithCoverage(coverage);
  }
  bool AddPoint(coveragerec* coverage, fnodeinforec* info, unsigned char type) override {
    // The notification below is sent whatever the base returns, and its outcome does not reach the
    // caller.
    const bool added = feAttributeHooks::AddPoint(coverage, info, type);
    fcOnPointCreated(coverage, info, type);
    return added;
  }
  void RemovePoint(fnodeinforec* info, coveragerec* coverage, unsigned char type) override {
    fcOnPointDeleted(coverage, info, type);
  }
  bool AddArc(farcrec* arc, coveragerec* coverage) override {
    const bool added = feAttributeHooks::AddArc(arc, coverage);
    fcOnArcCreated(coverage, arc);
    return added;
  }
  void RemoveArc(farcrec* arc, coveragerec* coverage) override { fcOnArcDeleted(coverage, arc); }
  bool AddPolygon(fpolyrec* polygon, coveragerec* coverage) override {
    const bool added = feAttributeHooks::AddPolygon(polygon, coverage);
    fcOnPolygonCreated(coverage, polygon);
    return added;
  }
  void RemovePolygon(fpolyrec* polygon, coveragerec* coverage) override { fcOnPolygonDeleted(coverage, polygon); }
  void AddArcGroup(farcgrouprec* group, coveragerec* coverage) override { fcOnArcGroupCreated(coverage, group); }
  void RemoveArcGroup(coveragerec* coverage, farcgrouprec* group) override { fcOnArcGroupDeleted(coverage, group); }
  void CopyPolygon(const fpolyrec* from, fpolyrec* to, coveragerec* coverage) override {
    feAttributeHooks::CopyPolygon(from, to, coverage);
    fcOnPolygonCopied(to, from);
  }
  void CopyArc(const farcrec* from, farcrec* to, coveragerec* coverage) override {
    feAttributeHooks::CopyArc(from, to, coverage);
    // The cell information hangs on the arc's props and is not part of the attribute rows, so it
    // is copied separately from the notification below.
    fcCopyCellsInfo(to->props, from->props);
    fcOnArcCopied(to, from);
  }
  void CopyPoint(const fpointrec* from, fpointrec* to, coveragerec* coverage) override {
    feAttributeHooks::CopyPoint(from, to, coverage);
    fcOnPointCopied(to, from);
  }
  void SplitArc(farcrec* arc, farcrec* piece, double fraction, coveragerec*) override {
    // The split node is read as the piece's start node, so the piece must be the part that begins
    // at the split. A null piece passes on a null node.
    fcOnArcSplit(arc, piece, piece ? piece->startNode : nullptr, fraction);
  }
  void JoinArc(farcrec* survivor, int survivorEnd, const farcrec* removed, int removedEnd, coveragerec*) override {
    fcOnArcsJoined(survivor, survivorEnd, removed, removedEnd);
  }
  void ReverseArc(farcrec* arc, coveragerec*) override { fcSwapArcNodeAttributes(arc); }
};

}  // namespace

namespace {

// The tables follow the coverage's new owner: its model's columns, or none without a model.
void followMovedCoverage(coveragerec* coverage, ETreeItem* newModel, ETreeItem* oldModel) {
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (!atts) return;
  const auto* to = dynamic_cast<const ETreeItemConMod*>(newModel);
  const auto* from = dynamic_cast<const ETreeItemConMod*>(oldModel);
  // Values can be carried over only when both owners have a model to translate between. If either
  // owner is not a conceptual model item, the tables are rebuilt instead. Two such items of which
  // one gives no model leave the tables as they are.
  if (to && from && to->GetModel() && from->GetModel())
    atts->ChangeConceptualModel(to->GetModel(), from->GetModel());
  else if (!to || !from)
    atts->RebuildTables();
}

// WASH123D coverages keep the 2D and 3D mesh commands and, when of type "1D", the 1D mesh; every
// other coverage keeps only the 1D mesh.
void removeModelMeshCommands(const coveragerec* coverage, std::vector<int>& removed) {
  // Must stay equal to CMD_MAP_TO_1D_MESH in MapConversionCommands.cpp, the id under which the
  // command is bound.
  enum { MESH_1D = 38638 };
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  // A coverage without an attribute set fails this test and is treated like one of any other
  // model.
  if (atts && atts->GetConModName() == "WASH123D") {
    std::string type;
    atts->GetCoverageType(type);
    if (type != "1D") removed.push_back(MESH_1D);
    // Returning here is what keeps the ids listed below in the menu of these coverages.
    return;
  }
  removed.insert(removed.end(), {38432, 38433, 38641, 38643, 38704});
}

}  // namespace

void fcInstallAttributeLayer() {
  feSetAttributeHooks(std::make_unique<fcAttributeLayer>());
  feSetCoverageMoveHandler(followMovedCoverage);
  feSetCoverageMenuFilter(removeModelMeshCommands);
}

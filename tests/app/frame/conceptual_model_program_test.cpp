// A MODFLOW model with two coverages and a well's curve, saved with File > Save As in the running
// program and opened again: the explorer shows the model with its coverage below it, and the well's
// attribute row names the same curve.
#include <filesystem>
#include <string>

#include <QDialog>
#include <QTreeWidgetItem>

#include "RunningProgramFixture.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "platform/process/FakeProgram.h"
#include "plots/series/XYSeries.h"

namespace {

constexpr int kConceptualModelProgramFileSaveAs = 37451;

coveragerec* coverageNamed(const std::string& name) {
  for (coveragerec* c = feCoverageList.head; c; c = c->next)
    if (c->GetName() == name) return c;
  return nullptr;
}

// Gives a result only when exactly one model stands under the map root. None, two or more, or a
// missing map root all give null, so waiting on it also checks that reopening did not duplicate
// the model.
ETreeItemConMod* onlyModel() {
  std::vector<ETreeItem*> items;
  if (ETreeItem* map = ptGetModuleRoot(MK_MAP)) ptFindItemsOfKind(map, TI_CONMOD, items);
  return items.size() == 1 ? static_cast<ETreeItemConMod*>(items[0]) : nullptr;
}

// A null node, or one the explorer has no entry for yet, gives "no entry" instead of a crash,
// which lets callers poll this while the tree is still filling.
std::string entryText(const CDlgTreeKVX* explorer, const ETreeItem* node) {
  const QTreeWidgetItem* entry = node ? explorer->EntryOf(node) : nullptr;
  return entry ? entry->text(0).toStdString() : "no entry";
}

std::string parentEntryText(const CDlgTreeKVX* explorer, const ETreeItem* node) {
  const QTreeWidgetItem* entry = node ? explorer->EntryOf(node) : nullptr;
  return entry && entry->parent() ? entry->parent()->text(0).toStdString() : "no parent";
}

class ConceptModelProgramTest : public RunningProgramFixture {};

TEST_F(ConceptModelProgramTest, ModelCoveragesAndWellCurveComeBackAfterSaveAs) {
  FakeProgramFolder dir;
  const std::string path = dir.folder() + "wells.kvj";
  start({"zelt"});
  ETreeItemConMod* item = fcNewConceptModel(ptGetMapRoot());
  ASSERT_NE(item, nullptr);
  ptRenameItem(item, "Site");
  coveragerec* wells = nullptr;
  // The parent item decides where a coverage lands: this one goes under the model, "other"
  // directly under the map root. The checks after reopening need one of each.
  feNewFeatureCoverage(&wells, &feCoverageList, true, item);
  wells->SetName("wells");
  coveragerec* other = nullptr;
  feNewFeatureCoverage(&other, &feCoverageList, true, ptGetMapRoot());
  other->SetName("other");
  ECovAtts& atts = *fcGetCoverageAtts(wells);
  atts.SetBcTypes({"Wells"});
  atts.RebuildTables();
  fpointrec* point = nullptr;
  const Point3d at{5, 5, 0};
  feNewFeaturePoint(wells, &point, 'p', &at);
  // Kept as a plain number because the point record belongs to the first run. After reopening, the
  // row is found again by this id.
  const int wellId = point->info->id;
  const int curve = xyNewSeries("wells", {0, 10}, {-50, -80}, "pumping");
  ASSERT_TRUE(atts.GetTable(FK_POINT)->SetIntValueById(wellId, "Flow rate TS", curve));
  const CDlgTreeKVX* explorer = app->frame()->explorerTree();
  ASSERT_TRUE(processUntil([&] { return entryText(explorer, wells->treeItem) == "wells"; }));
  EXPECT_EQ(parentEntryText(explorer, wells->treeItem), "Site");

  // The save dialog is accepted untouched, so the name set here must lead to the same wells.kvj
  // that path names for the second start.
  daSetProjectName(dir.folder(), "wells");
  // Without a raised flag, the wait below for all flags to be zero could succeed before anything
  // was saved.
  setProjectModifiedFlags(PM_DATA, 1);
  whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
  triggerWhenAccepted(kConceptualModelProgramFileSaveAs);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  stop();
  start({"zelt", "-f", path});
  ASSERT_TRUE(processUntil([] { return onlyModel() && coverageNamed("wells") && coverageNamed("other"); }));
  const CDlgTreeKVX* reopened = app->frame()->explorerTree();
  coveragerec* wellsBack = coverageNamed("wells");
  ASSERT_TRUE(processUntil([&] { return entryText(reopened, wellsBack->treeItem) == "wells"; }));
  EXPECT_EQ(entryText(reopened, onlyModel()), "Site");
  EXPECT_EQ(parentEntryText(reopened, wellsBack->treeItem), "Site");
  EXPECT_NE(parentEntryText(reopened, coverageNamed("other")->treeItem), "Site");
  // The cell is followed to its curve rather than compared with the earlier handle, so the check
  // holds even if the series is numbered differently after loading. Index 1 is the second point, x
  // 10 and y -80.
  int cell = -1;
  ASSERT_TRUE(fcGetCoverageAtts(wellsBack)->GetIntValue(FK_POINT, wellId, "Flow rate TS", cell));
  EXPECT_EQ(xyGetSeriesName(cell), "pumping");
  EXPECT_EQ(xyGetYValue(cell, 1), -80.0);
}

}  // namespace

// A project saved in the running program and opened again shows what was saved: the names of the 2D
// grid's datasets, the camera, and the check marks of the explorer's roots and folders.
#include <cmath>
#include <filesystem>
#include <utility>
#include <string>
#include <vector>

#include <QDialog>
#include <QTreeWidgetItem>

#include "RunningProgramFixture.h"
#include "core/view/ViewRecord.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tools/GridNodeElevation.h"
#include "geom/borehole/Borehole.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridRecord.h"
#include "geom/tin/Tin.h"
#include "platform/process/FakeProgram.h"
#include "support/Flat2DGrid.h"

namespace {

constexpr int kProjectRoundTripProgramFileSaveAs = 37451;

// The 2D grid's datasets, each by its own name and by the label of its entry in the explorer.
std::vector<std::string> gridDataSetNames(const CDlgTreeKVX* explorer) {
  std::vector<std::string> names;
  for (functionrec* d = ge2DGrid().scalarData.head(); d; d = d->next.get()) {
    names.push_back(d->GetName());
    ETreeItem* node = dynamic_cast<ETreeItem*>(d->GetTreeItem());
    QTreeWidgetItem* entry = node ? explorer->EntryOf(node) : nullptr;
    names.push_back(entry ? entry->text(0).toStdString() : "no entry");
  }
  return names;
}

ETreeItem* childNamed(const ETreeItem* parent, const std::string& name) {
  for (ETreeItem* c = ptGetFirstChildItem(parent); c; c = ptGetNextSiblingItem(c))
    if (c->GetName() == name) return c;
  return nullptr;
}

class ProjectRoundTripTest : public RunningProgramFixture {
 protected:
  EDataSetNodePool nodes;
};

TEST_F(ProjectRoundTripTest, NamesCameraAndCheckMarksComeBackAsSaved) {
  FakeProgramFolder dir;
  const std::string path = dir.folder() + "round.kvj";
  start({"zelt"});
  ASSERT_TRUE(buildFlat2DGrid(2, 2, 20.0, 20.0));
  Grid2DElevationAdapter elevation;
  ASSERT_TRUE(noBuildGridNodeElevationFunction(&elevation));
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.values = {{1, 2, 3, 4, 5, 6, 7, 8, 9}};  // a value per node of the mesh-centred grid
  ge2DGrid().scalarData.NewScalarDataSet(MK_GRID2D, steps, ge2DGrid().treeItem, nodes.Make(false));
  const std::vector<std::string> names = gridDataSetNames(app->frame()->explorerTree());
  ASSERT_EQ(names, std::vector<std::string>({"default", "default", "head", "head"}));
  for (const char* name : {"hills", "valley"}) tnNewTin(true, nullptr, name);
  ETreeItem* folder = ptNewFolder(ptGetModuleRoot(MK_TIN), false);
  folder->SetName("wells");
  ptSetItemCheck(folder, 0);
  ptSetItemCheck(ptGetModuleRoot(MK_GRID2D), 0);
  // A shown and a hidden borehole: the borehole root, above their folder without a box, is partly ticked.
  for (double x : {0.0, 50.0}) {
    boreholerec* hole = nullptr;
    ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), hole, true, nullptr, nullptr, false));
    ASSERT_TRUE(bhAddContact(hole, x, 0, 10, 1, 1, 0) && bhAddContact(hole, x, 0, 0, 2, 2, 0));
    hole->top = {x, 0, 10};
    hole->bottom = {x, 0, 0};
    if (x > 0) hole->SetVisible(false, true);
  }
  ASSERT_EQ(ptGetItemCheck(ptGetModuleRoot(MK_BOREHOLE)), 2);
  maSetViewAngles(30.0, 40.0);

  daSetProjectName(dir.folder(), "round");
  setProjectModifiedFlags(PM_DATA, 1);
  whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
  triggerWhenAccepted(kProjectRoundTripProgramFileSaveAs);
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  settledPicture();
  const viewrec saved = maGetView();
  // A project opens in a program of its own: the user starts the program with it.
  stop();
  start({"zelt", "-f", path});
  ASSERT_TRUE(processUntil([] { return ge2DGrid().exists() && tnGetTinCount() == 2; }));
  settledPicture();
  EXPECT_EQ(gridDataSetNames(app->frame()->explorerTree()), names);
  const viewrec& view = maGetView();
  // The settings store keeps some fifteen digits.
  for (auto [now, was] : {std::pair{view.bearing[kCurrentView], saved.bearing[kCurrentView]},
                          {view.dip[kCurrentView], saved.dip[kCurrentView]},
                          {view.width[kCurrentView], saved.width[kCurrentView]},
                          {view.height[kCurrentView], saved.height[kCurrentView]},
                          {view.at[kCurrentView].x, saved.at[kCurrentView].x},
                          {view.at[kCurrentView].y, saved.at[kCurrentView].y}})
    EXPECT_NEAR(now, was, 1e-9 * (1.0 + std::fabs(was)));
  EXPECT_EQ(ptGetItemCheck(ptGetModuleRoot(MK_GRID2D)), 0) << "the 2D grid root";
  EXPECT_EQ(ptGetItemCheck(ptGetModuleRoot(MK_BOREHOLE)), 2) << "the borehole root";
  EXPECT_FALSE(ge2DGrid().visible);
  ETreeItem* wells = childNamed(ptGetModuleRoot(MK_TIN), "wells");
  ASSERT_NE(wells, nullptr);
  EXPECT_EQ(ptGetItemCheck(wells), 0) << "the folder";
}

}  // namespace

// The grid files in the running program: Export... of the 3D grid root writes a GRID3D file that
// File > Open reads back into the same grid, a saved project brings the grid back, Grid -> 2D Grid
// asks for the 2D grid's elevation before showing it, and File > Open of a Surfer grid makes the 2D
// grid with its contoured dataset "Z".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/frame/RunningProgramFixture.h"
#include "app/frame/ui/CMainKVXFrame.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialList.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "display/contour/ContourList.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/matsets/MaterialSetItems.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "geom/grid/matsets/ui/CDlgMatSetInfo.h"
#include "platform/process/FakeProgram.h"

namespace {

constexpr int kGridFilesGuiCreate3DGrid = 37208, kExport = 38312, kFileOpen = 37447, kFileSaveAs = 37451, kGridTo2DGrid = 37204,
              kProperties = 37349;

void gridFilesGuiPress(QWidget* dialog, const QString& text) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
    if (button->text().remove('&') == text) {
      button->click();
      return;
    }
}

// Accepts a file dialog with the path typed into its name box, as the user does (selectFile leaves
// a name box that has the focus alone, so the dialog's default name would be taken).
void chooseFile(QWidget* modal, const std::string& path) {
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  ASSERT_NE(dialog, nullptr);
  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  name->setText(QString::fromStdString(path));
  static_cast<QDialog*>(dialog)->accept();
}

struct GridShape {
  int cells;
  std::vector<double> x, y, z;
  std::vector<int> materials;
  bool operator==(const GridShape&) const = default;
};

GridShape shapeOf(const gridrec& g) {
  GridShape s{g.NumCells(), g.edgesX, g.edgesY, g.edgesZ, {}};
  for (const gridcellrec* c : g.cells) s.materials.push_back(c->material);
  return s;
}

class GridFilesWindowTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    RunningProgramFixture::TearDown();
    daDelete3DGridData(0);
    daDelete2DGridData();
  }
  // A 10 x 10 x 1 grid made with Create Grid...; the fourth cell gets material 2.
  void createGrid() {
    ASSERT_TRUE(processUntil([this] { return command(kGridFilesGuiCreate3DGrid)->isEnabled(); }));
    whenModal([](QWidget* dialog) { gridFilesGuiPress(dialog, "OK"); });
    triggerWhenAccepted(kGridFilesGuiCreate3DGrid);
    ASSERT_TRUE(processUntil([] { return ge3DGrid().exists(); }));
    mlEnsureMaterial(2);
    ge3DGrid().cells[3]->material = 2;
    ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  }
  bool enabled(int id) {
    return processUntil([&] {
      app->frame()->actions().updateCommands();
      return command(id)->isEnabled();
    });
  }
};

TEST_F(GridFilesWindowTest, TheExportedGridOpensBackAndTheProjectKeepsTheGrid) {
  start({"zelt", "-dm", "3dgrid"});
  createGrid();
  const GridShape made = shapeOf(ge3DGrid());
  FakeProgramFolder dir;
  const std::string exported = dir.folder() + "exported.3dg";

  ExplorerTreeCtrl* tree = app->frame()->explorerTree()->Tree();
  tree->SelectByClick(app->frame()->explorerTree()->EntryOf(ptGetRootItem(SLOT_GRID3D)), Qt::NoModifier);
  ASSERT_TRUE(enabled(kExport));
  whenModal([&](QWidget* modal) { chooseFile(modal, exported); });
  triggerWhenAccepted(kExport);
  ASSERT_TRUE(
      processUntil([&] { return std::filesystem::exists(exported) && std::filesystem::file_size(exported) > 0; }));
  std::ifstream in(exported);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "GRID3D");

  // File > Open replaces the grid, after asking, by the file's: the same grid.
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  whenModal([&](QWidget* modal) {
    whenModal([](QWidget* box) { gridFilesGuiPress(box, "OK"); });
    chooseFile(modal, exported);
  });
  ge3DGrid().cells[3]->material = 1;
  triggerWhenAccepted(kFileOpen);
  ASSERT_TRUE(processUntil([] { return ge3DGrid().exists() && ge3DGrid().cells[3]->material == 2; }));
  EXPECT_TRUE(shapeOf(ge3DGrid()) == made);

  // Save As, stop, and open the project: the grid is back.
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  const std::string project = dir.folder() + "g.kvj";
  daSetProjectName(dir.folder(), "g");
  setProjectModifiedFlags(PM_DATA, 1);
  whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
  triggerWhenAccepted(kFileSaveAs);
  ASSERT_TRUE(processUntil([] { return testProjectModifiedFlags(PM_ALL) == 0; }));
  ASSERT_TRUE(std::filesystem::exists(project));
  stop();
  daDelete3DGridData(0);
  start({"zelt", "-f", project});
  ASSERT_TRUE(processUntil([] { return ge3DGrid().exists() && ge3DGrid().treeItem != nullptr; }));
  EXPECT_TRUE(shapeOf(ge3DGrid()) == made);
}

TEST_F(GridFilesWindowTest, GridTo2DGridAsksForTheElevationAndShowsThe2DGrid) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_FALSE(command(kGridTo2DGrid)->isEnabled()) << "no 3D grid yet";
  createGrid();
  ASSERT_TRUE(enabled(kGridTo2DGrid));
  std::vector<QString> texts;
  whenModal([&texts](QWidget* dialog) {
    for (QLabel* label : dialog->findChildren<QLabel*>()) texts.push_back(label->text());
    gridFilesGuiPress(dialog, "OK");
  });
  triggerWhenAccepted(kGridTo2DGrid);
  ASSERT_TRUE(processUntil([] { return ge2DGrid().exists() && ge2DGrid().treeItem != nullptr; }));
  EXPECT_NE(std::find(texts.begin(), texts.end(), QString("Input default Z value for 2D grid :")), texts.end());
  EXPECT_EQ(ge2DGrid().NumCells(), 100);
}

// A Surfer grid of 50 x 40 nodes, z = x: File > Open builds the 2D grid with "Z" under its root, and
// with the grid's contours on the dataset is contoured.
TEST_F(GridFilesWindowTest, FileOpenOfASurferGridShowsItsContouredDataSet) {
  start({"zelt"});
  FakeProgramFolder dir;
  const std::string surfer = dir.folder() + "s.grd";
  {
    std::ofstream out(surfer);
    out << "DSAA\n50 40\n0 490\n0 390\n0 490\n";
    for (int row = 0; row < 40; ++row)
      for (int column = 0; column < 50; ++column) out << column * 10 << (column % 10 == 9 ? "\n" : " ");
  }
  gd2DGridDisp.displayContours.SetOn(1);
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  whenModal([&](QWidget* modal) { chooseFile(modal, surfer); });
  triggerWhenAccepted(kFileOpen);
  ASSERT_TRUE(processUntil([] { return ge2DGrid().exists() && ge2DGrid().scalarData.GetActive(false); }));
  const gridrec& g = ge2DGrid();
  EXPECT_EQ(g.NumNodes(), 2000);
  const ETreeItem* z = ptGetFirstChildItem(g.treeItem);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(ptGetItemText(z), "Z");
  EXPECT_EQ(z, ptGetFirstChildItem(ptGetRootItem(ptGetRootIndex(MK_GRID2D)))) << "under the 2D grid's root";
  EXPECT_NE(app->frame()->explorerTree()->EntryOf(const_cast<ETreeItem*>(z)), nullptr) << "shown in the explorer";
  EXPECT_TRUE(processUntil([] {
    const contourlistrec* list = ge2DGrid().contourList.get();
    if (!list) return false;
    for (const contourvalueentry& value : list->values)
      if (!value.loops.empty()) return true;
    return false;
  })) << "no contour traced";
  gd2DGridDisp.displayContours.SetOn(0);
}

// Properties... of a material set's menu shows the set's table: ids 1 and 2 with 99 and 1 cells.
TEST_F(GridFilesWindowTest, PropertiesOfAMaterialSetShowsItsTable) {
  start({"zelt", "-dm", "3dgrid"});
  createGrid();
  mlEnsureActiveMaterialSet();
  ETreeItem* set = ptGetActiveMaterialSetItem();
  ASSERT_NE(set, nullptr);
  ExplorerTreeCtrl* tree = app->frame()->explorerTree()->Tree();
  tree->SelectByClick(app->frame()->explorerTree()->EntryOf(set), Qt::NoModifier);
  ASSERT_TRUE(enabled(kProperties));
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  QString title, tableTitle;
  QStringList tableLabels;
  std::vector<std::string> counts;
  whenModal([&](QWidget* modal) {
    title = modal->windowTitle();
    if (auto* info = dynamic_cast<CDlgMatSetInfo*>(modal))
      for (int row = 0; row < info->Table()->rowCount(); ++row)
        counts.push_back(info->Table()->item(row, 1)->text().toStdString() + ":" +
                         info->Table()->item(row, 2)->text().toStdString());
    // Edit Materials... opens the cell table in the dataset value editor's form.
    whenModal([&](QWidget* table) {
      tableTitle = table->windowTitle();
      for (const QLabel* label : table->findChildren<QLabel*>()) tableLabels << label->text();
      gridFilesGuiPress(table, "Cancel");
    });
    gridFilesGuiPress(modal, "Edit Materials...");
    gridFilesGuiPress(modal, "Cancel");
  });
  triggerWhenAccepted(kProperties);
  ASSERT_TRUE(processUntil([&title] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "Material Set Info");
  EXPECT_EQ(counts, (std::vector<std::string>{"1:99", "2:1"}));
  EXPECT_EQ(tableTitle, "Edit Data Set Values");
  for (const char* text : {"Object:", "Materials", "Data set:", "default", "Time step:"})
    EXPECT_TRUE(tableLabels.contains(text)) << text << " in " << tableLabels.join('|').toStdString();
}

// An id changed in the cell table and accepted becomes the set's own and shows in the counts; the
// project counts as changed even when the information is then cancelled.
TEST_F(GridFilesWindowTest, AnIdEditedInTheCellTableIsCountedAndKept) {
  start({"zelt", "-dm", "3dgrid"});
  createGrid();
  mlEnsureActiveMaterialSet();
  auto* set = dynamic_cast<ETreeItemMatSet*>(ptGetActiveMaterialSetItem());
  ASSERT_NE(set, nullptr);
  ExplorerTreeCtrl* tree = app->frame()->explorerTree()->Tree();
  tree->SelectByClick(app->frame()->explorerTree()->EntryOf(set), Qt::NoModifier);
  ASSERT_TRUE(enabled(kProperties));
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  setProjectModifiedFlags(PM_ALL, 0);
  std::vector<std::string> counts;
  bool shown = false;
  whenModal([&](QWidget* modal) {
    auto* info = dynamic_cast<CDlgMatSetInfo*>(modal);
    ASSERT_NE(info, nullptr);
    whenModal([](QWidget* table) {
      auto* cells = table->findChild<QTableWidget*>();
      ASSERT_NE(cells, nullptr);
      ASSERT_EQ(cells->horizontalHeaderItem(4)->text(), "Mat. ID");
      cells->item(0, 4)->setText("5");
      gridFilesGuiPress(table, "OK");
    });
    gridFilesGuiPress(modal, "Edit Materials...");
    for (int row = 0; row < info->Table()->rowCount(); ++row)
      counts.push_back(info->Table()->item(row, 1)->text().toStdString() + ":" +
                       info->Table()->item(row, 2)->text().toStdString());
    shown = true;
    gridFilesGuiPress(modal, "Cancel");
  });
  triggerWhenAccepted(kProperties);
  ASSERT_TRUE(processUntil([&shown] { return shown && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(counts, (std::vector<std::string>{"1:98", "2:1", "5:1"}));
  const std::vector<int> ids = mlGetMaterialSetIds(*set->GetDataSet());
  ASSERT_EQ(ids.size(), 100u);
  EXPECT_EQ(ids[0], 5) << "the first row is the first cell of the first layer";
  EXPECT_EQ(ids[3], 2);
  EXPECT_TRUE(testProjectModifiedFlags(1));
}

}  // namespace

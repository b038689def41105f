// The attribute table of a raster layer in the running program: "Attribute Table..." of the raster's
// item in the explorer opens "Attributes", which grows with its window, sorts by a header's column and
// copies selected rows; a raster whose band has no table opens no window.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "RunningProgramFixture.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "gis/arc/RasterFiles.h"
#include "gis/arc/ui/CDlgRasterGISTable.h"
#include "gis/map/GdalSource.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/RasterLayer.h"
#include "gis/shapefile/OgrFiles.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "wingui/dialogs/FileNames.h"

namespace {

enum { kEnableArcObjects = 40432, kAddData = 37864 };

// The data browser's answer: the one file.
class OneFileAsker : public FileNameAsker {
 public:
  explicit OneFileAsker(std::string path) : m_path(std::move(path)) {}
  // Splits at the last slash and leaves it on the folder: "/tmp/a/classes.tif" gives "/tmp/a/" and
  // "classes.tif". Without a slash, rfind's npos plus 1 wraps to 0, so the folder is empty and the
  // name is the whole path. Returning true stands for a user who accepted the dialog.
  bool askFileNames(const FileNameRequest&, std::string& folder, std::vector<std::string>& names) override {
    folder = m_path.substr(0, m_path.rfind('/') + 1);
    names = {m_path.substr(m_path.rfind('/') + 1)};
    return true;
  }

 private:
  std::string m_path;
};

// Finds the window among the application's top-level widgets, as no test gets a pointer from the
// command. Hidden ones are passed over, because a closed window can stay in that list until it is
// deleted. Null means none is open yet, which lets processUntil poll this function.
CDlgRasterGISTable* openTable() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* table = dynamic_cast<CDlgRasterGISTable*>(window); table && table->isVisible()) return table;
  return nullptr;
}

// The texts of one column from top to bottom. Row 0 holds the column headers and is left out.
std::vector<std::string> column(CSpreadSheetZELT* sheet, int c) {
  std::vector<std::string> texts;
  for (int r = 1; r < sheet->GetRowCount(); ++r) texts.push_back(sheet->GetItemText(r, c));
  return texts;
}

class RasterTableProgramTest : public RunningProgramFixture {
 protected:
  // Table windows are closed while the program still runs, and the asker is unset before its
  // owner, a member of this fixture, is destroyed. The GIS module is reset last, after the base
  // fixture's own TearDown.
  void TearDown() override {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (dynamic_cast<CDlgRasterGISTable*>(window)) window->close();
    setFileNameAsker(nullptr);
    RunningProgramFixture::TearDown();
    aoResetGisModule();
  }
  // Starts the program and adds the raster to the GIS map through the menu commands; its item.
  ETreeItem* startWithRaster(const std::string& path) {
    startAndShowGraphics();
    runInModule(MODULE_GIS, kEnableArcObjects);
    // The start is awaited because the Add Data command below needs the GIS module running.
    EXPECT_TRUE(processUntil([] { return aoStarted(false); }));
    asker = std::make_unique<OneFileAsker>(path);
    // Installed before the command is sent, since the command asks for its file names through it.
    setFileNameAsker(asker.get());
    runInModule(MODULE_GIS, kAddData);
    ETreeItem* item = nullptr;
    // The layer's item appears in the tree some time after the command. If the wait runs out, the
    // item may be null or of another kind; the failure is then recorded here and callers assert
    // against null.
    EXPECT_TRUE(processUntil([&item] {
      ETreeItem* root = ptGetModuleRoot(MK_GIS);
      item = root ? ptGetFirstChildItem(root) : nullptr;
      return item && item->GetKind() == TI_GISRASTER;
    }));
    return item;
  }
  // A right click on the cell; the menu that comes up offers its actions and runs the one named.
  // Without a name no menu is expected.
  QStringList rightClick(CSpreadSheetZELT* sheet, int row, int col, const QString& choose) {
    QStringList offered;
    // Armed before the event is sent, because the handler has to run while sendEvent is still
    // under way: it fills the local list by reference, and that list is returned right afterwards.
    if (!choose.isEmpty()) whenPopup([&offered, choose](QWidget* popup) {
      auto* menu = qobject_cast<QMenu*>(popup);
      ASSERT_NE(menu, nullptr);
      for (QAction* action : menu->actions()) offered << action->text();
      for (QAction* action : menu->actions())
        if (action->text() == choose) menu->setActiveAction(action);
      // Return triggers the action made active just above, as a choice made from the keyboard
      // would.
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(menu, &enter);
    });
    // visualRect answers in viewport coordinates, so the event goes to the viewport and not to the
    // sheet, with the same point mapped to the screen for placing the menu.
    const QPoint at = sheet->visualRect(sheet->model()->index(row, col)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, sheet->viewport()->mapToGlobal(at));
    QApplication::sendEvent(sheet->viewport(), &event);
    return offered;
  }

  ShapefileFolder files;
  // setFileNameAsker receives a bare pointer, so the fixture keeps the object alive until TearDown
  // has unset it.
  std::unique_ptr<OneFileAsker> asker;
};

TEST_F(RasterTableProgramTest, AttributeTableOfARasterItemShowsGrowsAndCopies) {
  ASSERT_TRUE(writeFiveClassRaster(files.file("classes.tif")));
  ETreeItem* item = startWithRaster(files.file("classes.tif"));
  ASSERT_NE(item, nullptr);
  chooseFromMenu(item, "Attribute Table...");
  CDlgRasterGISTable* table = nullptr;
  ASSERT_TRUE(processUntil([&table] { return (table = openTable()) != nullptr; }));
  EXPECT_EQ(table->windowTitle(), "Attributes");
  EXPECT_FALSE(table->isModal());
  EXPECT_EQ(table->findChild<QLabel*>("status")->text(), "5 records.");
  CSpreadSheetZELT* sheet = table->Sheet();
  // One header row and five records; one column of record numbers and the three of the table.
  ASSERT_EQ(sheet->GetRowCount(), 6);
  ASSERT_EQ(sheet->GetColumnCount(), 4);
  EXPECT_EQ((std::vector<std::string>{sheet->GetItemText(0, 1), sheet->GetItemText(0, 2), sheet->GetItemText(0, 3)}),
            (std::vector<std::string>{"VALUE", "COUNT", "NAME"}));
  EXPECT_EQ(column(sheet, 0), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(column(sheet, 3), (std::vector<std::string>{"clay", "silt", "sand", "gravel", "rock"}));

  const QSize first = table->size(), grid = sheet->size();
  // The grid has to take up the whole change, 120 by 90, so nothing else in the window may grow.
  // Layout follows through events, which is why the sizes are awaited.
  table->resize(first + QSize(120, 90));
  EXPECT_TRUE(processUntil([&] { return sheet->size() == grid + QSize(120, 90); }))
      << sheet->width() << "x" << sheet->height();
  table->resize(first - QSize(100, 100));
  EXPECT_TRUE(processUntil([&] { return table->size() == first; })) << "never below its first size";
  EXPECT_EQ(sheet->size(), grid);

  sheet->clearSelection();
  // Rows 2 and 3 are the second and third records, and columns 1 to 3 leave out the record number.
  // The copy therefore has two lines, with tabs between cells and no line break at the end.
  sheet->selectionModel()->select(QItemSelection(sheet->model()->index(2, 1), sheet->model()->index(3, 3)),
                                  QItemSelectionModel::Select);
  // Emptied first, so that the wait below can end only on text the copy has put there.
  QApplication::clipboard()->clear();
  EXPECT_EQ(rightClick(sheet, 2, 2, "&Copy"), QStringList{"&Copy"});
  EXPECT_TRUE(processUntil([] { return !QApplication::clipboard()->text().isEmpty(); }));
  EXPECT_EQ(QApplication::clipboard()->text(), "1\t3\tsilt\n2\t2\tsand");

  // A QPointer turns null when its object is destroyed, whereas the plain pointer would dangle and
  // could not show that the window was freed.
  QPointer<CDlgRasterGISTable> closing(table);
  for (QPushButton* button : table->findChildren<QPushButton*>())
    if (button->text() == "OK") button->click();
  EXPECT_TRUE(processUntil([&closing] { return closing.isNull(); })) << "OK closes and frees the window";
}

TEST_F(RasterTableProgramTest, AHeaderRightClickSortsByItsColumn) {
  ASSERT_TRUE(writeFiveClassRaster(files.file("classes.tif")));
  ETreeItem* item = startWithRaster(files.file("classes.tif"));
  ASSERT_NE(item, nullptr);
  chooseFromMenu(item, "Attribute Table...");
  CDlgRasterGISTable* table = nullptr;
  ASSERT_TRUE(processUntil([&table] { return (table = openTable()) != nullptr; }));
  CSpreadSheetZELT* sheet = table->Sheet();
  sheet->clearSelection();
  rightClick(sheet, 2, 3, "");
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a data cell with nothing selected";
  struct Case {
    QString choice;
    std::vector<std::string> names, values;  // whole rows move
  };
  // Column 1 shows that rows move as a whole: "gravel" came with the value 3, so 3 stands second
  // when ascending and fourth when descending. The second case starts from the order the first one
  // left.
  const Case cases[] = {{"Sort &Ascending", {"clay", "gravel", "rock", "sand", "silt"}, {"0", "3", "4", "2", "1"}},
                        {"Sort &Descending", {"silt", "sand", "rock", "gravel", "clay"}, {"1", "2", "4", "3", "0"}}};
  for (const Case& c : cases) {
    EXPECT_EQ(rightClick(sheet, 0, 3, c.choice), (QStringList{"Sort &Ascending", "Sort &Descending"}));
    EXPECT_EQ(column(sheet, 3), c.names) << c.choice.toStdString();
    EXPECT_EQ(column(sheet, 1), c.values) << c.choice.toStdString();
  }
}

TEST_F(RasterTableProgramTest, AnEmptyTableShowsItsHeaderAndABandWithoutOneNoWindow) {
  ASSERT_TRUE(writeRasterWithTable(files.file("empty.tif"),
                                   {{"VALUE", GFT_Integer}, {"AREA", GFT_Real}, {"NAME", GFT_String}}, {}));
  ASSERT_TRUE(writeRasterWithTable(files.file("plain.tif"), {}, {}, false));
  start({"zelt"});
  // The raster without a table goes first, while no table window is open, so a null result can be
  // put down to this call. The windows are opened directly here, without the explorer's menu, and
  // are looked for without waiting.
  aoShowRasterTableWindow(std::make_shared<aoRasterLayer>(aoGdalSource::Open(files.file("plain.tif"))));
  EXPECT_EQ(openTable(), nullptr);
  aoShowRasterTableWindow(std::make_shared<aoRasterLayer>(aoGdalSource::Open(files.file("empty.tif"))));
  CDlgRasterGISTable* table = openTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Sheet()->GetColumnCount(), 4);
  EXPECT_EQ(table->Sheet()->GetRowCount(), 1);
  EXPECT_EQ(table->findChild<QLabel*>("status")->text(), "0 records.");
}

}  // namespace

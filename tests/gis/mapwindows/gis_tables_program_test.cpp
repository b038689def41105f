// The GIS map's tables and Select By Location in the running program, on five unit squares in a row
// written by GDAL: Selection > Select By Location... selects the squares a zone meets and draws them
// in the selection colour; the layer's Attribute Table... marks their rows, sorts, copies and selects
// features by row numbers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "RunningProgramFixture.h"
#include "core/commands/CommandRouter.h"
#include "core/drawing/ShapeDrawingSettings.h"
#include "core/view/ViewTransform.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "gis/map/FeatureLayer.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/MapLayerItems.h"
#include "gis/map/OgrVectorFiles.h"
#include "gis/map/SelectionEnvironment.h"
#include "gis/map/ui/CDialogArcGISTable.h"
#include "gis/map/ui/CDlgArcGISQueryLocation.h"
#include "gis/shapefile/OgrFiles.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "wingui/dialogs/FileNames.h"

namespace {

// The same numbers reach the program by several routes: runInModule, the explorer item's context
// menu, triggerWhenAccepted and cmRunCommand. The select tool's id also serves as the tool number
// that tnGetCurrentTool reports.
enum {
  kGisTablesProgramEnableArcObjects = 40432, kGisTablesProgramAddData = 37864, kSelectByLocation = 40307, kAttributeTable = 40374,
  kSelectFeaturesTool = 40332, kSelectAll = 37358, kJoinTable = 40413, kGisTablesProgramLayerProperties = 40375,
};

// Stands in for the file dialog: it answers each request with the one path it was built with,
// ignores what the request asks for, and returns true as if the user had confirmed.
class GisTablesProgramOneFileAsker : public FileNameAsker {
 public:
  explicit GisTablesProgramOneFileAsker(std::string path) : m_path(std::move(path)) {}
  bool askFileNames(const FileNameRequest&, std::string& folder, std::vector<std::string>& names) override {
    // The cut falls after the last slash, so "/tmp/a/squares.gpkg" gives the folder "/tmp/a/" and
    // the name "squares.gpkg". With no slash, rfind returns npos, adding 1 wraps to 0, and the
    // folder is empty while the name is the whole path.
    folder = m_path.substr(0, m_path.rfind('/') + 1);
    names = {m_path.substr(m_path.rfind('/') + 1)};
    return true;
  }

 private:
  std::string m_path;
};

class GisTablesProgramTest : public RunningProgramFixture {
 protected:
  // The asker is unregistered first, because the program holds a bare pointer to an object this
  // fixture owns. The GIS module is reset last; startWithSquares waits for exactly two layers, so
  // layers left from an earlier test would spoil its count.
  void TearDown() override {
    setFileNameAsker(nullptr);
    RunningProgramFixture::TearDown();
    aoResetGisModule();
  }
  // The squares (ID 9, 10, 3, 4, 5) and a zone over squares 2 and 3 in one GeoPackage, added through
  // the menu commands; the squares drawn blue, selected features red.
  void startWithSquares() {
    std::vector<OgrFeature> squares = fourSquares();
    squares.push_back({"POLYGON ((4 0,5 0,5 1,4 1,4 0))", {}});
    // The ids are in neither numeric nor text order, so a sort has to move rows. They also
    // separate the two kinds of sort: as text "10" comes before "3", as numbers it comes last.
    const char* ids[] = {"9", "10", "3", "4", "5"};
    for (int i = 0; i < 5; ++i) squares[static_cast<std::size_t>(i)].values = {ids[i]};
    const std::string path = files.file("squares.gpkg");
    // The zone runs from x 1.4 to 2.6 and so crosses the edge at x = 2: it overlaps the squares 1
    // to 2 and 2 to 3 and stays 0.4 clear of the squares on either side.
    ASSERT_TRUE(writeOgrLayer(path, "GPKG", "zone", wkbPolygon, {},
                              {{"POLYGON ((1.4 0.4,2.6 0.4,2.6 0.6,1.4 0.6,1.4 0.4))", {}}}));
    ASSERT_TRUE(writeOgrLayer(path, "GPKG", "squares", wkbPolygon, {{"ID", OFTInteger}}, squares));
    startAndShowGraphics();
    // The colours keep red in the low byte, so 0xFF0000 is blue and 0x0000FF is red. Unselected
    // squares must have no red in them, or countRed could not tell the selection apart.
    xsSetShapePolygonColor(0xFF0000);
    aoSelectionEnvironmentInstance().defaultColour = 0x0000FF;
    runInModule(MODULE_GIS, kGisTablesProgramEnableArcObjects);
    // Starting takes effect through the event loop, so the data is added only once aoStarted
    // reports true.
    ASSERT_TRUE(processUntil([] { return aoStarted(false); }));
    // The asker has to be registered before Add Data runs, since that command asks for the file
    // name.
    asker = std::make_unique<GisTablesProgramOneFileAsker>(path);
    setFileNameAsker(asker.get());
    runInModule(MODULE_GIS, kGisTablesProgramAddData);
    // The map pointer is tested first because there may be no map yet. Two layers are expected
    // from the one file: the zone and the squares.
    ASSERT_TRUE(processUntil([] { return aoGetGisMap() && aoGetGisMap()->GetLayerCount() == 2; }));
  }
  // Checks nothing, so it may be called only after startWithSquares has seen both layers. It
  // relies on the squares being layer 0, although they are written to the file after the zone.
  aoFeatureLayer& squares() { return *aoAsFeatureLayer(aoGetGisMap()->GetLayer(0).get()); }
  // Counts nearly pure red pixels. The limits leave room for slight blending at edges, while white
  // fails on green and blue, and the squares' blue fails on red.
  static int countRed(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 60 && qBlue(image.pixel(x, y)) < 60) ++n;
    return n;
  }
  // Selects the squares' item in the explorer and runs the command of its menu.
  void runOnSquaresItem(int id) {
    CDlgTreeKVX* explorer = app->frame()->explorerTree();
    ETreeItem* item = nullptr;
    // The item is found by the layer it refers to, not by its text or position, so the search
    // still works after the layer is renamed.
    for (ETreeItem* child = ptGetFirstChildItem(ptGetModuleRoot(MK_GIS)); child; child = ptGetNextSiblingItem(child))
      if (aoFindLayerRef(child) && aoFindLayerRef(child)->layer == aoGetGisMap()->GetLayer(0)) item = child;
    ASSERT_NE(item, nullptr);
    // The explorer's entry for a tree item can appear later than the item itself, and a command is
    // run only while the frame accepts one, so both are awaited.
    ASSERT_TRUE(processUntil([&] { return explorer->EntryOf(item) != nullptr && FrameAcceptsCommands(); }));
    explorer->Tree()->SelectByClick(explorer->EntryOf(item), Qt::NoModifier);
    ptRunContextCommand(ptPrepareContextMenu(item, 0, 0), id);
  }
  // A selected row contributes one index per selected cell; the set folds them into one number.
  // Row 0 is the header, so data rows count from 1.
  static std::set<int> selectedRows(CSpreadSheetZELT* sheet) {
    std::set<int> rows;
    for (const QModelIndex& cell : sheet->selectionModel()->selectedIndexes()) rows.insert(cell.row());
    return rows;
  }

  ShapefileFolder files;
  // Keeps the registered asker alive, as setFileNameAsker is given only the bare pointer.
  std::unique_ptr<GisTablesProgramOneFileAsker> asker;
};

TEST_F(GisTablesProgramTest, SelectByLocationDrawsTheSelectionAndTheTableMarksItsRows) {
  startWithSquares();
  // With no red before the selection, any red found later must come from it.
  EXPECT_EQ(countRed(settledPicture()), 0);
  bool applied = false;
  // The handler is set before the command that opens the dialog. A failed ASSERT inside it leaves
  // only the lambda, so applied stays false and the wait below fails too.
  whenModal([&](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgArcGISQueryLocation*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Select By Location");
    QStringList labels;
    for (QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains("I want to:"));
    EXPECT_EQ(dialog->MethodCombo()->currentText(), "select features from");
    EXPECT_EQ(dialog->RelationCombo()->currentText(), "intersect");
    ASSERT_EQ(dialog->TargetList()->count(), 2);
    EXPECT_EQ(dialog->TargetList()->item(0)->text(), "squares");
    dialog->TargetList()->item(0)->setCheckState(Qt::Checked);
    dialog->SourceCombo()->setCurrentText("zone");
    EXPECT_EQ(dialog->SourceNameLabel()->text(), "zone");
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "Apply") button->click();
    applied = true;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "Close") button->click();
  });
  runInModule(MODULE_GIS, kSelectByLocation);
  // The flag is set while the dialog is still open, so the wait also requires that no modal window
  // is left.
  ASSERT_TRUE(processUntil([&] { return applied && QApplication::activeModalWidget() == nullptr; }));
  // These are feature ids counted from 1, not values of the ID field: the second and third squares
  // carry ID 10 and 3.
  EXPECT_EQ(squares().GetSelection(), (std::set<long long>{2, 3}));
  EXPECT_TRUE(processUntil([this] { return countRed(app->frame()->graphicsWindow()->graphics().grabPicture()) > 0; }))
      << "the selected squares in the selection colour";

  runOnSquaresItem(kAttributeTable);
  CDialogArcGISTable* table = nullptr;
  // Each cast overwrites table, with null for windows of another type, so the pointer is
  // meaningful only when the wait succeeds.
  ASSERT_TRUE(processUntil([&table] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if ((table = dynamic_cast<CDialogArcGISTable*>(window)) && window->isVisible()) return true;
    return false;
  }));
  CSpreadSheetZELT* sheet = table->Sheet();
  EXPECT_EQ(table->windowTitle(), "Attributes");
  // One header row and five features. The columns are the row number, the object id, Shape and ID.
  EXPECT_EQ(sheet->GetRowCount(), 6);
  EXPECT_EQ(sheet->GetColumnCount(), 4);
  EXPECT_EQ(table->findChild<QLabel*>("status")->text(), "5 records.");
  EXPECT_EQ(sheet->GetItemText(0, 2), "Shape");
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(sheet->GetItemText(row, 2), "Polygon") << row;
  EXPECT_EQ(selectedRows(sheet), (std::set<int>{2, 3})) << "the map's selection";
  // The columns fill the grid; a wider window widens the last one.
  const auto columnsWidth = [sheet] {
    int width = 0;
    for (int c = 0; c < sheet->GetColumnCount(); ++c) width += sheet->columnWidth(c);
    return width;
  };
  EXPECT_GE(columnsWidth(), sheet->viewport()->width());
  table->resize(table->width() + 200, table->height());
  EXPECT_TRUE(processUntil([&] { return columnsWidth() >= sheet->viewport()->width(); }));
  // Rules out a collapsed viewport, for which the width comparisons above would pass without
  // proving anything.
  EXPECT_GT(sheet->viewport()->width(), 200);

  // Opening it again only brings it forward.
  runOnSquaresItem(kAttributeTable);
  processUntil([] { return FrameAcceptsCommands(); });
  int tables = 0;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (dynamic_cast<CDialogArcGISTable*>(window)) ++tables;
  EXPECT_EQ(tables, 1);

  // Clicks on the row numbers of rows 2 and 4 select exactly those features.
  sheet->clearSelection();
  // The plain click on row 2 starts a new selection and the Ctrl click on row 4 adds to it.
  for (int row : {2, 4}) {
    const QPoint at = sheet->visualRect(sheet->model()->index(row, 0)).center();
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, row == 2 ? Qt::NoModifier : Qt::ControlModifier, at);
  }
  EXPECT_EQ(squares().GetSelection(), (std::set<long long>{2, 4}));
  // An object id cell that holds no integer selects nothing.
  sheet->StoreItemText(5, 1, "5a");
  // Rows 2 and 4 were selected before, so an empty result shows that the click replaced the
  // selection and that "5a" was not read as 5.
  QTest::mouseClick(sheet->viewport(), Qt::LeftButton, Qt::NoModifier,
                    sheet->visualRect(sheet->model()->index(5, 0)).center());
  EXPECT_TRUE(squares().GetSelection().empty());
  sheet->StoreItemText(5, 1, "5");

  // A right click on a data cell: no menu with nothing selected, "&Copy" with a selection; on the
  // header the sort, which keeps each row's object id beside its values and sorts as text.
  const auto rightClick = [sheet](int row, int column) {
    const QPoint at = sheet->visualRect(sheet->model()->index(row, column)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, sheet->viewport()->mapToGlobal(at));
    QApplication::sendEvent(sheet->viewport(), &event);
  };
  QStringList offered;
  // Builds a popup handler that records the menu's texts and then activates one entry with Return.
  // The entry is captured by value because the handler runs after choose has returned.
  const auto choose = [&offered](int entry) {
    return [&offered, entry](QWidget* popup) {
      auto* menu = qobject_cast<QMenu*>(popup);
      ASSERT_NE(menu, nullptr);
      offered.clear();
      for (QAction* action : menu->actions()) offered << action->text();
      menu->setActiveAction(menu->actions().at(entry));
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(menu, &enter);
    };
  };
  sheet->clearSelection();
  rightClick(3, 3);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  sheet->selectionModel()->select(sheet->model()->index(3, 3), QItemSelectionModel::Select);
  whenPopup(choose(0));
  rightClick(3, 3);
  EXPECT_EQ(offered, (QStringList{"&Copy"}));
  QString identified;
  // Identify opens a modal dialog, so its handler must be waiting before the menu entry is chosen;
  // it notes the title and closes the dialog.
  whenModal([&identified](QWidget* dialog) {
    identified = dialog->windowTitle();
    dialog->close();
  });
  whenPopup(choose(0));
  rightClick(2, 0);
  EXPECT_EQ(offered, (QStringList{"&Identify"}));
  EXPECT_TRUE(processUntil([&identified] { return !identified.isEmpty(); }));
  EXPECT_EQ(identified, "Identify Results");
  whenPopup(choose(0));
  rightClick(0, 3);
  EXPECT_EQ(offered, (QStringList{"Sort &Ascending", "Sort &Descending"}));
  std::vector<std::pair<std::string, std::string>> sorted;
  for (int row = 1; row <= 5; ++row) sorted.emplace_back(sheet->GetItemText(row, 1), sheet->GetItemText(row, 3));
  // Text order is 10, 3, 4, 5, 9. Object id 1 moves to the end with its value 9, so clicks on
  // sorted rows still find the right feature.
  EXPECT_EQ(sorted, (std::vector<std::pair<std::string, std::string>>{
                        {"2", "10"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"1", "9"}}));
  table->close();

  // Under the select tool a click picks the square under it, and Select All takes everything shown.
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  triggerWhenAccepted(kSelectFeaturesTool);
  ASSERT_TRUE(processUntil([] { return tnGetCurrentTool() == kSelectFeaturesTool; }));
  // The centre of the fourth square, which spans x 3 to 4, so the click must give feature id 4.
  const IntPoint2d at = maWorldToScreenRounded({3.5, 0.5, 0});
  postMouse(graphics, QEvent::MouseMove, {at.x, at.y}, Qt::NoButton);
  postMouse(graphics, QEvent::MouseButtonPress, {at.x, at.y}, Qt::LeftButton);
  postMouse(graphics, QEvent::MouseButtonRelease, {at.x, at.y}, Qt::LeftButton);
  EXPECT_TRUE(processUntil([this] { return squares().GetSelection() == std::set<long long>{4}; }));
  // The Edit menu's item waits for its state record: its handler is run as the frame runs it.
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  EXPECT_TRUE(cmRunCommand(kSelectAll));
  EXPECT_TRUE(processUntil([] { return aoGetGisMap()->GetSelectionCount() == 6; })) << "five squares and the zone";
}

// Join Table To Layer... through the layer item's menu: the table chosen in the file dialog, the two
// fields in the questions; the layer's table then shows the joined fields. Properties... renames the
// item and its check box follows the layer's visibility.
TEST_F(GisTablesProgramTest, TheLayerMenuJoinsATableAndEditsTheProperties) {
  startWithSquares();
  // A table without geometry whose single record has ID 10, so it matches just the second square.
  ASSERT_TRUE(writeOgrLayer(files.file("codes.dbf"), "ESRI Shapefile", "codes", wkbNone,
                            {{"ID", OFTInteger}, {"LABEL", OFTString}}, {{"", {"10", "ten"}}}));
  // The assignment destroys the first asker while it is still registered, so the new one is
  // registered before anything can ask for a file.
  asker = std::make_unique<GisTablesProgramOneFileAsker>(files.file("codes.dbf"));
  setFileNameAsker(asker.get());
  QStringList prompts;
  const auto chooseId = [&prompts](QWidget* dialog) {
    prompts << dialog->windowTitle();
    auto* choices = dialog->findChild<QComboBox*>();
    ASSERT_NE(choices, nullptr);
    choices->setCurrentText("ID");
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "OK") button->click();
  };
  // The second question opens once the first is accepted, so its handler is queued before chooseId
  // presses OK in the first.
  whenModal([&](QWidget* dialog) {
    whenModal(chooseId);
    chooseId(dialog);
  });
  runOnSquaresItem(kJoinTable);
  ASSERT_TRUE(processUntil([this] { return squares().GetJoin() != nullptr; }));
  EXPECT_EQ(prompts, (QStringList{"Join", "Join"}));
  runOnSquaresItem(kAttributeTable);
  CDialogArcGISTable* table = nullptr;
  ASSERT_TRUE(processUntil([&table] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if ((table = dynamic_cast<CDialogArcGISTable*>(window)) && window->isVisible()) return true;
    return false;
  }));
  CSpreadSheetZELT* sheet = table->Sheet();
  // The four columns of the plain table plus ID and LABEL from codes; with a join the field names
  // are qualified by their table.
  ASSERT_EQ(sheet->GetColumnCount(), 6);
  EXPECT_EQ(sheet->GetItemText(0, 2), "squares.Shape");
  EXPECT_EQ(sheet->GetItemText(1, 2), "Polygon") << "the qualified geometry field still shows the shape";
  EXPECT_EQ(sheet->GetItemText(0, 5), "codes.LABEL");
  // Row 2 is the square with ID 10, the one the joined record matches.
  EXPECT_EQ(sheet->GetItemText(2, 5), "ten");
  table->close();

  bool edited = false;
  whenModal([&edited](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Layer Properties");
    dialog->findChild<QLineEdit*>()->setText("blocks");
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
      if (box->text() == "Show this layer") box->setChecked(false);
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "OK") button->click();
    edited = true;
  });
  runOnSquaresItem(kGisTablesProgramLayerProperties);
  ASSERT_TRUE(processUntil([&edited] { return edited && QApplication::activeModalWidget() == nullptr; }));
  CDlgTreeKVX* explorer = app->frame()->explorerTree();
  // Takes the first item under the GIS root to be the squares' layer.
  ETreeItem* item = ptGetFirstChildItem(ptGetModuleRoot(MK_GIS));
  EXPECT_TRUE(processUntil([&] { return explorer->EntryOf(item) && explorer->EntryOf(item)->text(0) == "blocks"; }));
  // The tree's check and the layer's own visibility are tested separately, since the dialog has to
  // change both.
  EXPECT_EQ(ptGetItemCheck(item), 0);
  EXPECT_FALSE(squares().IsVisible());
}

}  // namespace

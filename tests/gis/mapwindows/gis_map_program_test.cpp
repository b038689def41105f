// The GIS map in the running program: Enable ArcObjects, Add Data... of a GeoPackage written by OGR,
// its layers listed under the GIS root and drawn in plan view, Identify at a feature, and every
// dialog of the GIS and Selection menus and of the layer items' menu reached through its command.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

#include "RunningProgramFixture.h"
#include "core/drawing/ShapeDrawingSettings.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "gis/map/GisMap.h"
#include "gis/map/LayerCommands.h"
#include "gis/map/SelectionEnvironment.h"
#include "gis/map/ui/CDlgArcGISSelectByAttributes.h"
#include "gis/map/ui/CDlgArcGISSelectionEnv.h"
#include "gis/shapefile/OgrFiles.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/FileDialogRules.h"
#include "uikit/ui/EditZELTInt.h"
#include "wingui/dialogs/FileNames.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Command numbers as the menus send them. kIdentify is also the number of the tool, which is why
// the test can compare it with the current tool after triggering the command.
enum {
  kEnableArcObjects = 40432,
  kAddData = 37864,
  kIdentify = 40331,
  kSelectByAttributes = 40309,
  kClearSelected = 40308,
  kSelectionOptions = 40311,
  kVisibleLayers = 40348,
  kSelectableLayers = 40349,
  kDeleteLayers = 40350,
  kMapProperties = 40377,
  kLayerProperties = 40375,
  kZoomToLayer = 38561,
  kTransparency = 38559,
};

// The data browser's answer: the one file.
class OneFileAsker : public FileNameAsker {
 public:
  explicit OneFileAsker(std::string path) : m_path(std::move(path)) {}
  // Cuts the path after its last slash, so the folder keeps its separator: "/a/map.gpkg" becomes
  // "/a/" and "map.gpkg". Without a slash, rfind gives npos, which plus 1 is 0, so the folder is
  // empty and the whole path is the name.
  bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override {
    // Kept so that the test can check the title of the browser it never sees.
    title = request.title;
    folder = m_path.substr(0, m_path.rfind('/') + 1);
    names = {m_path.substr(m_path.rfind('/') + 1)};
    return true;
  }
  std::string title;

 private:
  std::string m_path;
};

// The data browser's answer to a choice of several files, split as the file dialog splits it: the
// folder then comes without its trailing separator.
class SeveralFilesAsker : public FileNameAsker {
 public:
  explicit SeveralFilesAsker(std::vector<std::string> paths) : m_paths(std::move(paths)) {}
  bool askFileNames(const FileNameRequest&, std::string& folder, std::vector<std::string>& names) override {
    FileDialogResult chosen = splitChosenFiles(m_paths);
    folder = chosen.folder;
    names = chosen.names;
    return true;
  }

 private:
  std::vector<std::string> m_paths;
};

// Presses the first button whose caption matches exactly, including any mnemonic ampersand, and
// returns at once. A missing button is recorded as a failure without stopping the caller.
void clickButton(QWidget* dialog, const QString& text) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->text() == text) return button->click();
  ADD_FAILURE() << "no button " << text.toStdString();
}

// Runs the whole program on a GeoPackage written anew for each test. Commands take effect through
// the event loop, so the tests run a command and then wait with processUntil for its result
// instead of checking at once.
class GisMapProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_OGR();
    RunningProgramFixture::SetUp();
    // The numbers here are what the tests count on. The wells stand at x 10, 30, 50, 70 and 90 on
    // y 10, so w2 is at (50, 10) with POP 200; three of them exceed 100; the lake's centre is (50,
    // 65). Setting source to None closes the data source, which completes the file.
    ASSERT_TRUE(runOgr(files, R"(
source = ogr.GetDriverByName('GPKG').CreateDataSource(folder + 'map.gpkg')
out = source.CreateLayer('wells', geom_type=ogr.wkbPoint)
out.CreateField(ogr.FieldDefn('NAME', ogr.OFTString))
out.CreateField(ogr.FieldDefn('POP', ogr.OFTInteger))
for i, pop in enumerate([50, 150, 200, 90, 300]):
    add(out, 'POINT (%d 10)' % (10 + 20 * i), NAME='w%d' % i, POP=pop)
out = source.CreateLayer('lakes', geom_type=ogr.wkbPolygon)
add(out, 'POLYGON ((0 40,0 90,100 90,100 40,0 40))')
source = None
)"));
  }
  // The asker is unhooked first, while the object it points to still exists, and the GIS module is
  // reset only after the program has been taken down.
  void TearDown() override {
    setFileNameAsker(nullptr);
    RunningProgramFixture::TearDown();
    aoResetGisModule();
  }
  // Starts the program, enables ArcObjects and adds the GeoPackage through the menu commands.
  CGraphicsWindow& startWithMap() {
    CGraphicsWindow& graphics = startAndShowGraphics();
    // The colours are in blue-green-red order, so 0x0000FF draws the wells red and 0xFF0000 the
    // lake blue, the colours that the pixel counts look for.
    xsSetShapePointColor(0x0000FF);
    xsSetShapePointSize(6);
    xsSetShapePolygonColor(0xFF0000);
    runInModule(MODULE_GIS, kEnableArcObjects);
    EXPECT_TRUE(processUntil([] { return aoStarted(false); }));
    // The program gets a plain pointer, so the member keeps the asker alive for as long as a
    // command may use it.
    asker = std::make_unique<OneFileAsker>(files.file("map.gpkg"));
    setFileNameAsker(asker.get());
    runInModule(MODULE_GIS, kAddData);
    // The polygons come before the points in the tree although the file holds the wells first. The
    // tests rely on this order when they take layer 0 for the lake.
    EXPECT_TRUE(processUntil([this] { return itemNames() == std::vector<std::string>{"lakes", "wells"}; }));
    EXPECT_EQ(asker->title, "Select Data");
    return graphics;
  }
  std::vector<std::string> itemNames() {
    std::vector<std::string> names;
    ETreeItem* root = ptGetModuleRoot(MK_GIS);
    // Without a GIS root the loop doesn't run and the list is empty, so the function can be polled
    // before any data is there.
    for (ETreeItem* item = root ? ptGetFirstChildItem(root) : nullptr; item; item = ptGetNextSiblingItem(item))
      names.push_back(item->GetName());
    return names;
  }
  // Counts pixels whose blue exceeds both red and green by more than 60, so blended edges of a
  // blue line count as well. A pale (200, 200, 255) doesn't, being only 55 above.
  static int countBluish(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qBlue(image.pixel(x, y)) > qRed(image.pixel(x, y)) + 60 &&
            qBlue(image.pixel(x, y)) > qGreen(image.pixel(x, y)) + 60)
          ++n;
    return n;
  }
  static int countPixels(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
    // The mask drops the alpha byte, so only red, green and blue have to match.
    return n;
  }
  // Runs the command and, on the dialog it opens, the action; waits until the dialog is handled.
  void onDialogOf(int id, std::function<void(QWidget*)> action, bool fromModule = true) {
    bool done = false;
    // The action has to be arranged before the command runs, because a modal dialog keeps control
    // until it is closed and nothing after the command could reach it.
    whenModal([&done, action](QWidget* dialog) {
      action(dialog);
      done = true;
    });
    if (fromModule)
      runInModule(MODULE_GIS, id);
    else
      runContextCommand(id);
    // Waits for the action and also for the dialog to be gone, so the next command finds the frame
    // free and the captured flag stays alive as long as it is needed.
    ASSERT_TRUE(processUntil([&done] { return done && QApplication::activeModalWidget() == nullptr; }));
  }
  // Selects the GIS root's first item in the explorer and runs the command of its menu.
  void runContextCommand(int id) {
    CDlgTreeKVX* explorer = app->frame()->explorerTree();
    ETreeItem* item = ptGetFirstChildItem(ptGetModuleRoot(MK_GIS));
    // The explorer may get its entry for the item later than the tree does, and the click below
    // needs that entry.
    ASSERT_TRUE(processUntil([&] { return explorer->EntryOf(item) != nullptr && FrameAcceptsCommands(); }));
    explorer->Tree()->SelectByClick(explorer->EntryOf(item), Qt::NoModifier);
    // The command acts on the selected items, so it must not run before the click has made this
    // item the only one selected.
    ASSERT_TRUE(processUntil([&] {
      std::vector<ETreeItem*> selected;
      ptGetSelectedItems(selected);
      return selected.size() == 1 && selected.front() == item;
    }));
    ptRunContextCommand(ptPrepareContextMenu(item, 0, 0), id);
  }

  // The folder into which the scripts write and from which the askers take their paths.
  ShapefileFolder files;
  std::unique_ptr<OneFileAsker> asker;
};

TEST_F(GisMapProgramTest, AddedDataIsListedDrawnInPlanViewAndIdentified) {
  CGraphicsWindow& graphics = startWithMap();
  ASSERT_EQ(maGetViewMode(), kViewPlan);
  std::vector<int> kinds;
  for (ETreeItem* item = ptGetFirstChildItem(ptGetModuleRoot(MK_GIS)); item; item = ptGetNextSiblingItem(item))
    kinds.push_back(item->GetKind());
  // Polygons and then points, the same order as the names lakes and wells.
  EXPECT_EQ(kinds, (std::vector<int>{TI_SHAPEPOLY, TI_SHAPEPOINT}));
  const QImage picture = settledPicture();
  EXPECT_GT(countPixels(picture, qRgb(255, 0, 0)), 0) << "the wells";
  // A baseline rather than an absolute count, as other parts of the picture may be bluish too;
  // hiding the lake only has to lower it.
  const int lakePixels = countBluish(picture);
  aoGetGisMap()->GetLayer(0)->SetVisible(false);
  drRequestRedraw(0);
  EXPECT_TRUE(processUntil([&] {
    return countBluish(app->frame()->graphicsWindow()->graphics().grabPicture()) < lakePixels;
  })) << "the lake's outline";

  triggerWhenAccepted(kIdentify);
  ASSERT_TRUE(processUntil([] { return tnGetCurrentTool() == kIdentify; }));
  QStringList seen;
  // Set up before the click, since Identify opens its results as a modal dialog. The recursive
  // search collects the feature's row and the field rows below it as name=value.
  whenModal([&seen](QWidget* dialog) {
    seen << dialog->windowTitle();
    for (QTreeWidgetItem* item :
         dialog->findChild<QTreeWidget*>()->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
      seen << item->text(0) + "=" + item->text(1);
    clickButton(dialog, "Close");
  });
  // The well w2 stands at world (50, 10); the mouse events need the pixel where the current view
  // shows that point.
  const IntPoint2d at = maWorldToScreenRounded({50, 10, 0});
  postMouse(graphics, QEvent::MouseMove, {at.x, at.y}, Qt::NoButton);
  postMouse(graphics, QEvent::MouseButtonPress, {at.x, at.y}, Qt::LeftButton);
  postMouse(graphics, QEvent::MouseButtonRelease, {at.x, at.y}, Qt::LeftButton);
  ASSERT_TRUE(processUntil([&seen] { return !seen.isEmpty(); }));
  // The 3 is the feature's id: GeoPackage ids start at 1 and w2 was the third well written.
  EXPECT_EQ(seen, (QStringList{"Identify Results", "wells=3", "NAME=w2", "POP=200"}));
}

TEST_F(GisMapProgramTest, AddDataOfSeveralFilesAddsTheLayersOfEachFile) {
  startAndShowGraphics();
  runInModule(MODULE_GIS, kEnableArcObjects);
  ASSERT_TRUE(processUntil([] { return aoStarted(false); }));
  ASSERT_TRUE(runOgr(files, R"(
source = ogr.GetDriverByName('GPKG').CreateDataSource(folder + 'roads.gpkg')
out = source.CreateLayer('roads', geom_type=ogr.wkbLineString)
add(out, 'LINESTRING (0 0,100 90)')
source = None
)"));
  SeveralFilesAsker several({files.file("map.gpkg"), files.file("roads.gpkg")});
  setFileNameAsker(&several);
  // Counts the boxes that come up while it is in scope, so it has to exist before the command is
  // run.
  const RejectingModals boxes;
  runInModule(MODULE_GIS, kAddData);
  EXPECT_TRUE(processUntil([this] {
    std::vector<std::string> names = itemNames();
    // Sorted because only the presence of all three layers matters here, two from the first file
    // and one from the second, not their order in the tree.
    std::sort(names.begin(), names.end());
    return names == std::vector<std::string>{"lakes", "roads", "wells"};
  }));
  EXPECT_EQ(boxes.count(), 0) << "no file was refused";
}

TEST_F(GisMapProgramTest, TheSelectionCommandsReachTheirDialogs) {
  startWithMap();
  onDialogOf(kSelectByAttributes, [](QWidget* dialog) {
    auto* query = dynamic_cast<CDlgArcGISSelectByAttributes*>(dialog);
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->windowTitle(), "Select By Attributes");
    // Choosing the layer fills the field list, so it has to come before the count of its two
    // fields, NAME and POP.
    query->LayerCombo()->setCurrentText("wells");
    EXPECT_EQ(query->FieldList()->count(), 2) << "the wells' fields";
    query->WhereEdit()->setText("POP > 100");
    clickButton(dialog, "OK");
  });
  // Of the values 50, 150, 200, 90 and 300, three are above 100.
  ASSERT_TRUE(processUntil([] { return aoGetGisMap()->GetSelectionCount() == 3; }));
  runInModule(MODULE_GIS, kClearSelected);
  ASSERT_TRUE(processUntil([] { return aoGetGisMap()->GetSelectionCount() == 0; }));

  onDialogOf(kSelectionOptions, [](QWidget* dialog) {
    auto* options = dynamic_cast<CDlgArcGISSelectionEnv*>(dialog);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->windowTitle(), "Selection Options");
    options->Radio(2)->setChecked(true);
    options->ToleranceEdit()->setFocus();
    // Selecting everything first makes the typed digits replace the old tolerance instead of being
    // added to it.
    options->ToleranceEdit()->selectAll();
    // Typed as keys so that the edit's own range check takes part: 25 goes in and 20 is stored.
    QTest::keyClicks(options->ToleranceEdit(), "25");
    clickButton(options, "OK");
  });
  EXPECT_EQ(aoSelectionEnvironmentInstance().areaRelation, kRelationWithin);
  EXPECT_EQ(aoSelectionEnvironment().tolerance, 20) << "held to the edit's range";
}

// The steps share one map and depend on their order: layer 0 stays the lake while it is hidden,
// made transparent, zoomed to, renamed and at last deleted, which leaves the wells for the scatter
// set.
TEST_F(GisMapProgramTest, TheLayerCommandsReachTheirDialogs) {
  startWithMap();
  onDialogOf(kVisibleLayers, [](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Check Visible Layers");
    dialog->findChild<QListWidget*>()->item(0)->setCheckState(Qt::Unchecked);
    clickButton(dialog, "OK");
  });
  EXPECT_FALSE(aoGetGisMap()->GetLayer(0)->IsVisible());
  onDialogOf(kSelectableLayers, [](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Check Selectable Layers");
    // Unchecks both rows, of which the wells' layer, 1, is then looked at.
    clickButton(dialog, "Uncheck All");
    clickButton(dialog, "OK");
  });
  EXPECT_FALSE(aoGetGisMap()->GetLayer(1)->IsSelectable());
  onDialogOf(kMapProperties, [](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Map Properties");
    clickButton(dialog, "OK");
  });
  // Passing false at the end runs the command from the item's own menu, which first selects the
  // lake; transparency needs one selected item.
  onDialogOf(
      kTransparency,
      [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Layer Transparency");
        dialog->findChild<QSlider*>()->setValue(40);
        EXPECT_EQ(dialog->findChild<QLabel*>()->text(), "40 %");
        clickButton(dialog, "OK");
      },
      false);
  EXPECT_EQ(aoGetGisMap()->GetLayer(0)->GetTransparency(), 40);
  runContextCommand(kZoomToLayer);
  // The lake spans x 0 to 100 and y 40 to 90, so its middle is (50, 65). Only the centre is
  // compared, which leaves the size of the view open.
  EXPECT_TRUE(processUntil([] {
    double minX, minY, maxX, maxY;
    maGetViewExtents(&minX, &minY, nullptr, &maxX, &maxY, nullptr);
    return std::abs((minX + maxX) / 2 - 50) < 1e-6 && std::abs((minY + maxY) / 2 - 65) < 1e-6;
  })) << "the view is centred on the lake";
  onDialogOf(
      kLayerProperties,
      [](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Layer Properties");
        dialog->findChild<QLineEdit*>()->setText("ponds");
        clickButton(dialog, "OK");
      },
      false);
  EXPECT_EQ(aoGetGisMap()->GetLayer(0)->GetName(), "ponds");
  onDialogOf(kDeleteLayers, [](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Delete Checked Layers");
    // Row 0 is still the lake, by now named ponds, so the wells are what remains.
    dialog->findChild<QListWidget*>()->item(0)->setCheckState(Qt::Checked);
    clickButton(dialog, "OK");
  });
  EXPECT_TRUE(processUntil([this] { return itemNames() == std::vector<std::string>{"wells"}; }));
  EXPECT_EQ(aoGetGisMap()->GetLayerCount(), 1);
  // The point layer left becomes a 2D scatter set through its menu.
  runContextCommand(38560);
  // The existence of the scatter root is tested first, so its items are asked for only once it is
  // there.
  EXPECT_TRUE(
      processUntil([] { return ptModuleRootExists(MK_SCAT2D) && ptGetFirstChildItem(ptGetModuleRoot(MK_SCAT2D)); }));
}

TEST_F(GisMapProgramTest, EnableArcObjectsReopensTheShapefileLayersAsMapLayers) {
  ASSERT_TRUE(runOgr(files, R"(
source, out = layer('springs', ogr.wkbPoint, [])
add(out, 'POINT (1 2)')
source = None
source, out = layer('roads', ogr.wkbLineString, [])
add(out, 'LINESTRING (0 0,5 5)')
source = None
)"));
  start({"zelt"});
  // These layers are added while ArcObjects is still off, so they are held as shapefile layers
  // until the command turns them into map layers.
  ASSERT_TRUE(giAddShapefileLayer(files.file("springs.shp"), true));
  ASSERT_TRUE(giAddShapefileLayer(files.file("roads.shp"), true));
  runInModule(MODULE_GIS, kEnableArcObjects);
  // The order is that of adding, the points before the lines.
  ASSERT_TRUE(processUntil([this] { return itemNames() == std::vector<std::string>{"springs", "roads"}; }));
  // The layers have moved over and aren't kept in both places.
  EXPECT_FALSE(giHaveShapefileLayers());
  EXPECT_TRUE(command(kEnableArcObjects)->isChecked());

  // Clear All Data of the GIS root empties the map and ends the started state.
  ETreeItem* root = ptGetModuleRoot(MK_GIS);
  // Enabling may still be finishing, so the next command waits until the frame takes one.
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  ptRunContextCommand(ptPrepareContextMenu(root, 0, 0), 38603);
  ASSERT_TRUE(processUntil([this] { return itemNames().empty() && !aoStarted(false); }));
  // The map object itself remains after the clearing, with no layers in it.
  EXPECT_EQ(aoGetGisMap()->GetLayerCount(), 0);
}

}  // namespace

// Boreholes in the running program: a borehole card file given with -f lists its boreholes in the
// "Boreholes" folder, the Boreholes menu's and the nodes' commands act on them, and a project saved
// with File > Save As brings them back.
#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <set>

#include "RunningProgramFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/shell/CurrentModule.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/ObjectSizes.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/ui/DlgDisplayOptions.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/tools/ui/CEditWindowXYZFBar.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/SampleData.h"
#include "geom/borehole/editor/ui/CDlgBoreholeEditor.h"
#include "platform/process/FakeProgram.h"
#include "plots/frame/PlotRecord.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSoilsToHgus = 37985, kHgusToSoils = 37984, kLockAllBoreholes = 37300, kDuplicate = 38196,
              kFileSaveAs = 37451, kBoreholeEditor = 37298, kDataCalculator = 37287, kColorRampOptions = 37288,
              kExportSelected = 38527, kFrontView = 37716, kObliqueView = 37717, kSelectContacts = 33282,
              kAutoSelect = 37293, kDisplayOptions = 37322, kHoleNamesCheck = 42;

class BoreholesProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    std::ofstream(file) << "BHOLE\nDISW 1\nDSETS 1 \"cpt\"\nACTDS \"cpt\"\n"
                           "BEGH\nBNAM \"north\"\nWTE 7.5\nCONT 2\n  0\t0\t10\t1\t3\t0\n  0\t0\t0\t2\t4\t0\n"
                           "SAMPPTS 2\n0\t0\t9\t1.5\n0\t0\t2\t4.25\nENDH\n"
                           "BEGH\nBNAM \"south\"\nCONT 2\n  50\t0\t8\t1\t1\t0\n  50\t0\t-2\t2\t2\t0\nENDH\n";
    start({"zelt", "-f", file.string()});
    ASSERT_TRUE(processUntil([] { return bhCountBoreholes(bhGetBoreholeList()) == 2; }));
  }
  void TearDown() override {
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
  }
  static std::vector<std::string> nodeNames() {
    std::vector<ETreeItem*> nodes;
    ptFindItemsOfKind(ptGetRootItem(2), TI_BRHOLE, nodes);
    std::vector<std::string> names;
    for (ETreeItem* node : nodes) names.push_back(node->GetName());
    return names;
  }
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-boreholes-" + std::to_string(QCoreApplication::applicationPid()) + ".bor");
};

TEST_F(BoreholesProgramTest, TheFileListsItsBoreholesUnderTheBoreholesFolder) {
  EXPECT_EQ(nodeNames(), (std::vector<std::string>{"north", "south"}));
  std::vector<ETreeItem*> folders;
  ptFindItemsOfKind(ptGetRootItem(2), TI_BRHOLEFOLDER, folders);
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(folders.front()->GetName(), "Boreholes");
}

// A dataset of the boreholes holds one value and one flag for each sample point of every hole.
TEST_F(BoreholesProgramTest, BoreholeDataSetsAreSizedByTheSamplePoints) {
  int values = -1, flags = -1;
  fnGetObjectSizes(OBJECT_BOREHOLES, values, flags);
  EXPECT_EQ(values, 2);
  EXPECT_EQ(flags, 2);
}

TEST_F(BoreholesProgramTest, TheBoreholesFolderBoxFollowsItsBoreholesAndShowsOrHidesThemAll) {
  std::vector<ETreeItem*> folders;
  ptFindItemsOfKind(ptGetRootItem(2), TI_BRHOLEFOLDER, folders);
  ASSERT_EQ(folders.size(), 1u);
  ETreeItem* folder = folders.front();
  EXPECT_EQ(ptGetItemCheck(folder), 1) << "both boreholes are shown";
  boreholerec* north = bhGetBoreholeList();
  boreholerec* south = north->next;
  ptSetItemCheck(north->treeItem, 0);
  EXPECT_EQ(ptGetItemCheck(folder), 2) << "one shown, one hidden";
  ptSetItemCheck(folder, 0);
  EXPECT_FALSE(north->visible || south->visible);
  ptSetItemCheck(folder, 1);
  EXPECT_TRUE(north->visible && south->visible);
  EXPECT_EQ(ptGetItemCheck(south->treeItem), 1);
}

TEST_F(BoreholesProgramTest, ADoubleClickOnTheBoreholesFolderSumsUpItsBoreholes) {
  std::vector<ETreeItem*> folders;
  ptFindItemsOfKind(ptGetRootItem(2), TI_BRHOLEFOLDER, folders);
  ASSERT_EQ(folders.size(), 1u);
  QString cells;
  whenModal([&cells](QWidget* dialog) {
    if (const auto* sheet = dialog->findChild<CSpreadSheetZELT*>())
      for (int r = 0; r < sheet->GetRowCount(); ++r)
        for (int c = 0; c < sheet->GetColumnCount(); ++c) cells += QString::fromStdString(sheet->GetItemText(r, c)) + "|";
    dialog->close();
  });
  folders.front()->Open();
  for (const char* row : {"Number Boreholes:|2|", "Min x:|0", "Max x:|50", "Min z:|-2", "Max z:|10"})
    EXPECT_TRUE(cells.contains(row)) << row << " in " << cells.toStdString();
}

TEST_F(BoreholesProgramTest, MenuCommandsReachTheBoreholes) {
  ASSERT_TRUE(command(kSoilsToHgus)->isEnabled());
  triggerWhenAccepted(kSoilsToHgus);
  EXPECT_TRUE(processUntil([] { return bhGetBoreholeList()->contacts->hguId == 1; }));

  const bool locked = bhGetLockAllBoreholes();
  triggerWhenAccepted(kLockAllBoreholes);
  EXPECT_TRUE(processUntil([locked] { return bhGetLockAllBoreholes() != locked; }));

  // From the node's own menu the explorer's selection is copied.
  chooseFromMenu(bhGetBoreholeList()->treeItem, "Duplicate");
  EXPECT_TRUE(processUntil([] { return nodeNames().size() == 3; }));
  EXPECT_EQ(nodeNames().back(), "north copy");
}

// The graphics window's Boreholes pop-up acts on the boreholes picked there, whatever the explorer
// has selected.
TEST_F(BoreholesProgramTest, PopupCommandsTakeTheBoreholesPickedInTheGraphics) {
  ptTree().Select(bhGetBoreholeList()->treeItem);
  seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), bhGetBoreholeList()->next->contacts, false);
  FakeProgramFolder dir;
  const std::string path = dir.folder() + "boreholes.txt";
  // The user keeps the proposed name and picks the folder.
  whenModal([&dir](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << modal->windowTitle().toStdString();
    dialog->setDirectory(QString::fromStdString(dir.folder()));
    static_cast<QDialog*>(dialog)->accept();
  });
  triggerWhenAccepted(kExportSelected);
  ASSERT_TRUE(processUntil([&path] { return std::filesystem::exists(path) && !QApplication::activeModalWidget(); }));
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\nsouth\t"), std::string::npos) << text;
  EXPECT_EQ(text.find("north"), std::string::npos) << text;

  app->frame()->actions().updateCommands();
  ASSERT_TRUE(command(kDuplicate)->isEnabled());
  triggerWhenAccepted(kDuplicate);
  EXPECT_TRUE(processUntil([] { return nodeNames().size() == 3; }));
  EXPECT_EQ(nodeNames().back(), "south copy");
}

// The commands that open a window open it from the Boreholes menu and the boreholes' menus.
TEST_F(BoreholesProgramTest, BoreholeCommandsOpenTheirDialogs) {
  tnSetCurrentModule(MODULE_BOREHOLE);
  ptTree().Select(bhGetBoreholeList()->treeItem);
  app->frame()->actions().updateCommands();
  for (int id : {kDataCalculator, kColorRampOptions, kExportSelected}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(command(id)->isEnabled());
    bool opened = false;
    whenModal([&opened](QWidget* dialog) {
      opened = true;
      qobject_cast<QDialog*>(dialog)->reject();
    });
    triggerWhenAccepted(id);
    // A busy machine may take a while to bring the file dialog up and down.
    EXPECT_TRUE(
        processUntil([&opened] { return opened && !QApplication::activeModalWidget(); }, std::chrono::seconds(30)));
  }
  ASSERT_TRUE(command(kHgusToSoils)->isEnabled());
  bhGetBoreholeList()->contacts->hguId = 8;
  triggerWhenAccepted(kHgusToSoils);
  EXPECT_TRUE(processUntil([] { return bhGetBoreholeList()->contacts->soilId == 8; }));
}

// The colours of the 16 x 16 pixels at the left top of the HGU column, clear of the water table's
// glyph in the middle: one for a plain material, two for a patterned one.
int hguColumnColours(CDlgBoreholeEditor& editor) {
  QImage image(80, 200, QImage::Format_RGB32);
  QPainter painter(&image);
  editor.OnCanvasDraw(30, image.width(), image.height(), &painter, nullptr);
  painter.end();
  std::set<QRgb> colours;
  for (int y = 120; y < 136; ++y)
    for (int x = 0; x < 16; ++x) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

// The editor opens on the first borehole with the borehole selection cleared; Cancel after an edit
// leaves the boreholes as they were, OK puts the edited copy in place under the same node. The
// columns show a material's fill pattern.
TEST_F(BoreholesProgramTest, TheBoreholeEditorEditsCopiesUntilOk) {
  ASSERT_TRUE(command(kBoreholeEditor)->isEnabled());
  ETreeItem* northNode = bhGetBoreholeList()->treeItem;
  seInsertBoreholeIntoSelectedBoreholes(seSelectedBoreholes(), bhGetBoreholeList()->next->contacts, false);
  ASSERT_EQ(seSelectedBoreholes().size(), 1u);
  for (int button : {2, 1}) {  // Cancel, then OK
    SCOPED_TRACE(button);
    whenModal([button](QWidget* modal) {
      auto* editor = dynamic_cast<CDlgBoreholeEditor*>(modal);
      ASSERT_NE(editor, nullptr);
      ASSERT_NE(editor->CurrentBorehole(), nullptr);
      EXPECT_EQ(editor->CurrentBorehole()->name, "north");
      EXPECT_TRUE(seSelectedBoreholes().empty());
      EXPECT_EQ(editor->Sheet()->GetColumnCount(), 7);
      EXPECT_EQ(editor->Sheet()->GetRowCount(), 4) << "titles, two contacts, the empty row";
      for (int canvas : {30, 31, 32}) EXPECT_NE(kitDialogItem(modal, canvas), nullptr) << canvas;
      editor->Sheet()->setCurrentIndex(editor->Sheet()->model()->index(2, 3));
      EXPECT_EQ(editor->Sheet()->GetItemText(2, 0), "> 2") << "a click makes the row current";
      EXPECT_EQ(editor->Sheet()->GetItemText(1, 0), "1");
      if (materialrec* top = mlGetMaterialById(editor->CurrentBorehole()->contacts->hguId)) {
        top->pattern = 0;
        EXPECT_EQ(hguColumnColours(*editor), 1);
        top->pattern = 2;
        EXPECT_EQ(hguColumnColours(*editor), 2);
        top->pattern = 0;
      } else {
        ADD_FAILURE() << "the top contact's HGU has no material";
      }
      qobject_cast<QAbstractButton*>(kitDialogItem(modal, 7))->click();  // "Insert" below the bottom
      EXPECT_EQ(editor->Sheet()->GetRowCount(), 5);
      qobject_cast<QAbstractButton*>(kitDialogItem(modal, button))->click();
    });
    triggerWhenAccepted(kBoreholeEditor);
    ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget(); }));
    EXPECT_EQ(bhCountBoreholeContacts(bhGetBoreholeList()), button == 2 ? 2 : 3);
  }
  EXPECT_EQ(bhCountBoreholes(bhGetBoreholeList()), 2);
  EXPECT_EQ(bhGetBoreholeList()->treeItem, northNode);
  EXPECT_EQ(bhGetBoreholeList()->bottom.z, -10);
}

// The project keeps what the card file gave: boreholes, the water table and the sample dataset.
TEST_F(BoreholesProgramTest, SaveAsKeepsBoreholesWaterTablesAndSampleData) {
  FakeProgramFolder dir;
  const std::string path = dir.folder() + "wells.kvj";
  daSetProjectName(dir.folder(), "wells");
  setProjectModifiedFlags(PM_DATA, 1);
  whenModal([](QWidget* modal) {
    // Whatever comes up is closed, so that a wrong window fails the test instead of hanging it.
    EXPECT_NE(qobject_cast<QFileDialog*>(modal), nullptr) << modal->windowTitle().toStdString();
    qobject_cast<QDialog*>(modal)->accept();
  });
  triggerWhenAccepted(kFileSaveAs);
  ASSERT_TRUE(processUntil([] { return testProjectModifiedFlags(PM_ALL) == 0; }));
  ASSERT_TRUE(std::filesystem::exists(path));
  stop();
  // A new process starts without boreholes; this one must too, to show what the file brings back.
  bhDeleteAllBoreholes();

  start({"zelt", "-f", path});
  ASSERT_TRUE(processUntil([] { return bhCountBoreholes(bhGetBoreholeList()) == 2; }));
  EXPECT_EQ(nodeNames(), (std::vector<std::string>{"north", "south"}));
  const boreholerec* north = bhGetBoreholeList();
  EXPECT_TRUE(north->hasWaterTable);
  EXPECT_EQ(north->waterTableElevation, 7.5);
  EXPECT_FALSE(north->next->hasWaterTable);
  ASSERT_EQ(north->SampleCount(), 2);
  EXPECT_EQ(north->samplePoints[1].z, 2.0);
  functionlisttype& datasets = bhGetSampleDataSets();
  ASSERT_EQ(datasets.count(), 1);
  EXPECT_EQ(datasets.head()->GetName(), "cpt");
  std::vector<float> values;
  std::vector<unsigned char> flags;
  ASSERT_TRUE(datasets.head()->GetScalarValues(0, values, flags));
  EXPECT_EQ(values, (std::vector<float>{1.5f, 4.25f}));
  EXPECT_EQ(north->sampleValues, (std::vector<float>{1.5f, 4.25f}));
}

// With its option on, the display pass of a side view draws the sample data plot beside "north" (the
// only hole with samples): the plot's box hangs from its first sample down to its last.
TEST_F(BoreholesProgramTest, FrontViewDrawsTheSampleDataPlot) {
  bhGetDisplayOptions().samplePlot.SetOn(1);
  plotrec& plot = bhGetSamplePlotOptions();
  plot.boxTop = plot.boxBottom = 0;
  triggerWhenAccepted(kFrontView);
  ASSERT_TRUE(processUntil([&plot] { return plot.boxBottom > plot.boxTop; }));
  EXPECT_GT(plot.boxRight, plot.boxLeft);
  EXPECT_EQ(plot.yMin, 2.0);  // the last sample's elevation
  EXPECT_EQ(plot.yMax, 9.0);
}

// The contact tool picks the contact under a click, and Auto Select adds the matching contact of the
// other borehole; both show in the selection highlights.
TEST_F(BoreholesProgramTest, TheContactToolAndAutoSelectSelectMatchingContacts) {
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  ASSERT_TRUE(processUntil([&] { return graphics.record().isOpenGL() && graphics.record().width > 100; }));
  triggerWhenAccepted(kFrontView);
  auto* bar = dynamic_cast<CEditWindowXYZFBar*>(app->frame()->findChild<QWidget*>("XYZF Bar"));
  ASSERT_NE(bar, nullptr);
  triggerWhenAccepted(kSelectContacts);
  ASSERT_TRUE(processUntil([] { return tnGetCurrentTool() == kSelectContacts; }));

  EXPECT_FALSE(command(kAutoSelect)->isEnabled()) << "nothing selected to start from";

  contactrec* northTop = bhGetBoreholeList()->contacts;
  // The front view is fitted to the window when it is next drawn: the contact's place settles then.
  IntPoint2d at{-1, -1};
  int unchanged = 0;
  ASSERT_TRUE(processUntil([&] {
    const IntPoint2d now = seiScreenPoint({northTop->x, northTop->y, northTop->z});
    unchanged = now.x == at.x && now.y == at.y ? unchanged + 1 : 0;
    at = now;
    return maGetViewMode() == kViewFront && unchanged >= 5;
  }));
  const QPoint point(at.x, at.y);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(
        &graphics, new QMouseEvent(type, point, graphics.mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier));
  }
  ASSERT_TRUE(processUntil([] { return seCountSelectedInterfaces() == 1; }));
  EXPECT_EQ(seSelectedInterfaces().front(), northTop);
  EXPECT_TRUE(northTop->flags & CONTACT_SELECTED) << "the mark the drawing highlights";
  ASSERT_TRUE(processUntil([bar] { return bar->edit(CEditWindowXYZFBar::FieldZ)->text().toDouble() == 10; }))
      << "the bar shows the contact";
  EXPECT_EQ(bar->edit(CEditWindowXYZFBar::FieldX)->text().toDouble(), 0);
  EXPECT_EQ(bar->edit(CEditWindowXYZFBar::FieldY)->text().toDouble(), 0);

  ASSERT_TRUE(processUntil([this] { return command(kAutoSelect)->isEnabled(); }));
  bhGetDisplayOptions().displayByHgu = 0;  // both tops start soil 1; their HGUs differ
  whenModal([](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Auto Select");
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "OK") return button->click();
  });
  triggerWhenAccepted(kAutoSelect);
  ASSERT_TRUE(processUntil([] { return seCountSelectedInterfaces() == 2; }));
  EXPECT_EQ(seSelectedInterfaces().front(), bhGetBoreholeList()->next->contacts) << "south's top matches";
}

// The boreholes show as coloured cylinders; "Hole names" ticked on the Borehole options page puts each
// name just above its hole's top, in the view it was ticked in and in any view chosen afterwards.
TEST_F(BoreholesProgramTest, BoreholesDrawAsColouredCylindersAndTheOptionsPageShowsTheirNames) {
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  ASSERT_TRUE(processUntil([&] { return graphics.record().isOpenGL() && graphics.record().width > 100; }));
  const contactrec* northTop = bhGetBoreholeList()->contacts;
  // The view is fitted to the window when it is next drawn: the top's place and the picture settle then.
  const auto showView = [&](int id, int mode) {
    const QImage previous = graphics.grabPicture();
    const bool changes = maGetViewMode() != mode;
    triggerWhenAccepted(id);
    IntPoint2d at{-1, -1};
    QImage last;
    int unchanged = 0;
    EXPECT_TRUE(processUntil([&] {
      const IntPoint2d now = seiScreenPoint({northTop->x, northTop->y, northTop->z});
      const QImage picture = graphics.grabPicture();
      unchanged = now.x == at.x && now.y == at.y && picture == last ? unchanged + 1 : 0;
      at = now;
      last = picture;
      return maGetViewMode() == mode && (!changes || picture != previous) && unchanged >= 5;
    }));
    return QPoint(at.x, at.y);
  };
  const auto redrawn = [&graphics](const QImage& before) {
    drRequestRedraw(0);
    QImage now;
    processUntil([&] { return (now = graphics.grabPicture()) != before; }, std::chrono::seconds(3));
    return now;
  };
  // The name's place: its baseline 5 pixels above the top, running to the right.
  const auto nameShown = [](const QImage& with, const QImage& without, QPoint top) {
    const QRect box = QRect(top.x() - 2, top.y() - 30, 80, 26).intersected(with.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (with.pixel(x, y) != without.pixel(x, y)) return true;
    return false;
  };

  bhGetDisplayOptions().holeName.SetOn(0);
  QPoint top = showView(kFrontView, kViewFront);
  const QImage frontWithout = graphics.grabPicture();
  int coloured = 0;
  for (int y = 0; y < frontWithout.height(); y += 2)
    for (int x = 0; x < frontWithout.width(); x += 2) {
      const QRgb p = frontWithout.pixel(x, y);
      if (p != frontWithout.pixel(0, 0) && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))) ++coloured;
    }
  EXPECT_GT(coloured, 20) << "the cylinders take their material colours";

  static CDlgDisplayOptions* shown = nullptr;
  shown = nullptr;
  whenReady(
      [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* d = dynamic_cast<CDlgDisplayOptions*>(w); d && d->isVisible()) shown = d;
        return shown != nullptr;
      },
      [] {
        std::string boreholeTab;
        for (const std::string& text : shown->ListTexts())
          if (text.find("Borehole") != std::string::npos) boreholeTab = text;
        ASSERT_FALSE(boreholeTab.empty());
        QWidget* page = shown->TabOf(boreholeTab)->currentWidget();
        qobject_cast<QAbstractButton*>(kitDialogItem(page, kHoleNamesCheck))->click();
        qobject_cast<QAbstractButton*>(kitDialogItem(shown, IDC_KIT_OK))->click();
      },
      "the Display Options dialog did not come up");
  triggerWhenAccepted(kDisplayOptions);
  ASSERT_TRUE(processUntil([] { return bhGetDisplayOptions().holeName.IsOn() == 1; }));
  EXPECT_TRUE(processUntil([&] { return nameShown(graphics.grabPicture(), frontWithout, top); }))
      << "north's name above its top in the front view";

  // The names recorded in the front view show above the tops of the oblique view too.
  top = showView(kObliqueView, kViewOblique);
  const QImage obliqueWith = graphics.grabPicture();
  bhGetDisplayOptions().holeName.SetOn(0);
  const QImage obliqueWithout = redrawn(obliqueWith);
  bhGetDisplayOptions().holeName.SetOn(1);
  EXPECT_TRUE(nameShown(obliqueWith, obliqueWithout, top)) << "north's name above its top in the oblique view";
}

// Frame fits the view to the boreholes: a third hole far from the others is in the window with them.
TEST_F(BoreholesProgramTest, FrameShowsEveryHole) {
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  ASSERT_TRUE(processUntil([&] { return graphics.record().isOpenGL() && graphics.record().width > 100; }));
  boreholerec* far = nullptr;
  ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), far, true, nullptr, nullptr, false));
  ASSERT_TRUE(bhAddContact(far, 5000, 4000, 10, 1, 1, 0) && bhAddContact(far, 5000, 4000, 0, 2, 2, 0));
  far->top = {5000, 4000, 10};
  far->bottom = {5000, 4000, 0};
  constexpr int kFrame = 37315;
  triggerWhenAccepted(kFrame);
  settledPicture();
  const QRect window(0, 0, graphics.record().width, graphics.record().height);
  for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next) {
    double x = 0, y = 0;
    maWorldToScreen(b->top, &x, &y);
    EXPECT_TRUE(window.contains(static_cast<int>(x), static_cast<int>(y))) << b->name << " at " << x << ", " << y;
  }
}

}  // namespace

namespace {

constexpr int kSelectSegments = 33281, kEditProperties = 37349;

// A double click on a region with the region tool opens its materials under "Borehole Region
// Attributes"; Edit > Properties over two regions of different soils shows no soil, and OK keeps each.
TEST_F(BoreholesProgramTest, ADoubleClickOnARegionOpensTheRegionAttributes) {
  CGraphicsWindow& graphics = app->frame()->graphicsWindow()->graphics();
  ASSERT_TRUE(processUntil([&] { return graphics.record().isOpenGL() && graphics.record().width > 100; }));
  triggerWhenAccepted(kFrontView);
  triggerWhenAccepted(kSelectSegments);
  ASSERT_TRUE(processUntil([] { return tnGetCurrentTool() == kSelectSegments; }));
  boreholerec* north = bhGetBoreholeList();
  boreholerec* south = north->next;
  IntPoint2d at{-1, -1};
  int unchanged = 0;
  ASSERT_TRUE(processUntil([&] {
    const IntPoint2d now = seiScreenPoint({0, 0, 5});  // half way down north's only region
    unchanged = now.x == at.x && now.y == at.y ? unchanged + 1 : 0;
    at = now;
    return maGetViewMode() == kViewFront && unchanged >= 5;
  }));
  QString caption;
  int soilShown = -2;
  whenModal([&](QWidget* dialog) {
    caption = dialog->windowTitle();
    auto* soil = qobject_cast<QComboBox*>(kitDialogItem(dialog, 2953));
    ASSERT_NE(soil, nullptr);
    soilShown = soil->currentIndex();
    static_cast<QDialog*>(dialog)->reject();
  });
  const QPoint point(at.x, at.y);
  postMouse(graphics, QEvent::MouseButtonPress, point, Qt::LeftButton);
  postMouse(graphics, QEvent::MouseButtonRelease, point, Qt::LeftButton);
  postMouse(graphics, QEvent::MouseButtonDblClick, point, Qt::LeftButton);
  postMouse(graphics, QEvent::MouseButtonRelease, point, Qt::LeftButton);
  ASSERT_TRUE(processUntil([&] { return !caption.isEmpty(); }));
  EXPECT_EQ(caption, "Borehole Region Attributes");
  ASSERT_EQ(seSelectedBhRegions().size(), 1u);
  EXPECT_EQ(seSelectedBhRegions().front(), north->contacts);
  EXPECT_EQ(soilShown, mlGetMaterialIndex(north->contacts->soilId));

  south->contacts->soilId = 2;  // north's region has soil 1
  seInsertBhRegionIntoSelectedRegions(south->contacts, false);
  soilShown = -2;
  whenModal([&](QWidget* dialog) {
    soilShown = qobject_cast<QComboBox*>(kitDialogItem(dialog, 2953))->currentIndex();
    static_cast<QDialog*>(dialog)->accept();
  });
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kEditProperties)->isEnabled();
  }));
  triggerWhenAccepted(kEditProperties);
  ASSERT_TRUE(processUntil([&] { return soilShown != -2; }));
  EXPECT_EQ(soilShown, -1) << "the regions' soils differ";
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  EXPECT_EQ(north->contacts->soilId, 1);
  EXPECT_EQ(south->contacts->soilId, 2);
}


// Auto Select starts from what the current tool selects: a region with the segments tool, a contact
// with the contacts tool. The other kind selected alone enables the command, which then says what to
// select and selects nothing more.
TEST_F(BoreholesProgramTest, AutoSelectAsksForTheSelectionOfTheCurrentTool) {
  struct Case {
    int tool;
    bool selectRegion;
    const char* message;
  };
  for (const Case& c : {Case{kSelectSegments, false, "You must select a region first."},
                        Case{kSelectContacts, true, "You must select a contact first."}}) {
    SCOPED_TRACE(c.message);
    triggerWhenAccepted(c.tool);
    ASSERT_TRUE(processUntil([&c] { return tnGetCurrentTool() == c.tool; }));
    contactrec* top = bhGetBoreholeList()->contacts;
    if (c.selectRegion)
      seInsertBhRegionIntoSelectedRegions(top, false);
    else
      seInsertInterfaceIntoSelectedInterfaces(top, false);
    ASSERT_TRUE(processUntil([this] { return command(kAutoSelect)->isEnabled(); }));
    std::string shown;
    whenModal([&shown](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) shown = box->text().toStdString();
      qobject_cast<QDialog*>(modal)->accept();
    });
    triggerWhenAccepted(kAutoSelect);
    ASSERT_TRUE(processUntil([&shown] { return !shown.empty(); }));
    EXPECT_EQ(shown, c.message);
    EXPECT_EQ(seSelectedInterfaces().size() + seSelectedBhRegions().size(), 1u);
    seClearSelectedInterfaces(true);
    seClearSelectedBhRegions(true);
  }
}

}  // namespace

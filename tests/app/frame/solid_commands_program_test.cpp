// Solids in the running program: the primitives from the Solids menu through their dialogs, a prism
// drawn in the window, the solids' display page and export, and a SOLID card file opened from the
// command line.
#include <QAbstractButton>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "RunningProgramFixture.h"
#include "app/solid/SolidPrimitives.h"
#include "app/solid/ui/DlgPrism.h"
#include "app/solid/ui/DlgSphere.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "base/units/Units.h"
#include "core/geometry/TriList.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewNavigate.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "display/ui/DlgDisplayOptions.h"
#include "edit/selection/TinSelections.h"
#include "geom/solid/SolidShapes.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidDisplay.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/tin/Tin.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"
#include "uikit/ui/TabDialogZELT.h"

namespace {

// Drives the running program as a user would, by command ids, dialog answers and posted mouse and
// key events, then checks the solids it leaves behind. A test arms whenModal or whenReady with the
// answer to a dialog before it triggers the command that opens it. Results are awaited with
// processUntil before a solid is read, since they need not be there when the trigger returns. The
// solids, the TINs, the selections and the display options are global to the process, so the tests
// reach them through free functions, and the teardown deletes the solids.
constexpr int kCube = 37625, kCylinder = 37626, kMaterials = 37628, kPrism = 37630, kSphere = 37632, kExport = 38483,
              kObliqueView = 37717, kDisplayOptions = 37322, kTinToExtrudedSolid = 37933, kSetOperations = 37631,
              kFillBetweenTins = 37934;
// A control id on the Solid Data page, so it is looked up on that page and not on the dialog
// around it.
constexpr int kSolidFacesCheck = 8;

// Searches nested children too and clicks the first button whose text is exactly the one given, so
// a caption with a mnemonic "&" would not match. A missing button is recorded as a failure without
// stopping the test, and the dialog then stays unanswered.
void clickButton(QWidget* dialog, const QString& text) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->text() == text) return button->click();
  ADD_FAILURE() << "no button " << text.toStdString();
}

class SolidCommandsTest : public RunningProgramFixture {
 protected:
  // The solids go before the base class takes the program down. The card file goes last; most
  // tests never write it, and removing a file that does not exist is no error.
  void TearDown() override {
    soDeleteAllSolids();
    RunningProgramFixture::TearDown();
    std::filesystem::remove(file);
  }
  // Runs the command, answering its dialog with OK; the dialog's title.
  QString runWithOk(int id) {
    // The handler fills this local by reference, so the dialog has to be answered before
    // triggerWhenAccepted returns. With no dialog the title stays empty and the caller's
    // comparison fails.
    QString title;
    whenModal([&title](QWidget* dialog) {
      title = dialog->windowTitle();
      clickButton(dialog, "OK");
    });
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns a QString.
    EXPECT_TRUE(command(id)->isEnabled());
    triggerWhenAccepted(id);
    return title;
  }
  // Runs an export as start begins it, keeping the proposed name "solids.sol" in a folder of its own;
  // the file's text, or none when it was not written. The file dialog's title goes to title.
  std::optional<std::string> exportedText(const std::string& folderName, const std::function<void()>& start,
                                          QString* title = nullptr) {
    const std::filesystem::path folder = file.parent_path() / folderName;
    std::filesystem::create_directory(folder);
    // A failed ASSERT in here leaves only this handler, not exportedText; the export then shows up
    // as not written.
    whenModal([&folder, title](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      if (title) *title = dialog->windowTitle();
      dialog->setDirectory(QString::fromStdString(folder.string()));
      // QFileDialog declares accept as protected, while QDialog has it public. The call is
      // virtual, so the file dialog's own accept still runs with the proposed name.
      static_cast<QDialog*>(dialog)->accept();
    });
    start();
    const std::filesystem::path exported = folder / "solids.sol";
    const bool written = processUntil([&exported] { return std::filesystem::exists(exported); });
    std::ifstream in(exported);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The folder is removed before the result is decided, so a failed export leaves nothing behind
    // either. When the file never appeared, the stream was not open and the text is just empty;
    // written is what tells that apart from an empty file.
    std::filesystem::remove_all(folder);
    if (!written) return std::nullopt;
    return text;
  }
  // The process id keeps test processes running side by side out of each other's files. The stem
  // also names the export folders, and the TIN tests append ".tin" to the whole path.
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("zelt-solids-" + std::to_string(QCoreApplication::applicationPid()) + ".sol");
};

TEST_F(SolidCommandsTest, TheDefaultCubeIsAddedUnderSolidsAndDrawn) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  // Taken before the cube exists, as the reference that the last check compares against.
  const QImage empty = graphics.grabPicture();

  EXPECT_EQ(runWithOk(kCube), "Create Cube");
  ASSERT_TRUE(processUntil([] { return soGetSolidCount() == 1; }));
  solidrec* cube = soGetFirstSolid();
  EXPECT_EQ(cube->name, "New Cube");
  // The default cube measures 100 x 100 x 100 = 1e6, and its six faces of two triangles each give
  // the 12 below.
  EXPECT_NEAR(cube->volume, 1e6, 1e-6);
  EXPECT_EQ(soGetSolidTriangleCount(cube), 12);
  ASSERT_NE(cube->treeItem, nullptr);
  EXPECT_EQ(cube->treeItem->GetName(), "New Cube");
  EXPECT_EQ(ptGetParentItem(cube->treeItem)->GetModuleKind(), MK_SOLID);

  // The flag marks an edge list still to be built and is cleared once that is done, which happens
  // some time after the solid is counted.
  EXPECT_TRUE(processUntil([cube] { return (cube->displayFlags & SOLID_EDGES_LIST) == 0; })) << "edges built";
  EXPECT_TRUE(processUntil([&] { return graphics.grabPicture() != empty; })) << "the cube shows";
}

// Frame in a turned view fits the whole solid: every corner of a long flat block lies inside the box
// the view is fitted to, not only its two extreme corners.
TEST_F(SolidCommandsTest, FrameInATurnedViewTakesTheWholeSolid) {
  startAndShowGraphics();
  CubeValues block;
  // Long and flat on purpose. Once turned, the corners (0, 0, 0) and (400, 40, 20) need not be the
  // outermost in the view; one such as (400, 0, 0) can reach further, and a box made from the two
  // alone would cut it off.
  block.dx = 400.0, block.dy = 40.0, block.dz = 20.0;
  solidrec* solid = spAddPrimitiveSolid("block", spBuildCubeList(block));
  ASSERT_NE(solid, nullptr);
  maRotateByDrag(75, 20, 1);
  ASSERT_EQ(maGetViewMode(), kViewOblique);
  FrameAllData(0, 0);
  maExtentsBox framed;
  GetViewDataExtents(&framed.min.x, &framed.min.y, &framed.min.z, &framed.max.x, &framed.max.y, &framed.max.z);
  for (double x : {0.0, block.dx})
    for (double y : {0.0, block.dy})
      for (double z : {0.0, block.dz}) {
        // Corners are compared in view coordinates, the same ones the framed box is in. Only x and
        // y count, as they span the picture; 1e-9 allows for rounding.
        const Point3d p = maWorldToViewCopy({x, y, z}, true);
        EXPECT_TRUE(p.x >= framed.min.x - 1e-9 && p.x <= framed.max.x + 1e-9 && p.y >= framed.min.y - 1e-9 &&
                    p.y <= framed.max.y + 1e-9)
            << "corner " << x << " " << y << " " << z << " left out";
      }
}

TEST_F(SolidCommandsTest, SphereAndCylinderAreMadeThroughTheirDialogs) {
  startAndShowGraphics();
  struct Case {
    int id;
    const char* title;
    const char* name;
    int triangles;
  } cases[] = {
      {kSphere, "Create Sphere", "New Sphere", 972},
      {kCylinder, "Create Cylinders", "New Cylinder", 72 + 324},
  };
  for (const Case& c : cases) {
    // The sphere is still there when the cylinder is made, so each case waits for one more than it
    // found: 0 to 1, then 1 to 2. The newest solid is the last in soGetSolids.
    const int before = soGetSolidCount();
    EXPECT_EQ(runWithOk(c.id).toStdString(), c.title);
    ASSERT_TRUE(processUntil([before] { return soGetSolidCount() == before + 1; })) << c.title;
    solidrec* made = soGetSolids().back();
    EXPECT_EQ(made->name, c.name);
    EXPECT_EQ(soGetSolidTriangleCount(made), c.triangles) << c.title;
    EXPECT_GT(made->volume, 0.0) << c.title;
    EXPECT_NE(made->treeItem, nullptr) << c.title;
  }
}

TEST_F(SolidCommandsTest, MaterialPropertiesOpensTheMaterialsEditor) {
  startAndShowGraphics();
  QString title;
  whenModal([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    clickButton(dialog, "Cancel");
  });
  ASSERT_TRUE(command(kMaterials)->isEnabled());
  triggerWhenAccepted(kMaterials);
  EXPECT_EQ(title.toStdString(), "Material Properties");
}

TEST_F(SolidCommandsTest, APrismNeedsPlanView) {
  startAndShowGraphics();
  triggerWhenAccepted(kObliqueView);
  ASSERT_TRUE(processUntil([] { return maGetViewMode() == kViewOblique; }));
  QString warning;
  whenModal([&warning](QWidget* box) {
    // The text is kept only if the window is a message box. Were the prism dialog to open instead,
    // it would be answered too, but warning would stay empty and the wait below would fail.
    if (auto* message = qobject_cast<QMessageBox*>(box)) warning = message->text();
    clickButton(box, "OK");
  });
  triggerWhenAccepted(kPrism);
  EXPECT_TRUE(processUntil([&warning] { return !warning.isEmpty(); }));
  EXPECT_EQ(warning.toStdString(), "You must be in planview to create a prism.");
  EXPECT_EQ(soGetSolidCount(), 0);
}

TEST_F(SolidCommandsTest, ASquareDrawnInPlanViewBecomesAPrism) {
  CGraphicsWindow& graphics = startAndShowGraphics();
  ASSERT_EQ(maGetViewMode(), kViewPlan);
  QString title;
  // Four corners clicked, then Enter; the prism dialog that follows is answered with OK.
  QTimer::singleShot(0, [&] {
    for (QPoint corner : {QPoint(40, 40), QPoint(140, 40), QPoint(140, 140), QPoint(40, 140)}) {
      postMouse(graphics, QEvent::MouseMove, corner, Qt::NoButton);
      postMouse(graphics, QEvent::MouseButtonPress, corner, Qt::LeftButton);
      postMouse(graphics, QEvent::MouseButtonRelease, corner, Qt::LeftButton);
    }
    // postEvent takes ownership of the event and deletes it after delivery, so it must come from
    // new and not from the stack.
    QCoreApplication::postEvent(&graphics, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCoreApplication::postEvent(&graphics, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
    whenModal([&title](QWidget* dialog) {
      title = dialog->windowTitle();
      clickButton(dialog, "OK");
    });
  });
  triggerWhenAccepted(kPrism);
  ASSERT_TRUE(processUntil([] { return soGetSolidCount() == 1; }));
  EXPECT_EQ(title.toStdString(), "Create Prism");
  solidrec* prism = soGetFirstSolid();
  EXPECT_EQ(prism->name, "New Prism");
  // Two caps of two triangles and four sides of two make 4 + 8 = 12. The 8 points below are four
  // per cap, shared between the faces, with no extra point for closing the outline.
  EXPECT_EQ(soGetSolidTriangleCount(prism), 12);
  trilistrec* list = soGetSolidTriList(prism);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->numPoints, 8);
  EXPECT_GT(prism->volume, 0.0) << "faces outward";
}

TEST_F(SolidCommandsTest, ThePrismShowsLengthUnitsAndTheSphereStepsItsDivisions) {
  start({"zelt"});
  std::string length;
  gnGetUnitsLabel(20000, length);
  CDlgPrism prism(PrismValues{}, nullptr);
  prism.show();
  for (int id : {20000, 20001, 20003, 20004}) {
    auto* units = qobject_cast<QLabel*>(kitDialogItem(&prism, id));
    ASSERT_NE(units, nullptr) << id;
    EXPECT_EQ(units->text().toStdString(), length) << id;
  }
  EXPECT_FALSE(kitDialogItem(&prism, 28)->isEnabled()) << "no solids: the status reads 0.0, greyed";
  prism.close();

  SphereValues values;
  // One below the limit, so the first step reaches 25 and the second has to leave it there.
  values.divisions = 24;
  CDlgSphere sphere(values, nullptr);
  sphere.show();
  auto* spin = dynamic_cast<CSpinButtonCtrlZELT*>(kitDialogItem(&sphere, 1918));
  auto* divisions = dynamic_cast<CEditZELTInt*>(kitDialogItem(&sphere, 1791));
  ASSERT_NE(spin, nullptr);
  ASSERT_NE(divisions, nullptr);
  spin->Step(1);
  EXPECT_EQ(divisions->GetInt(), 25);
  spin->Step(1);
  EXPECT_EQ(divisions->GetInt(), 25) << "the arrows stop at 25";
  sphere.close();
}

TEST_F(SolidCommandsTest, TheSolidDisplayPageTurnsFacesOn) {
  startAndShowGraphics();
  runWithOk(kCube);
  ASSERT_TRUE(processUntil([] { return soGetSolidCount() == 1; }));
  // Switched off first, so that the single click on the check box has to end in on.
  soGetDisplayOptions().faces.SetOn(0);
  // Static so that the lambda without captures can use it. It is cleared on the next line because
  // a static keeps its value when the test is repeated in one process.
  static CDlgDisplayOptions* shown = nullptr;
  shown = nullptr;
  std::vector<std::string> texts;
  whenReady(
      [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* d = dynamic_cast<CDlgDisplayOptions*>(w); d && d->isVisible()) shown = d;
        return shown != nullptr;
      },
      [&texts] {
        texts = shown->ListTexts();
        QWidget* page = shown->TabOf(" Solid Data")->currentWidget();
        qobject_cast<QAbstractButton*>(kitDialogItem(page, kSolidFacesCheck))->click();
        qobject_cast<QAbstractButton*>(kitDialogItem(shown, IDC_KIT_OK))->click();
      },
      "the Display Options dialog did not come up");
  triggerWhenAccepted(kDisplayOptions);
  // Waiting for the modal window to go as well makes sure OK has been handled before the option is
  // read.
  EXPECT_TRUE(processUntil([&texts] { return !texts.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_NE(std::find(texts.begin(), texts.end(), " Solid Data"), texts.end());
  EXPECT_EQ(soGetDisplayOptions().faces.IsOn(), 1);
}

TEST_F(SolidCommandsTest, ExportWritesTheSelectedSolidsToACardFile) {
  startAndShowGraphics();
  runWithOk(kCube);
  ASSERT_TRUE(processUntil([] { return soGetSolidCount() == 1; }));
  ExplorerTreeCtrl* tree = app->frame()->explorerTree()->Tree();
  tree->SelectByClick(app->frame()->explorerTree()->EntryOf(soGetFirstSolid()->treeItem), Qt::NoModifier);
  // Chosen from the explorer's menu of the selected solids.
  QString title;
  const std::optional<std::string> text = exportedText(
      file.stem().string(),
      [] {
        ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
        ptRunContextCommand(ptPrepareContextMenu(soGetFirstSolid()->treeItem, 0, 0), kExport);
      },
      &title);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(title, "Export Solids");
  // rfind from position 0 can match only at the very start, so this asks whether the text begins
  // with the SOLID card.
  EXPECT_EQ(text->rfind("SOLID", 0), 0u);
  EXPECT_NE(text->find("SNAM \"New Cube\""), std::string::npos);
}

// The graphics window's Solids pop-up exports the solids picked there, not the explorer's.
TEST_F(SolidCommandsTest, ExportFromTheGraphicsTakesThePickedSolids) {
  startAndShowGraphics();
  runWithOk(kCube);
  ASSERT_TRUE(processUntil([] { return soGetSolidCount() == 1; }));
  // Both cubes are created as "New Cube"; renaming the first before the second is made tells them
  // apart without relying on their order in the list.
  soGetFirstSolid()->name = "listed";
  runWithOk(kCube);
  ASSERT_TRUE(processUntil([] { return soGetSolidCount() == 2 && FrameAcceptsCommands(); }));
  solidrec* listed = soGetFirstSolid()->name == "listed" ? soGetFirstSolid() : soGetFirstSolid()->next;
  solidrec* picked = listed == soGetFirstSolid() ? soGetFirstSolid()->next : soGetFirstSolid();
  picked->name = "picked";
  // The two selections deliberately disagree: the tree holds one solid and the graphics selection
  // the other, so the exported names show which was used.
  ptTree().Select(listed->treeItem);
  seInsertSolidIntoSelectedSolids(picked, false);
  const std::optional<std::string> text =
      exportedText(file.stem().string() + "-picked", [this] { triggerWhenAccepted(kExport); });
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("SNAM \"picked\""), std::string::npos) << *text;
  EXPECT_EQ(text->find("listed"), std::string::npos) << *text;
}

TEST_F(SolidCommandsTest, ATinExtrudedIsHiddenAndItsSolidDrawn) {
  std::ofstream(file.string() + ".tin") << "TIN\nBEGT\nTNAM \"plane\"\nVERT 4\n0 0 0 0\n100 0 100 0\n100 100 100 0\n"
                                           "0 100 0 0\nTRI 2\n1 2 3\n1 3 4\nENDT\n";
  start({"zelt", "-f", file.string() + ".tin"});
  std::filesystem::remove(file.string() + ".tin");
  ASSERT_TRUE(processUntil([] { return tnGetActiveTin() != nullptr; }));
  tinrec* tin = tnGetActiveTin();
  // Refreshes the commands' enabled state for the TIN just loaded, which the isEnabled check
  // further down reads.
  app->frame()->actions().updateCommands();
  // The plane rises from z 0 to 100: the proposed base is -100. The user switches to an offset, which
  // shows its default 10, and enters -5.
  QString title, baseShown, offsetShown, labelShown;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    auto* edit = qobject_cast<QLineEdit*>(kitDialogItem(dialog, 2849));
    baseShown = edit->text();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 3071))->click();
    // The same edit field serves both modes: it is read once as the base, then again after the
    // click has switched it to the offset.
    offsetShown = edit->text();
    labelShown = qobject_cast<QLabel*>(kitDialogItem(dialog, 2810))->text();
    edit->setText("-5");
    clickButton(dialog, "OK");
  });
  ASSERT_TRUE(command(kTinToExtrudedSolid)->isEnabled());
  triggerWhenAccepted(kTinToExtrudedSolid);
  ASSERT_TRUE(processUntil([] { return soGetSolidCount() == 1; }));
  EXPECT_EQ(title.toStdString(), "Extrude/Offset Tin->Solid");
  EXPECT_EQ(baseShown.toDouble(), -100.0);
  EXPECT_EQ(offsetShown.toDouble(), 10.0);
  EXPECT_EQ(labelShown.toStdString(), "Distance:");
  solidrec* solid = soGetFirstSolid();
  EXPECT_EQ(solid->name, "plane");
  // The offset is measured vertically: the plan area 100 x 100 times 5 is 50000. Measured square
  // to this 45 degree plane, whose own area is about 14142, it would be about 70711. The negative
  // distance still gives a positive volume.
  EXPECT_NEAR(solid->volume, 100.0 * 100.0 * 5.0, 1e-6);
  EXPECT_FALSE(tin->flags & TIN_VISIBLE);
  EXPECT_TRUE(processUntil([solid] { return (solid->displayFlags & SOLID_EDGES_LIST) == 0; })) << "edges built";
}

TEST_F(SolidCommandsTest, TwoOverlappingCubesAreUnitedAndTheTickedInputsDeleted) {
  startAndShowGraphics();
  // The boxes span x 0 to 100 and 50 to 150. They are selected in this order, which is the order
  // the dialog names them in.
  for (double x : {0.0, 50.0}) {
    solidrec* cube = soNewSolid(true, "", "", nullptr);
    soSetSolidName(cube, x == 0 ? "left" : "right");
    soSetSolidTriList(cube, sgTestBox({x, 0, 0}, 100, 100, 100));
    soUpdateSolidMeasures(cube);
    seInsertSolidIntoSelectedSolids(cube, false);
  }
  app->frame()->actions().updateCommands();
  QString title, first, second;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    first = qobject_cast<QLabel*>(kitDialogItem(dialog, 2328))->text();
    second = qobject_cast<QLabel*>(kitDialogItem(dialog, 2330))->text();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 11))->click();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 12))->click();
    clickButton(dialog, "OK");
  });
  ASSERT_TRUE(command(kSetOperations)->isEnabled());
  triggerWhenAccepted(kSetOperations);
  // Two inputs plus the result, less the two ticked for deletion, leave one.
  ASSERT_TRUE(processUntil([] { return soGetSolidCount() == 1; }));
  EXPECT_EQ(title.toStdString(), "Set Operations");
  EXPECT_EQ(first.toStdString(), "left");
  EXPECT_EQ(second.toStdString(), "right");
  solidrec* united = soGetFirstSolid();
  EXPECT_EQ(united->name, "New Solid");
  // The overlap counts once: 1e6 + 1e6 - 50 x 100 x 100 = 1.5e6.
  EXPECT_NEAR(soGetSolidVolume(united), 150.0 * 100.0 * 100.0, 1e-6);
  EXPECT_TRUE(processUntil([united] { return (united->displayFlags & SOLID_EDGES_LIST) == 0; })) << "edges built";
}

TEST_F(SolidCommandsTest, TwoTinsAreFilledBetweenIntoOneSolid) {
  std::ofstream(file.string() + ".tin")
      << "TIN\nBEGT\nTNAM \"low\"\nVERT 4\n0 0 0 0\n100 0 0 0\n100 100 0 0\n0 100 0 0\nTRI 2\n1 2 3\n1 3 4\nENDT\n"
         "TIN\nBEGT\nTNAM \"high\"\nVERT 4\n0 0 50 0\n100 0 50 0\n100 100 50 0\n0 100 50 0\nTRI 2\n1 2 3\n1 3 "
         "4\nENDT\n";
  start({"zelt", "-f", file.string() + ".tin"});
  std::filesystem::remove(file.string() + ".tin");
  ASSERT_TRUE(processUntil([] { return tnGetTinCount() == 2; }));
  // Both TINs have to be selected before the commands are updated, as the fill works on the
  // selected pair.
  for (tinrec* tin = tnGetFirstTin(); tin; tin = tin->next) seInsertTinIntoSelectedTins(tin, false, false);
  app->frame()->actions().updateCommands();
  QString title;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    clickButton(dialog, "OK");
  });
  ASSERT_TRUE(command(kFillBetweenTins)->isEnabled());
  triggerWhenAccepted(kFillBetweenTins);
  ASSERT_TRUE(processUntil([] { return soGetSolidCount() == 1; }));
  EXPECT_EQ(title.toStdString(), "Fill Between TINs");
  EXPECT_EQ(soGetFirstSolid()->name, "New Solid");
  EXPECT_NEAR(soGetSolidVolume(soGetFirstSolid()), 100.0 * 100.0 * 50.0, 1e-6);
}

TEST_F(SolidCommandsTest, ASolidCardFileOpensFromTheCommandLine) {
  // The first three numbers of a TRI row are vertex indices counted from 0, unlike the TIN cards
  // above, which count from 1. Their order turns each face outward: 0 2 1 on the floor points
  // down.
  std::ofstream(file) << "SOLID\nBEGS\nID 1\nMAT 1\nSNAM \"wedge\"\nVERT 4\n  0\t0\t0\n  10\t0\t0\n  0\t10\t0\n"
                         "  0\t0\t10\nTRI 4\n  0\t2\t1\t0\n  0\t1\t3\t0\n  1\t2\t3\t0\n  0\t3\t2\t0\n"
                         "LAYERS 1 2\nTOPCELLBIAS 0 0.800000\nMINCELLTHICK 0.1\nENDS\n";
  start({"zelt", "-f", file.string()});
  ASSERT_TRUE(processUntil([] { return soGetSolidCount() == 1; }));
  solidrec* wedge = soGetFirstSolid();
  EXPECT_EQ(wedge->name, "wedge");
  EXPECT_EQ(wedge->endLayer, 2);
  // A corner tetrahedron with three edges of 10 has the volume 10 x 10 x 10 / 6, about 166.67.
  EXPECT_NEAR(wedge->volume, 1000.0 / 6.0, 1e-9);
  EXPECT_NE(wedge->treeItem, nullptr);
}

}  // namespace

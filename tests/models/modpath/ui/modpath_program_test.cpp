// The MODPATH menu in the running program: particles generated in the selected cells are drawn, the
// display options open on the particle page, and recomputed pathlines come in from a MODPATH run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <fstream>

#include "app/ui/graphics/PathlineAnimation.h"
#include "ModflowProgramFixture.h"
#include "core/commands/FrameGate.h"
#include "core/prefs/ModelExecutables.h"
#include "core/prefs/Preferences.h"
#include "core/shell/ToolIds.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/ui/CDlgDispOptsParticles.h"
#include "io/project/OpenFile.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/solution/CcfFunction.h"
#include "models/modflow/solution/SolutionReader.h"
#include "models/modpath/data/ModpathData.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "models/modpath/files/ResponseFile.h"
#include "models/modpath/particles/ModpathFlags.h"
#include "models/modpath/particles/ParticleSetItems.h"
#include "models/modpath/particles/Particles.h"
#include "support/EventWaits.h"
#include "support/SquareMesh.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/TabDialogZELT.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// enabledModpathItem finds the menu bar commands by these ids, and chooseFromMenu does the same
// for the three explorer commands kNewParticleSet, kViewPathlineReport and kProperties. The lookup
// never reads an item's text, so an id that differs from the program's own shows up as a null item
// or as a failed "offered" check.
constexpr int kGenerateAtCells = 37527, kModpathDisplayOptions = 37526, kNewParticleSet = 38392,
              kViewPathlineReport = 38486, kProperties = 38309, kRecomputePathlines = 37802,
              kGeneralOptions = 37725, kIface = 37481, kCaptureZoneToArcs = 37524, kPorosity = 37530;

// Tests start the program, build a 4 by 4 by 2 grid where they need one, trigger a command and
// then wait with processUntil, because dialogs, redraws and runs advance in the event loop. A
// handler for a dialog has to be registered before the command that opens it. What such a handler
// records goes into static variables, which stay valid whenever it runs; they are reset first
// because a static keeps its value when the test is repeated in one process.
class ModpathProgramTest : public ModflowProgramFixture {
 protected:
  // mpModflowParticles() is one store shared by the whole process, so sets left in it would turn
  // up in the next test. The FEMWATER store is not cleared here; the test that fills it does that
  // itself.
  void TearDown() override {
    mpModflowParticles().Clear();
    ModflowProgramFixture::TearDown();
  }
  // MODPATH's run files in a folder of their own and a MODPATH stand-in there that runs the shell
  // lines given (the folder is "$(dirname "$0")" to them), then writes two points of particle 1 and
  // reports success.
  static std::filesystem::path fakeModpathFolder(const std::string& name, const std::string& before) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder. Within one process the callers pass different prefixes.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The options belong to the MODPATH simulation, so callers run mpNewSimulation before this.
    // The two settings go together: the location choice and the response file it refers to.
    mpGetParticleOptions()->filesLocation = 1;
    mpGetParticleOptions()->specifiedFileName = (folder / "run.rsp").string();
    const std::filesystem::path fake = folder / "fakempath";
    std::ofstream(fake) << "#!/bin/sh\n"
                        << before << "printf '@ compact\\n1 5 5 0.5 5 0 1 1\\n1 15 15 0.5 5 10 6 1\\n' > "
                                     "\"${1%.rsp}.pth\"\necho successfully\n";
    // A newly written file has no execute permission, and without it the program could not launch
    // the script.
    std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
    SetModelExecutablePath(MODEL_MODPATH, fake.string());
    return folder;
  }
  // Leaves two cells selected, one in each layer, and a MODFLOW simulation but no MODPATH one.
  // Tests that need MODPATH data before their command call mpNewSimulation themselves.
  void simulationWithTwoSelectedCells() {
    start({"zelt", "-dm", "3dgrid"});
    ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 4, 2, 40.0, 40.0, 20.0}));
    ASSERT_TRUE(mfNewSimulation());
    seSelectGridCells({geGet3DCell(1, 1, 1), geGet3DCell(2, 3, 2)}, false);
  }
  // The item of the 3D Grid module's MODPATH menu, brought up to date as opening the menu does, once
  // it is enabled and the program takes commands; null when it never is.
  QAction* enabledModpathItem(int id, const QString& menuName = "MODPATH") {
    tnSetCurrentModule(MODULE_3DGRID);
    QAction* item = nullptr;
    processUntil([&] {
      // Reset on each pass, so that an item found earlier is not kept when a later pass no longer
      // finds it.
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == menuName) {
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && item->isEnabled() && commandsAccepted();
    });
    // The result of the wait is not used, so after a timeout item may still point to a disabled
    // entry; checking again turns that into null.
    return item && item->isEnabled() ? item : nullptr;
  }
  // A pumping well in cell 1 and a backward set of three particles whose current pathlines run from
  // the well out to three corners: a capture zone to draw.
  void threePathlinesIntoAWell() {
    start({"zelt", "-dm", "3dgrid"});
    ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 4, 2, 40.0, 40.0, 20.0}));
    ASSERT_TRUE(mfNewSimulation());
    ASSERT_EQ(mpNewSimulation(), 1);
    // One series with one value for the one cell. A negative rate takes water out of the aquifer
    // in MODFLOW, which makes this a pumping well.
    const BcCellSeries rates = {{-100.0}};
    ASSERT_TRUE(mfModelData()->AddBcCells(3, {1}, {""}, {"well"}, {1.0}, {0}, &rates));
    EParticles& particles = mpModflowParticles();
    // The set index -1 in the calls below means the newest set. Tests that add a second set rely
    // on this too: their particle lands in set 1, not in set 0.
    particles.NewSet(true, true);
    particles.SetDirection(1, -1);
    for (int i = 0; i < 3; ++i) particles.AddParticle(EParticle(0.5, 0.5, 0.5, 1, -1, -1, kParticleModflow), -1);
    // Together with the start at (5, 5), these ends span an area. Were they all on one line
    // through the well, there would be no zone to outline.
    const double ends[3][2] = {{30.0, 5.0}, {5.0, 30.0}, {30.0, 30.0}};
    for (int i = 0; i < 3; ++i) {
      // Each path has two points, the first in the well's cell at time 0 and the second at its
      // corner at time 10.
      particles.AddParticlePathPoint(i, 5.0, 5.0, 5.0, 0.0, -1);
      particles.AddParticlePathPoint(i, ends[i][0], ends[i][1], 5.0, 10.0, -1);
    }
    // Without this mark the display would take the set as out of date and start a MODPATH run for
    // it, instead of drawing the points given above.
    particles.SetPathlinesCurrent(-1);
  }
  CDlgTreeKVX* explorer() { return app->frame()->explorerTree(); }
  // Chooses the command from the node's explorer menu once the node alone is selected.
  void chooseFromMenu(ETreeItem* node, int id) {
    // The node needs its entry in the tree widget by now. Entries appear some time after the node
    // itself, so callers wait for EntryOf to return one first.
    explorer()->Tree()->SelectByClick(explorer()->EntryOf(node), Qt::NoModifier);
    ASSERT_TRUE(processUntil([] { return commandsAccepted(); }));
    // Prepared after the selection has settled, so that the enabled states belong to this node. A
    // fatal assertion in here leaves only this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    const ContextMenu menu = ptPrepareContextMenu(node, 0, 0);
    bool offered = false;
    for (const MenuEntry& e : menu.entries) offered = offered || (e.id == id && e.enabled);
    ASSERT_TRUE(offered) << id;
    ptRunContextCommand(menu, id);
  }
  // The title and button texts of the next modal dialog, closed with its Cancel button.
  static void noteAndCancel(QString& title, QString& cancelText) {
    // This returns at once and the handler runs later, writing through the two references. They
    // must therefore refer to variables that outlive the call, which is why callers pass statics.
    // The texts are read before the click, while the dialog is certainly still there.
    whenModal([&title, &cancelText](QWidget* d) {
      title = d->windowTitle();
      auto* cancel = qobject_cast<QAbstractButton*>(kitDialogItem(d, IDC_KIT_CANCEL));
      cancelText = cancel->text();
      cancel->click();
    });
  }
  // The status bar's message or one of its panes says the text.
  bool statusShows(const QString& text) {
    // Both places are compared for the whole text, so a longer message that merely contains it
    // does not count.
    QStatusBar* bar = app->frame()->statusBar();
    if (bar->currentMessage() == text) return true;
    for (QLabel* label : bar->findChildren<QLabel*>())
      if (label->text() == text) return true;
    return false;
  }
  bool listShown(const std::string& name) {
    // A list that has never been built counts as not shown, just like one that is built and
    // hidden.
    const drDisplayList* list = app->frame()->graphicsWindow()->graphics().record().lists.find(name);
    return list && list->shown;
  }
};

TEST_F(ModpathProgramTest, ParticlesGeneratedAtTheSelectedCellsAreDrawn) {
  simulationWithTwoSelectedCells();
  static QString count;
  count.clear();
  whenModal([](QWidget* d) {
    qobject_cast<QComboBox*>(kitDialogItem(d, 2222))->setCurrentIndex(0);
    // At position 4 the label reads 8 particles for a cell; with two cells selected the set must
    // then hold 2 x 8 = 16.
    qobject_cast<QSlider*>(kitDialogItem(d, 2180))->setValue(4);
    count = qobject_cast<QLabel*>(kitDialogItem(d, 2182))->text();
    qobject_cast<QAbstractButton*>(kitDialogItem(d, IDC_KIT_OK))->click();
  });
  QAction* item = enabledModpathItem(kGenerateAtCells);
  ASSERT_TRUE(item) << "MODPATH > Generate Particles at Selected Cells";
  item->trigger();
  // A filled count shows that the handler ran, and the missing modal widget shows that the dialog
  // has closed. Either one alone could hold too early: no dialog is open before the command brings
  // it up.
  ASSERT_TRUE(processUntil([] { return !count.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(count, "8");
  EParticles& particles = mpModflowParticles();
  ASSERT_EQ(particles.GetNumParticles(), 16);
  EXPECT_NE(testProjectModifiedFlags(PM_MODPATH), 0u);
  const std::string starts = particles.GetSet(-1).ListName("starts");
  EXPECT_TRUE(processUntil([&] { return listShown(starts); })) << "the redraw draws the starting points";
  // Checked only after the wait above, since the bit is cleared when the list of starting points
  // is built.
  EXPECT_EQ(particles.GetSet(-1).dirty & kSetDirtyStarts, 0);
  ETreeItem* node = particles.GetSet(-1).treeItem;
  ASSERT_TRUE(node) << "the new set has its explorer node at once";
  // The node exists as soon as the set does, but its row in the tree widget follows in the event
  // loop, hence the wait.
  EXPECT_TRUE(processUntil([&] { return explorer()->EntryOf(node) != nullptr; }));
}

// The particle page also hands the capture zone fill pattern chosen on its button to the display.
TEST_F(ModpathProgramTest, DisplayOptionsOpenOnTheParticlePageAndKeepTheFillPattern) {
  simulationWithTwoSelectedCells();
  // A QPointer turns null by itself when the dialog is deleted, so the wait at the end copes with
  // a dialog that is destroyed as well as with one that is only hidden.
  static QPointer<CDlgDisplayOptions> shown;
  static bool particlePage = false;
  shown = nullptr;
  particlePage = false;
  // Starts from a value other than the 9 chosen below, so that finding 9 afterwards proves it came
  // through the dialog.
  gdParticleDisp.captureZoneFill.pattern = 0;
  whenReady(
      [] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* d = dynamic_cast<CDlgDisplayOptions*>(w); d && d->isVisible()) shown = d;
        return !shown.isNull();
      },
      [] {
        // The tab is looked up by its text, and the leading space is part of that text.
        CTabDialogZELT* tabs = shown->TabOf(" 3D Grid Data");
        auto* page = tabs ? dynamic_cast<CDlgDispOptsParticles*>(tabs->currentWidget()) : nullptr;
        particlePage = page != nullptr;
        constexpr int kCaptureZoneFillButton = 2066;
        if (page)
          if (auto* fill = dynamic_cast<CColorButtonPattern*>(kitDialogItem(page, kCaptureZoneFillButton)))
            fill->m_nPattern = 9;
        // OK is clicked even if the page was not found. The dialog then still closes, and the test
        // fails on particlePage instead of waiting on an open dialog.
        qobject_cast<QAbstractButton*>(kitDialogItem(shown.data(), IDC_KIT_OK))->click();
      },
      "Display Options did not come up");
  QAction* item = enabledModpathItem(kModpathDisplayOptions);
  ASSERT_TRUE(item) << "MODPATH > Display Options...";
  item->trigger();
  ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget() && (!shown || !shown->isVisible()); }));
  EXPECT_TRUE(particlePage);
  EXPECT_EQ(gdParticleDisp.captureZoneFill.pattern, 9);
}

TEST_F(ModpathProgramTest, ParticleSetsLiveInTheExplorer) {
  simulationWithTwoSelectedCells();
  EParticles& particles = mpModflowParticles();
  // Builds the explorer nodes, among them the folder whose menu offers the command for a new set.
  particles.RebuildTreeItems(true);
  ETreeItem* folder = ptGetParticleSetFolder();
  ASSERT_TRUE(folder);
  ASSERT_TRUE(processUntil([&] { return explorer()->EntryOf(folder) != nullptr; }));
  ASSERT_NO_FATAL_FAILURE(chooseFromMenu(folder, kNewParticleSet));
  ASSERT_EQ(particles.GetNumSets(), 1);
  ETreeItem* node = particles.GetSet(0).treeItem;
  ASSERT_TRUE(node);
  EXPECT_EQ(ptGetParentItem(node), folder);
  ASSERT_TRUE(processUntil([&] { return explorer()->EntryOf(node) != nullptr; }));
  EXPECT_EQ(explorer()->EntryOf(node)->text(0), "particle set");

  EParticleSet& set = particles.GetSet(0);
  // The particle and its path are written straight into the set, past AddParticle, so the display
  // is marked out of date and a redraw requested by hand below. The reference stays good because
  // no set is added or removed after it is taken.
  set.particles = {EParticle(0.5, 0.5, 0.5, 1, -1, -1, kParticleModflow)};
  set.particles[0].AddPathPoint(5, 5, 5, 0);
  set.particles[0].AddPathPoint(15, 15, 5, 10);
  particles.SetDisplayDirty(true);
  drRequestRedraw(0);
  const std::string starts = set.ListName("starts");
  ASSERT_TRUE(processUntil([&] { return listShown(starts); }));
  // A real click on the check box, so the whole way from the tree widget to the set's visible flag
  // and on to the display list is covered.
  QTest::mouseClick(explorer()->Tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    checkBoxCentre(explorer()->EntryOf(node)));
  EXPECT_TRUE(processUntil([&] { return !set.visible && !listShown(starts); })) << "an unchecked set is not drawn";

  static QString title, done;
  title.clear();
  noteAndCancel(title, done);
  ASSERT_NO_FATAL_FAILURE(chooseFromMenu(node, kViewPathlineReport));
  ASSERT_TRUE(processUntil([] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "View Pathline Report");
  EXPECT_EQ(done, "Done");

  // Emptied again because the wait below takes a non-empty title as the sign that the second
  // dialog has been handled.
  title.clear();
  noteAndCancel(title, done);
  ASSERT_NO_FATAL_FAILURE(chooseFromMenu(node, kProperties));
  ASSERT_TRUE(processUntil([] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "Particle Sets");
  // The two path points added above are still there after the dialog is cancelled.
  EXPECT_TRUE(set.particles[0].numPoints == 2) << "Cancel leaves the sets as they were";
}

TEST_F(ModpathProgramTest, OpeningAWrittenResponseFileImportsItsDataAndParticles) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 4, 2, 40.0, 40.0, 20.0}));
  ASSERT_TRUE(mfNewSimulation());
  ASSERT_EQ(mpNewSimulation(), 1);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("zelt-rsp-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string rsp = (folder / "open.rsp").string();
  mpGetParticleOptions()->filesLocation = 1;
  mpGetParticleOptions()->specifiedFileName = rsp;
  // A marker to look for after the import; the particle's uneven coordinates and its cell in the
  // second layer serve the same end.
  mpGetParticleOptions()->weakSink = 1;
  EParticles& particles = mpModflowParticles();
  particles.NewSet(true, true);
  particles.AddParticle(EParticle(0.25, 0.5, 0.75, geGet3DCellId(2, 3, 2, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder),
                                  -1, -1, kParticleModflow), -1);
  ASSERT_EQ(mpWriteModpathFiles(), 1);
  // Deleting the simulation empties the particle store too, as the next line checks. The data
  // found after opening the file can then only have come from the file.
  mpDeleteSimulation();
  ASSERT_EQ(particles.GetNumParticles(), 0);

  EXPECT_TRUE(daOpenFile(rsp, true));
  ASSERT_TRUE(mpModpathDataExists());
  EXPECT_EQ(mpGetParticleOptions()->weakSink, 1);
  ASSERT_EQ(particles.GetNumParticles(), 1);
  // 0.75 is exact in binary, so the value can make the trip through the written file without a
  // rounding difference.
  EXPECT_DOUBLE_EQ(particles.GetSet(-1).particles.front().z, 0.75);
  std::filesystem::remove_all(folder);
}

TEST_F(ModpathProgramTest, GeneralOptionsAndIfaceOpenFromTheMenus) {
  simulationWithTwoSelectedCells();
  ASSERT_EQ(mpNewSimulation(), 1);
  EParticles& particles = mpModflowParticles();
  particles.NewSet(true, true);
  particles.AddParticle(EParticle(0.5, 0.5, 0.5, 1, -1, -1, kParticleModflow), -1);
  // Marked current so that the check after OK sees a change; a set that was already out of date
  // would pass without the dialog doing anything.
  particles.SetPathlinesCurrent(-1);
  static QString title, cancel;
  title.clear();
  whenModal([](QWidget* d) {
    title = d->windowTitle();
    qobject_cast<QAbstractButton*>(kitDialogItem(d, IDC_KIT_OK))->click();
  });
  QAction* item = enabledModpathItem(kGeneralOptions);
  ASSERT_TRUE(item) << "MODPATH > General Options...";
  item->trigger();
  ASSERT_TRUE(processUntil([] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "MODPATH General Options");
  EXPECT_FALSE(particles.ArePathlinesCurrent(0)) << "OK always puts the pathlines out of date";

  // IFACE edits the boundary conditions in the selected cells: a well in the first of them.
  const BcCellSeries rates = {{-5.0}};
  // The cell is the first of the two that the fixture selected, and AddBcCells wants its id rather
  // than the cell itself.
  ASSERT_TRUE(mfModelData()->AddBcCells(3, {int(geGet3DCell(1, 1, 1)->id())}, {""}, {"well"}, {1.0}, {0}, &rates));
  title.clear();
  noteAndCancel(title, cancel);
  // This command sits in the MODFLOW menu, so the default menu name does not find it.
  item = enabledModpathItem(kIface, "MODFLOW");
  ASSERT_TRUE(item) << "MODFLOW > IFACE...";
  item->trigger();
  ASSERT_TRUE(processUntil([] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "MODPATH IFACE");
}

TEST_F(ModpathProgramTest, RecomputedPathlinesComeInFromTheRunAndAreDrawn) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 4, 2, 40.0, 40.0, 20.0}));
  ASSERT_TRUE(mfNewSimulation());
  ASSERT_EQ(mpNewSimulation(), 1);
  // A MODPATH stand-in that takes a moment first.
  const std::filesystem::path folder = fakeModpathFolder("zelt-pth-", "sleep 1\n");
  EParticles& particles = mpModflowParticles();
  particles.NewSet(true, true);
  particles.AddParticle(EParticle(0.5, 0.5, 0.5, 1, -1, -1, kParticleModflow), -1);
  particles.SetPathlinesCurrent(-1);  // until the command asks for them

  QAction* item = enabledModpathItem(kRecomputePathlines);
  ASSERT_TRUE(item) << "MODPATH > Recompute Pathlines";
  item->trigger();
  EXPECT_TRUE(processUntil([&] { return statusShows("Recomputing pathlines..."); }));
  app->frame()->SetMessageString(kRecomputePathlines, nullptr);
  EXPECT_TRUE(statusShows("Recomputing pathlines...")) << "a menu item's prompt does not replace it";
  const CPathlineAnimation& indicator = app->frame()->graphicsWindow()->pathlineIndicator();
  EXPECT_TRUE(indicator.playing() && !indicator.isHidden()) << "the status bar's indicator runs meanwhile";
  const std::string paths = particles.GetSet(0).ListName("paths");
  // Waits for both, since the pathlines are read back first and their list is built by a later
  // redraw.
  ASSERT_TRUE(processUntil([&] { return particles.ArePathlinesCurrent(0) && listShown(paths); }))
      << "the run's pathlines are drawn";
  EXPECT_EQ(particles.GetSet(0).particles[0].numPoints, 2);
  EXPECT_EQ(particles.GetSet(0).particles[0].endCell, 6);
  EXPECT_FALSE(statusShows("Recomputing pathlines..."));
  EXPECT_TRUE(indicator.isHidden());
  std::filesystem::remove_all(folder);
}

// A drawn set whose pathlines are out of date is tracked without the command: the display starts the
// run after its drawing and draws the pathlines it reads back. After a run that failed it starts no
// further run until Recompute Pathlines, and shows the starting points.
TEST_F(ModpathProgramTest, TheDisplayStartsTheRunOfASetWhosePathlinesAreOutOfDate) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 4, 2, 40.0, 40.0, 20.0}));
  ASSERT_TRUE(mfNewSimulation());
  ASSERT_EQ(mpNewSimulation(), 1);
  // A MODPATH stand-in that counts its runs and succeeds while the folder holds "works".
  const std::filesystem::path folder =
      fakeModpathFolder("zelt-auto-", "echo run >> \"$(dirname \"$0\")/runs\"\n[ -f \"$(dirname \"$0\")/works\" ] || exit 1\n");
  const std::filesystem::path runs = folder / "runs";
  auto runCount = [&runs] {
    std::ifstream in(runs);
    // One newline stands for one run. Before the first run the file does not exist, the stream has
    // nothing to read and the count is 0.
    return static_cast<int>(std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
  };
  EParticles& particles = mpModflowParticles();

  // The run fails: MODPATH's listing is asked for once, and the set shows its starting points.
  static bool told = false;
  told = false;
  // Registered before the set is made, because the redraw that follows starts the run and its
  // failure brings up the box.
  whenModal([](QWidget* box) {
    told = true;
    static_cast<QDialog*>(box)->accept();
  });
  particles.NewSet(true, true);
  particles.AddParticle(EParticle(0.5, 0.5, 0.5, 1, -1, -1, kParticleModflow), -1);
  drRequestRedraw(0);
  // All three are needed: the box may be answered while the run is still being wound up, and a run
  // counts from its start, not from its end.
  ASSERT_TRUE(processUntil([&] { return told && runCount() == 1 && !mpIsRunning(); }, std::chrono::seconds(20)));
  const std::string starts = particles.GetSet(0).ListName("starts");
  // Every settled redraw is an occasion on which the display could start another run; after three
  // of them the count must still be 1.
  for (int redraw = 0; redraw < 3; ++redraw) {
    drRequestRedraw(0);
    settledPicture();
  }
  EXPECT_TRUE(listShown(starts));
  EXPECT_EQ(runCount(), 1) << "no run of its own after a failed one";

  // Once it works, the command starts the chain again; the next set is tracked by the display.
  std::ofstream(folder / "works") << "\n";
  QAction* item = enabledModpathItem(kRecomputePathlines);
  ASSERT_TRUE(item);
  item->trigger();
  ASSERT_TRUE(processUntil([&] { return particles.ArePathlinesCurrent(0); }, std::chrono::seconds(20)));
  particles.NewSet(true, true);
  particles.AddParticle(EParticle(0.5, 0.5, 0.5, 2, -1, -1, kParticleModflow), -1);
  drRequestRedraw(0);
  const std::string paths = particles.GetSet(1).ListName("paths");
  EXPECT_TRUE(processUntil([&] { return particles.ArePathlinesCurrent(1) && listShown(paths); },
                           std::chrono::seconds(20)));
  // One failed run, one from the command and one the display started for the second set: 1 + 1 + 1
  // = 3.
  EXPECT_EQ(runCount(), 3);
  EXPECT_EQ(particles.GetSet(1).particles[0].numPoints, 2);
  std::filesystem::remove_all(folder);
}

// Pathlines follow the flow solution: reading a new one has the display track the sets again.
TEST_F(ModpathProgramTest, ANewFlowSolutionTracksTheSetsAgain) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 4, 2, 40.0, 40.0, 20.0}));
  ASSERT_TRUE(mfNewSimulation());
  ASSERT_EQ(mpNewSimulation(), 1);
  const std::filesystem::path folder = fakeModpathFolder("zelt-newsol-", "echo run >> \"$(dirname \"$0\")/runs\"\n");
  const std::filesystem::path runs = folder / "runs";
  EParticles& particles = mpModflowParticles();
  particles.NewSet(true, true);
  particles.AddParticle(EParticle(0.5, 0.5, 0.5, 1, -1, -1, kParticleModflow), -1);
  // Marked current so that the check after reading the solution shows the change that the reading
  // made.
  particles.SetPathlinesCurrent(-1);
  // One step of heads, one record a layer.
  {
    // The inner block closes the stream, so all of the bytes are on disk before the solution is
    // read.
    std::ofstream heads(folder / "site.hed", std::ios::binary);
    auto word = [&heads](std::int32_t v) { heads.write(reinterpret_cast<const char*>(&v), 4); };
    auto real = [&heads](float v) { heads.write(reinterpret_cast<const char*>(&v), 4); };
    // A record is step, period, two times, a label of exactly 16 characters, columns, rows and
    // layer, then 4 x 4 = 16 values. That makes 44 bytes of header and 64 of heads, with no length
    // markers between; shortening the label's padding would shift everything after it.
    for (int layer = 1; layer <= 2; ++layer) {
      word(1), word(1), real(1.0f), real(1.0f);
      heads << "            HEAD";
      word(4), word(4), word(layer);
      for (int n = 0; n < 16; ++n) real(10.0f);
    }
  }

  // Only site.hed has been written; it shares its folder and base name with the path given here.
  mfReadSolution((folder / "site.mfs").string());
  EXPECT_FALSE(particles.ArePathlinesCurrent(0)) << "the old pathlines are out of date";
  // The "runs" file shows that MODPATH was really started. The test triggers no command and
  // requests no redraw, so the run has to follow from the new solution alone.
  EXPECT_TRUE(processUntil([&] { return std::filesystem::exists(runs) && particles.ArePathlinesCurrent(0); },
                           std::chrono::seconds(20)))
      << "the display tracked the set again";
  EXPECT_EQ(particles.GetSet(0).particles[0].numPoints, 2);
  std::filesystem::remove_all(folder);
}

TEST_F(ModpathProgramTest, AnotherCurrentFlowFunctionPutsThePathlinesOutOfDate) {
  start({"zelt", "-dm", "3dgrid"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({4, 4, 2, 40.0, 40.0, 20.0}));
  ASSERT_TRUE(mfNewSimulation());
  ASSERT_EQ(mpNewSimulation(), 1);
  EParticles& particles = mpModflowParticles();
  particles.NewSet(true, true);
  particles.AddParticle(EParticle(0.5, 0.5, 0.5, 1, -1, -1, kParticleModflow), -1);
  ECcfFunction* first = fnNewCCFFunction(nullptr, nullptr);
  ECcfFunction* second = fnNewCCFFunction(nullptr, nullptr);
  // Made current before the loop, so that the first case sets the function that is already in
  // place.
  mfSetCurrentCCFFunction(first);
  // What counts is a change, not the call. Setting first again keeps the pathlines, second and
  // then none put them out of date, and none a second time changes nothing and keeps them.
  const struct {
    ECcfFunction* made;
    bool current;
  } cases[] = {{first, true}, {second, false}, {nullptr, false}, {nullptr, true}};
  for (const auto& c : cases) {
    // Every case starts from current pathlines; otherwise the result of the case before would
    // carry over.
    particles.SetPathlinesCurrent(-1);
    mfSetCurrentCCFFunction(c.made);
    EXPECT_EQ(particles.ArePathlinesCurrent(0), c.current) << (c.made == first ? "first" : c.made ? "second" : "none");
  }
}

// The capture zones and the starting-location numbers are shown in plan view and hidden in a side view,
// without the lists being built again.
TEST_F(ModpathProgramTest, CaptureZonesAndStartingNumbersShowInPlanViewOnly) {
  ASSERT_NO_FATAL_FAILURE(threePathlinesIntoAWell());
  gdParticleDisp.startingLocations.SetOn(1);
  gdParticleDisp.startingLocationIndices.SetOn(1);
  // Both lists must be in the state asked for, so a wait on this does not end while only one of
  // them has changed.
  const auto both = [this](bool shown) {
    return listShown("Modpath_CaptureZones") == shown && listShown("Modpath_StartLocIndices") == shown;
  };
  drRequestRedraw(0);
  EXPECT_TRUE(processUntil([&] { return both(true); })) << "plan view";
  SetStandardViewAndFrame(kViewFront);
  drRequestRedraw(0);
  EXPECT_TRUE(processUntil([&] { return both(false); })) << "front view";
  SetStandardViewAndFrame(kViewPlan);
  drRequestRedraw(0);
  EXPECT_TRUE(processUntil([&] { return both(true); })) << "plan view again";
  // Rebuilt in one pass, the zones go before the numbers drawn over them.
  gdParticleDisp.captureZoneBoundary.SetDirty(1);
  drRequestRedraw(0);
  ASSERT_TRUE(processUntil([&] { return !gdParticleDisp.captureZoneBoundary.IsDirty(); }));
  std::vector<std::string> order;
  // The lists are recorded in drawing order, and the prefix picks out the MODPATH ones. Comparing
  // the whole vector also catches a list that was recorded twice.
  for (const drDisplayList& list : app->frame()->graphicsWindow()->graphics().record().lists.lists())
    if (list.name.rfind("Modpath_", 0) == 0) order.push_back(list.name);
  EXPECT_EQ(order, (std::vector<std::string>{"Modpath_CaptureZones", "Modpath_StartLocIndices"}));
}

// The numbers are drawn without depth test, so a list drawn after them paints over them: they come after
// the pathlines and, shown once more, after the meshes' lists too.
TEST_F(ModpathProgramTest, StartingNumbersAreDrawnOverThePathlinesAndTheMeshes) {
  ASSERT_NO_FATAL_FAILURE(threePathlinesIntoAWell());
  makeSquare2DMesh(0.0, 40.0);
  gdParticleDisp.startingLocations.SetOn(1);
  gdParticleDisp.startingLocationIndices.SetOn(1);
  SetStandardViewAndFrame(kViewPlan);
  drRequestRedraw(0);
  ASSERT_TRUE(processUntil([&] { return listShown("Modpath_StartLocIndices") && listShown("Modpath_CaptureZones"); }));
  std::vector<std::string> shown;
  // Hidden lists are left out, so an index in this vector is a place in the drawing order of what
  // is visible.
  for (const drDisplayList& list : app->frame()->graphicsWindow()->graphics().record().lists.lists())
    if (list.shown) shown.push_back(list.name);
  // A missing name would give the vector's size. The two names asked for are known to be shown
  // from the wait above.
  const auto position = [&shown](const std::string& name) {
    return std::find(shown.begin(), shown.end(), name) - shown.begin();
  };
  const auto firstWith = [&shown](const std::string& prefix) {
    return std::find_if(shown.begin(), shown.end(), [&](const std::string& n) { return n.rfind(prefix, 0) == 0; });
  };
  // Without these two checks the loop below would pass with nothing to compare.
  ASSERT_NE(firstWith("PSET_"), shown.end()) << "the pathlines are shown";
  ASSERT_NE(firstWith("2dMesh_"), shown.end()) << "the mesh is shown";
  const auto numbers = position("Modpath_StartLocIndices");
  EXPECT_LT(position("Modpath_CaptureZones"), firstWith("PSET_") - shown.begin()) << "the zones lie under the pathlines";
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (shown[i].rfind("PSET_", 0) == 0 || shown[i].rfind("2dMesh_", 0) == 0) {
      EXPECT_LT(static_cast<std::ptrdiff_t>(i), numbers) << shown[i];
    }
}

TEST_F(ModpathProgramTest, CaptureZoneToArcsPutsTheZoneCoveragesUnderTheMapRoot) {
  ASSERT_NO_FATAL_FAILURE(threePathlinesIntoAWell());
  drRequestRedraw(0);
  EXPECT_TRUE(processUntil([&] { return listShown("Modpath_CaptureZones"); })) << "drawn in plan view";
  // The coverages are counted relative to this, since the project may already hold some.
  const int before = feCoverageList.count;

  QAction* item = enabledModpathItem(kCaptureZoneToArcs);
  ASSERT_TRUE(item) << "MODPATH > Capture Zone -> Arcs";
  item->trigger();
  ASSERT_TRUE(processUntil([&] { return feCoverageList.count == before + 1; }));
  // The new coverage is at the tail of the linked list, so walking to the last element finds it.
  // The count checked above guarantees that the list is not empty.
  coveragerec* zone = feCoverageList.head;
  while (zone->next) zone = zone->next;
  EXPECT_EQ(zone->GetName(), mpModflowParticles().GetSet(0).GetName());
  EXPECT_GT(zone->arcs.count, 0);
  ASSERT_NE(zone->treeItem, nullptr);
  EXPECT_EQ(ptGetParentItem(zone->treeItem), ptGetMapRoot());
}

TEST_F(ModpathProgramTest, PorosityFromMaterialsAsksForTheMaterialEditor) {
  simulationWithTwoSelectedCells();
  ASSERT_EQ(mpNewSimulation(), 1);
  ASSERT_TRUE(mfBcfRecord());
  // With this setting the command answers with a question about the Material Editor, and the
  // handler below waits for that message box.
  mfBcfRecord()->dataArraysOrMaterials = 1;
  static QString text;
  text.clear();
  whenModal([](QWidget* d) {
    auto* box = qobject_cast<QMessageBox*>(d);
    ASSERT_NE(box, nullptr);
    text = box->text();
    // The click is queued, so it is delivered after the handler has returned and not from within
    // it.
    QMetaObject::invokeMethod(box->button(QMessageBox::Cancel), "click", Qt::QueuedConnection);
  });
  QAction* item = enabledModpathItem(kPorosity);
  ASSERT_TRUE(item) << "MODPATH > Porosity...";
  item->trigger();
  ASSERT_TRUE(processUntil([] { return !text.isEmpty() && !QApplication::activeModalWidget(); }));
  // The text is compared letter for letter, including the two spaces between the sentences.
  EXPECT_EQ(text.toStdString(), "Using material IDs in LPF package, so porosities are specifed using materials.  "
                                "Select OK to open the Material Editor.");
}

TEST_F(ModpathProgramTest, TheParticleToolSelectsTheStartingPointClickedAndDeleteTakesIt) {
  simulationWithTwoSelectedCells();
  ASSERT_EQ(mpNewSimulation(), 1);
  EParticles& particles = mpModflowParticles();
  particles.NewSet(true, true);
  particles.AddParticle(EParticle(0.5, 0.5, 0.5, 1, -1, -1, kParticleModflow), -1);
  // Cells 1 and 16 are opposite corners of the 4 by 4 top layer, so a click on one starting point
  // is far from the other.
  particles.AddParticle(EParticle(0.5, 0.5, 0.5, 16, -1, -1, kParticleModflow), -1);
  runInModule(MODULE_3DGRID, kToolSelect3DGridParticles);
  ASSERT_TRUE(processUntil([] { return tnGetCurrentTool() == kToolSelect3DGridParticles; }));
  // The view has to be final before the position is converted; a later change of frame would move
  // the point away from the pixel worked out here.
  settledPicture();
  double sx = 0, sy = 0;
  maWorldToScreen(particles.GetSet(0).particles[1].GetLocation(false), &sx, &sy);
  const QPoint at(static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)));
  QWidget& surface = app->frame()->graphicsWindow()->graphics();
  // Posted events must be allocated with new, as Qt deletes them after delivery. The press reports
  // the left button as held and the release reports none, as a real click does.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    QCoreApplication::postEvent(&surface, new QMouseEvent(type, at, surface.mapToGlobal(at), Qt::LeftButton,
                                                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                          Qt::NoModifier));
  ASSERT_TRUE(processUntil([&] { return particles.GetNumSelected() == 1; }));
  EXPECT_TRUE(particles.GetSet(0).particles[1].IsSelected());

  // The preference outlives the test, so it is saved and put back. While it is off, Delete opens
  // no dialog that would need a handler. The wait is an EXPECT, so the value is restored even when
  // the deletion fails.
  const bool confirm = prefsrec().general.confirmDeletions;
  prefsrec().general.confirmDeletions = false;
  triggerWhenAccepted(37355);  // Edit > Delete
  EXPECT_TRUE(processUntil([&] { return particles.GetSet(0).particles.size() == 1; }));
  prefsrec().general.confirmDeletions = confirm;
  // The particle left over is the one in cell 1, so the clicked one in cell 16 was deleted.
  EXPECT_EQ(particles.GetSet(0).particles[0].cell, 1);
}

TEST_F(ModpathProgramTest, FemwaterPathlinesBecomeArcs) {
  start({"zelt", "-dm", "3dgrid"});
  // FEMWATER particles have a store of their own, apart from the MODFLOW one used in the other
  // tests, and this test needs no grid or simulation.
  EParticles& particles = mpFemwaterParticles();
  particles.NewSet(false, true);
  particles.AddParticle(EParticle(0.0, 0.0, 0.0, -1, -1, 1, 0), -1);
  // Two points at different times make the shortest path that can become an arc, so one particle
  // must give exactly one arc.
  particles.AddParticlePathPoint(0, 0.0, 0.0, 0.0, 0.0, -1);
  particles.AddParticlePathPoint(0, 10.0, 5.0, 0.0, 1.0, -1);
  const int before = feCoverageList.count;
  runInModule(MODULE_3DMESH, 37823);  // Particle Tracking > Pathlines -> Arcs
  ASSERT_TRUE(processUntil([&] { return feCoverageList.count == before + 1; }));
  coveragerec* made = feCoverageList.head;
  while (made->next) made = made->next;
  EXPECT_EQ(made->GetName(), "Pathlines");
  EXPECT_EQ(made->arcs.count, 1);
  // The fixture's TearDown clears only the MODFLOW store, so this set would otherwise stay behind
  // for later tests.
  particles.Clear();
}

}  // namespace

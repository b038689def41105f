// Auto-Assign Horizons, the optimiser, the Horizons editor and the horizons conversions with their
// wizards in the running program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <array>
#include <set>

#include "app/frame/RunningProgramFixture.h"
#include "app/horizons/ui/HorizonsBuildPages.h"
#include "app/horizons/ui/HorizonsInputsPage.h"
#include "app/horizons/ui/HorizonsTopBotPage.h"
#include "app/horizons/ui/HorizonsWizard.h"
#include "base/units/Units.h"
#include "data/materials/MaterialList.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/FolderItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/ui/ETreeItemCtrl.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeDisplayOptions.h"
#include "geom/borehole/HorizonGrid.h"
#include "geom/borehole/horizons/ui/CDlgHorOptimizer.h"
#include "geom/borehole/horizons/ui/CDlgHorizonsEditor.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "geom/grid/GridDeletion.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/solid/items/SolidTreeItem.h"
#include "geom/solid/records/Solid.h"
#include "geom/tin/Tin.h"
#include "map/autobuild/ui/AutoBuildCommand.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageBuilder.h"
#include "plots/widget/ui/PlotWidget.h"
#include "support/EventWaits.h"
#include "support/HufSimulation.h"
#include "support/SmallTins.h"
#include "support/SquareMesh.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListBoxZELT.h"

namespace {

// Drives the horizon commands as a user would, from menu item to finished solids, mesh or HUF
// units. Most tests start the program, add project data, wait until the command is enabled,
// register a handler for the coming dialog and then trigger the command by one of these ids. The
// handler has to be registered first, because a modal dialog holds up its caller until it is
// closed. Other tests create a wizard or the optimiser themselves to inspect it. Project data are
// global, so tests delete what they made.
constexpr int kAutoAssignHorizons = 38513;
constexpr int kHorizonsEditor = 38286;
constexpr int kHorizonsToSolids = 37291;
constexpr int kHorizonsTo3DMesh = 37863;
constexpr int kHorizonsToHuf = 37290;

// Compares the texts without the mnemonic '&' and returns null when nothing matches. Tests rely on
// the null to find out whether a button is there yet.
QAbstractButton* button(QWidget* dialog, const QString& text) {
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    if (b->text().remove('&') == text) return b;
  return nullptr;
}

// Three boreholes in the explorer whose middle contacts disagree on their unit.
std::vector<boreholerec*> addBoreholes() {
  std::vector<boreholerec*> holes;
  const double xs[] = {0.0, 100.0, 50.0};
  const int middle[] = {2, 3, 2};
  for (int k = 0; k < 3; ++k) {
    boreholerec* b = nullptr;
    bhNewBorehole(bhGetBoreholeList(), b, true, nullptr, nullptr, false);
    b->SetName("B" + std::to_string(k + 1), false);
    // The last argument is the contact's horizon. It is 0 in all of these contacts, so any horizon
    // found later was assigned by the optimiser.
    bhAddContact(b, xs[k], k == 2 ? 80.0 : 0.0, 30, 1, 1, 0);
    bhAddContact(b, xs[k], k == 2 ? 80.0 : 0.0, 20, middle[k], middle[k], 0);
    bhAddContact(b, xs[k], k == 2 ? 80.0 : 0.0, 10, 4, 4, 0);
    bhAddContact(b, xs[k], k == 2 ? 80.0 : 0.0, 0, 4, 4, 0);
    bhSetEndPoints(b);
    holes.push_back(b);
  }
  return holes;
}

class HorizonsProgramTest : public RunningProgramFixture {
 protected:
  // The running program is shut down first, so that nothing of it still shows the boreholes when
  // they are deleted.
  void TearDown() override {
    RunningProgramFixture::TearDown();
    bhDeleteAllBoreholes();
  }
  // Boreholes at the corners of the square 0..10: clay of horizon 2 from 8 down to 3, sand of horizon 1
  // below it down to 0.
  static void addLayeredBoreholes() {
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) {
      boreholerec* b = nullptr;
      bhNewBorehole(bhGetBoreholeList(), b, true, nullptr, nullptr, false);
      bhAddContact(b, x, y, 8, 4, 4, 2);
      bhAddContact(b, x, y, 3, 3, 3, 1);
      bhAddContact(b, x, y, 0, 3, 3, 0);
      bhSetEndPoints(b);
    }
  }
};

}  // namespace

// Without boreholes the build stops at its boundary check and the explorer gains no borehole root.
TEST_F(HorizonsProgramTest, BuildingHorizonCoveragesWithoutBoreholesAddsNoBoreholeRoot) {
  start({"zelt"});
  std::string text;
  // The build call below blocks in this message box, so the handler must click OK to let it
  // return. The text is copied out, as the box may be gone by the time it is compared.
  whenModal([&text](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    text = box->text().toStdString();
    ASSERT_NE(box->button(QMessageBox::Ok), nullptr);
    box->button(QMessageBox::Ok)->click();
  });
  fcAutoBuildHorizonCoverages(nullptr);
  EXPECT_EQ(text, "You must create a coverage with a single (boundary) polygon.");
  EXPECT_EQ(ptGetModuleRoot(MK_BOREHOLE), nullptr);
}

TEST_F(HorizonsProgramTest, AutoAssignRunsTheOptimiserAndWritesItsBestTable) {
  start({"zelt"});
  const std::vector<boreholerec*> holes = addBoreholes();
  // With the horizon labels switched on, the assignment has something to redraw, which the rebuild
  // flags show further down.
  bhGetDisplayOptions().horizonId.SetOn(1);
  ASSERT_TRUE(processUntil([this] { return command(kAutoAssignHorizons)->isEnabled(); }));

  // The command runs its dialogs modally: everything is seen from inside them.
  QString title, header;
  int lines = 0;
  std::size_t points = 0;
  bool best = false;
  QStringList shownButtons;
  whenModal([&](QWidget* options) {
    title = options->windowTitle();
    for (QAbstractButton* b : options->findChildren<QAbstractButton*>())
      if (b->isVisible()) shownButtons << b->text();
    // Registered from inside the first handler and before "Run..." is clicked, because the
    // optimiser opens during that click.
    whenModal([&](QWidget* dialog) {
      auto* optimizer = dynamic_cast<CDlgHorOptimizer*>(dialog);
      ASSERT_NE(optimizer, nullptr);
      // The search runs while the dialog is open, and its button reads "OK" only once it has
      // ended. List, plot and best table are read after that and before the click closes the
      // dialog.
      whenReady([optimizer] { return button(optimizer, "OK") != nullptr; },
                [&, optimizer] {
                  auto* list = optimizer->ProgressList();
                  header = list->item(0)->text();
                  lines = list->count();
                  const EPlotChart& plot = *optimizer->Plot()->Chart();
                  points = plot.series.empty() ? 0 : plot.series[0].x.size();
                  best = optimizer->Best() != nullptr;
                  button(optimizer, "OK")->click();
                },
                "the search did not end");
    });
    button(options, "Run...")->click();
  });
  // Cleared beforehand, so that a flag found after the command can only come from the command. It
  // is tested right after the trigger, since the next redraw clears it again; the wait at the end
  // looks for exactly that.
  for (boreholerec* b : holes) b->rebuildFlags = 0;
  triggerWhenAccepted(kAutoAssignHorizons);
  for (boreholerec* b : holes) EXPECT_TRUE(b->rebuildFlags & BH_LIST_HORIZONS) << "the labels are to be drawn anew";
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(title, "Auto-assign Horizons");
  EXPECT_EQ(shownButtons, (QStringList{"Use existing horizon assignments", "Start from scratch", "Run...", "Cancel"}))
      << "\"Edit Horizons...\" stays hidden and the dialog has no help";
  EXPECT_EQ(header, "Lift, Iter., Gaps, Slopes, Error, Valid");
  EXPECT_GE(lines, 3) << "a line per evaluation";
  // The first list item is the header, so a list of 4 items goes with 3 plot points.
  EXPECT_EQ(points, std::size_t(lines - 1)) << "a plot point per line";
  EXPECT_TRUE(best);

  // Every top contact got the one top horizon, every bottom contact 0, and the labels were drawn anew.
  for (boreholerec* b : holes) {
    const std::vector<int> ids = horizonIds(b);
    EXPECT_EQ(ids.back(), 0);
    EXPECT_NE(ids.front(), 0);
    EXPECT_EQ(ids.front(), horizonIds(holes[0]).front());
    // The marker for the bottom belongs to the search table and must not reach the contacts, where
    // the bottom is horizon 0.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), HT_BOTTOM_MARKER), 0);
  }
  EXPECT_TRUE(processUntil([&holes] {
    for (boreholerec* b : holes)
      if (b->rebuildFlags & BH_LIST_HORIZONS) return false;
    return true;
  }));
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 2);
}

TEST_F(HorizonsProgramTest, TheFoldersHorizonsEditorShowsTheTable) {
  start({"zelt"});
  addBoreholes();
  ETreeItem* folder = bhGetBoreholeFolder();
  ptTree().Select(folder);
  const ContextMenu menu = ptPrepareContextMenu(folder, 0, 0);
  ASSERT_EQ(menu.kind, ContextMenu::Resource);
  std::vector<std::string> offered;
  // The entries are gathered as plain texts, so the check does not depend on where in the folder's
  // menu the editor stands.
  for (const MenuEntry& entry : menu.entries) offered.push_back(entry.text);
  EXPECT_NE(std::find(offered.begin(), offered.end(), "Horizons Editor..."), offered.end());

  QString title, firstName;
  int columns = 0;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    auto* editor = dynamic_cast<CDlgHorizonsEditor*>(dialog);
    columns = editor->Grid()->GetColumnCount();
    // Two leading columns come before the boreholes, so index 2 is the first borehole's column and
    // three boreholes make 3 + 2 columns.
    firstName = QString::fromStdString(editor->Grid()->GetItemText(0, 2));
    button(dialog, "Cancel")->click();
  });
  ptRunContextCommand(menu, kHorizonsEditor);
  ASSERT_TRUE(processUntil([] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(title, "Horizons Editor");
  EXPECT_EQ(columns, 3 + 2);
  EXPECT_FALSE(firstName.isEmpty());
}

// A search much longer than the test: Abort must end the worker before the button reads "OK".
TEST_F(HorizonsProgramTest, AbortDuringALongSearchLeavesNoWorkerBehind) {
  std::vector<std::string> texts;
  for (int k = 0; k < 8; ++k) {
    std::string text;
    // Yields digits from 1 to 5 in a repeating pattern shifted by one per borehole: the first text
    // begins 14253, the second 25314. Neighbouring boreholes therefore agree in no row, which
    // keeps the search busy.
    for (int i = 0; i < 24; ++i) text += char('1' + (i * 3 + k) % 5);
    texts.push_back(text);
  }
  EHorizonTable table = grid({texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str(), texts[4].c_str(),
                              texts[5].c_str(), texts[6].c_str(), texts[7].c_str()});
  table.Validate();
  EAutoHorSettings settings;
  settings.rowsPerLift = 10;
  settings.rowsOverlapped = 2;
  settings.setsRetained = 5;
  settings.startFromScratch = 0;
  // Created and shown without the command, so the test keeps control while the search runs and can
  // look into the dialog at any point.
  auto dialog = std::make_unique<CDlgHorOptimizer>(table, settings);
  dialog->show();
  auto* list = dialog->ProgressList();
  // More than 20 lines prove that the search is well under way; the next check makes sure it has
  // not finished by itself, or Abort would have nothing to stop.
  ASSERT_TRUE(processUntil([list] { return list->count() > 20; }));
  ASSERT_TRUE(dialog->IsSearching());
  button(dialog.get(), "Abort")->click();
  // No events are processed between the click and this check, so the click itself has to wait for
  // the search to stop.
  EXPECT_FALSE(dialog->IsSearching());
  ASSERT_NE(button(dialog.get(), "OK"), nullptr);
  button(dialog.get(), "OK")->click();
  EXPECT_EQ(dialog->result(), 1);
  dialog.reset();
}

TEST_F(HorizonsProgramTest, HorizonsToHufWalksTheWizardAndMakesOneUnitPerHorizon) {
  start({"zelt"});
  // The simulation has to exist before the command is waited for, as the units are built on its
  // grid. A failure inside the helper ends the test here.
  ASSERT_NO_FATAL_FAILURE(buildHufSimulation(2, 10.0));
  addLayeredBoreholes();
  ASSERT_TRUE(processUntil([this] { return command(kHorizonsToHuf)->isEnabled(); }));
  bool adjustOffered = false;
  whenModal([&](QWidget* dialog) {
    auto* wizard = dynamic_cast<CDlgHorizonsToHUFWiz*>(dialog);
    ASSERT_NE(wizard, nullptr);
    wizard->PressNext();
    auto* page = dynamic_cast<CDlgHorizonsTopBotHUF*>(wizard->GetActivePage());
    ASSERT_NE(page, nullptr);
    // Only noted down in the handler and checked after the command, since the page goes away with
    // the wizard.
    adjustOffered = button(page, "Adjust grid elevations...") != nullptr;
    wizard->PressNext();
    wizard->PressFinish();
  });
  triggerWhenAccepted(kHorizonsToHuf);
  // The units appear some time after the trigger, so the test polls for them; the HUF data may
  // still be null at first.
  ASSERT_TRUE(processUntil([] { return mfGetHUFData() && mfGetHUFData()->units.size() == 2; }));
  EXPECT_TRUE(adjustOffered);
  // Units follow the horizons upwards: horizon 1 is the sand of material 3, horizon 2 the clay of
  // material 4.
  EXPECT_EQ(mfGetHUFData()->units[0].materialId, 3);
  EXPECT_EQ(mfGetHUFData()->units[1].materialId, 4);
  mfDeleteSimulation(false);
  daDelete3DGridData(0);
}

TEST_F(HorizonsProgramTest, HorizonsToSolidsWalksTheWizardAndMakesOneSolidPerLayer) {
  start({"zelt"});
  // This TIN is left without a horizon id and gives the outline; the horizons themselves come from
  // the boreholes.
  tinrec* primary = makeSmallTin("primary", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, {{1, 2, 3}, {1, 3, 4}});
  tnCreateTinTreeItem(primary, nullptr);
  addLayeredBoreholes();
  ASSERT_TRUE(processUntil([this] { return command(kHorizonsToSolids)->isEnabled(); }));
  std::vector<int> pages;
  whenModal([&](QWidget* dialog) {
    auto* wizard = dynamic_cast<CDlgHorizonsToSolidWiz*>(dialog);
    ASSERT_NE(wizard, nullptr);
    // Records the index of each page but presses Next on the first two only, so that Finish is
    // pressed on the last one.
    for (int page = 0; page < 3; ++page) {
      pages.push_back(wizard->GetActiveIndex());
      if (page < 2) wizard->PressNext();
    }
    wizard->PressFinish();
  });
  triggerWhenAccepted(kHorizonsToSolids);
  ASSERT_TRUE(processUntil([] { return soGetSolidCount() == 2; }));
  EXPECT_EQ(pages, (std::vector<int>{0, 1, 2}));
  // Named after the layer's material and its number counted from the bottom.
  const std::vector<solidrec*> solids = soGetSolids();
  // Only the ending is compared, because the materials were given no names here. The upper layer
  // comes first in the list, so its number is 2.
  EXPECT_EQ(solids[0]->name.substr(solids[0]->name.size() - 2), " 2");
  EXPECT_EQ(solids[1]->name.substr(solids[1]->name.size() - 2), " 1");
  EXPECT_EQ(solids[0]->material, 4);
  soDeleteAllSolids();
  tnDeleteAllTins();
}

TEST_F(HorizonsProgramTest, TheSolidsWizardProposesAFreeFolderNameAndHidesTheExpertChoice) {
  start({"zelt"});
  tinrec* plain = makeSmallTin("plain", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {{1, 2, 3}});
  tnCreateTinTreeItem(plain, nullptr);
  boreholerec* hole = nullptr;
  bhNewBorehole(bhGetBoreholeList(), hole, true, nullptr, nullptr, false);
  bhAddContact(hole, 1, 1, 5, 1, 1, 0);
  bhAddContact(hole, 1, 1, 0, 1, 1, 0);
  // Takes the name "solids" in the explorer, so that the wizard has to propose the next free one,
  // "solids (2)".
  ptNewFolder(soGetOrCreateSolidsRoot(), false)->SetName("solids");
  EXPECT_FALSE(CDlgHorizonsToSolidWiz{EHorizonsOptions{}}.m_inputs->HasHorizons())
      << "no TIN or borehole carries a horizon";
  plain->horizonId = 1;
  {
    // Built anew after the TIN got its horizon id. The block destroys it before the TINs it offers
    // are deleted.
    CDlgHorizonsToSolidWiz wizard{EHorizonsOptions{}};
    wizard.show();
    // A child widget is visible only while its window is shown, so the checks on the expert choice
    // need the wizard on screen first.
    ASSERT_TRUE(processUntil([&] { return wizard.isVisible(); }));
    EXPECT_EQ(wizard.m_options.newFolderName, "solids (2)");
    wizard.PressNext();
    wizard.PressNext();
    auto* build = dynamic_cast<CDlgHorizonsInterpOptions*>(wizard.GetActivePage());
    ASSERT_NE(build, nullptr);
    EXPECT_FALSE(build->m_expert->isVisible());
    QTest::mouseClick(build->m_naturalNeighbor, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(build->m_expert->isVisible()) << "Ctrl+click shows the expert choice";
    // Selects the expert choice before it is hidden again. The method must then be natural
    // neighbour, so that no hidden choice stays in force.
    build->m_expert->click();
    QTest::mouseClick(build->m_naturalNeighbor, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(build->m_expert->isVisible());
    EXPECT_EQ(wizard.m_options.interpolationMethod, HOR_NATURAL_NEIGHBOR);
    wizard.close();
  }
  tnDeleteAllTins();
}

TEST_F(HorizonsProgramTest, TheSolidsWizardShowsLengthUnitsBesideItsElevationsAndThickness) {
  start({"zelt"});
  tinrec* tin = makeSmallTin("horizon", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {{1, 2, 3}});
  tnCreateTinTreeItem(tin, nullptr);
  tin->horizonId = 1;
  std::string length;
  // The expected text comes from the program itself, so the test holds whichever length unit is
  // set.
  gnGetUnitsLabel(20000, length);
  // A missing control yields "no label", which fails the comparison with a readable text where a
  // null pointer would crash the test.
  auto unitsText = [](QWidget* page, int id) {
    auto* label = qobject_cast<QLabel*>(kitDialogItem(page, id));
    return label ? label->text().toStdString() : std::string("no label");
  };
  {
    CDlgHorizonsToSolidWiz wizard{EHorizonsOptions{}};
    wizard.show();
    ASSERT_TRUE(processUntil([&] { return wizard.isVisible(); }));
    wizard.PressNext();
    QWidget* topBottom = wizard.GetActivePage();
    EXPECT_EQ(unitsText(topBottom, 20000), length) << "beside the top's constant elevation";
    EXPECT_EQ(unitsText(topBottom, 20001), length) << "beside the bottom's constant elevation";
    // The id 20001 is used on this page as well as the one before, so the lookup has to start from
    // the active page.
    wizard.PressNext();
    EXPECT_EQ(unitsText(wizard.GetActivePage(), 20001), length) << "beside the minimum solid thickness";
    wizard.close();
  }
  tnDeleteAllTins();
}

// The square 0..10 as two triangles in the 2D mesh, in the explorer.
static void addSquare2DMesh() {
  makeSquare2DMesh(0, 10);
  // Called for its effect of putting the mesh into the explorer; the returned item is not needed.
  me2DMesh().GetTreeItem();
}

TEST_F(HorizonsProgramTest, HorizonsTo3DMeshWalksTheWizardAndDrawsTheLayeredMesh) {
  start({"zelt"});
  addLayeredBoreholes();
  addSquare2DMesh();
  std::vector<QString> titles;
  whenModal([&](QWidget* dialog) {
    auto* wizard = dynamic_cast<CDlgHorizonsToMeshWiz*>(dialog);
    ASSERT_NE(wizard, nullptr);
    for (int page = 0; page < 3; ++page) {
      titles.push_back(wizard->GetActivePage()->windowTitle());
      if (page < 2) wizard->PressNext();
    }
    wizard->PressFinish();
  });
  // Chosen in the Boreholes menu, as the user does.
  tnSetCurrentModule(MK_BOREHOLE);
  // The commands are refreshed in each pass, because the switch of module changes which of them
  // are enabled, and the menu is searched only once they have settled.
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kHorizonsTo3DMesh)->isEnabled() && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0;
  }));
  QAction* item = findMenuItem(app->frame()->menuBar(), kHorizonsTo3DMesh);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Horizons -> 3D Mesh...");
  item->trigger();
  ASSERT_TRUE(processUntil([] { return me3DMesh().elements.count > 0; }));
  // The mesh is drawn later than it is built, so its display list needs a wait of its own.
  EXPECT_TRUE(processUntil([this] { return displayListShown("3dMesh_Elements"); }));
  EXPECT_EQ(titles,
            (std::vector<QString>{"Horizons to Mesh - Horizon Elevations",
                                  "Horizons to Mesh - Top and Bottom Elevations", "Horizons to Mesh - Build Mesh"}));
  std::set<int> materials;
  for (const elementrec* e = me3DMesh().elements.head; e; e = e->next) materials.insert(e->material);
  EXPECT_EQ(materials, (std::set<int>{3, 4})) << "a layer per horizon";
  // The TINs menu has its own entry for the same id, worded without the dots, so the item is
  // looked up again in each pass after the switch.
  tnSetCurrentModule(MK_TIN);
  EXPECT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    QAction* offered = findMenuItem(app->frame()->menuBar(), kHorizonsTo3DMesh);
    return offered && offered->text() == "Horizons -> 3D Mesh" && offered->isEnabled();
  })) << "the TINs menu offers it too";
  daDelete3DMeshData();
  daDelete2DMeshData();
}

TEST_F(HorizonsProgramTest, TheMeshWizardKeepsTheLayerCountsAboveZero) {
  start({"zelt"});
  for (int id : {3, 4}) mlGetMaterialById(id);  // the table lists existing materials only
  addLayeredBoreholes();
  addSquare2DMesh();
  {
    CDlgHorizonsToMeshWiz wizard{EHorizonsOptions{}};
    wizard.show();
    ASSERT_TRUE(processUntil([&] { return wizard.isVisible(); }));
    wizard.PressNext();
    auto* primary = dynamic_cast<CDlgHorizonsTopBotMesh*>(wizard.GetActivePage());
    ASSERT_NE(primary, nullptr);
    EXPECT_TRUE(primary->m_use2DMesh->isChecked());
    EXPECT_FALSE(primary->m_useCoverage->isEnabled()) << "no meshing coverage to choose";
    wizard.PressNext();
    auto* build = dynamic_cast<CDlgHorizonsBuildMesh*>(wizard.GetActivePage());
    ASSERT_NE(build, nullptr);
    ASSERT_EQ(build->m_table->GetRowCount(), 3) << "a header and the materials 3 and 4";
    EXPECT_EQ(build->m_table->GetItemText(1, 2), "1");
    // Setting the text alone does not tell the page, so the end of the edit is reported by hand. A
    // negative result means refused, and the cell must then show the last accepted count again.
    for (const char* refused : {"-1", "0", ""}) {
      build->m_table->SetItemText(1, 2, refused);
      EXPECT_LT(build->OnGridNotify(build->m_table, GRID_END_EDIT, 1, 2), 0) << refused;
      EXPECT_EQ(build->m_table->GetItemText(1, 2), "1") << refused;
    }
    build->m_table->SetItemText(1, 2, "3");
    build->OnGridNotify(build->m_table, GRID_END_EDIT, 1, 2);
    // Row 1 stands for material 3, and the accepted count is stored under the material's id, not
    // under the row.
    EXPECT_EQ(wizard.m_options.layerCounts.at(3), 3);
    wizard.close();
  }
  daDelete2DMeshData();
}

// The square 0..10 as eight triangles over the nodes 0, 5 and 10 of each axis, in the explorer.
static void addFine2DMesh() {
  meshrec& mesh = me2DMesh();
  noderec* nodes[3][3];
  int id = 0;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      noderec* n = noNewListNode(&mesh.nodes, true, true);
      n->id = ++id;
      n->x = 5.0 * i, n->y = 5.0 * j;
      nodes[j][i] = n;
    }
  // The ids 1 to 9 were given by hand, so the list's highest id has to be brought in line with
  // them.
  mesh.nodes.maxNodeId = id;
  // Each of the four cells is cut along the diagonal from its lower left to its upper right node,
  // and both triangles run counterclockwise. The corners are set before the element is linked to
  // its nodes and its centroid computed.
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i)
      for (const auto& corners : {std::array<noderec*, 3>{nodes[j][i], nodes[j][i + 1], nodes[j + 1][i + 1]},
                                  std::array<noderec*, 3>{nodes[j][i], nodes[j + 1][i + 1], nodes[j + 1][i]}}) {
        elementrec* e = nullptr;
        elNewElement(&mesh.elements, &e, 1, 3, -1);
        for (std::size_t k = 0; k < 3; ++k) e->nodes[k] = corners[k];
        noAddElementToNodes(e);
        elComputeCentroid(e);
      }
  mesh.GetTreeItem();
}

// Horizon 1 (the sand's top at 3) exists only where its coverage in the horizons model has a polygon,
// the half x <= 6: beyond it the sand has no thickness and the clay reaches down to the bottom.
TEST_F(HorizonsProgramTest, AHorizonsConceptualModelLimitsItsHorizonToTheCoveragePolygons) {
  start({"zelt"});
  addLayeredBoreholes();
  addFine2DMesh();
  ETreeItemConMod* model = fcNewConceptModel(ptGetMapRoot());
  model->GetModel()->m_model = "Horizons";
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &feCoverageList, true, model);
  fcGetCoverageAtts(coverage)->m_horizonId = 1;
  // The box ends at x = 6, between the node columns at 5 and 10, and reaches 1 beyond the mesh on
  // the other sides, so no node lies on its edge.
  CoverageBuilder::Box(coverage, -1, -1, 6, 11);
  bool offered = false, ticked = false;
  whenModal([&](QWidget* dialog) {
    auto* wizard = dynamic_cast<CDlgHorizonsToMeshWiz*>(dialog);
    ASSERT_NE(wizard, nullptr);
    auto* inputs = dynamic_cast<CDlgHorizonsInputs*>(wizard->GetActivePage());
    ASSERT_NE(inputs, nullptr);
    // Tests two things: the choice can be ticked, and the new model is already the selected one in
    // the page's tree.
    offered = inputs->m_useModel->isEnabled() && CETreeItemCtrl::GetNode(inputs->m_modelTree->currentItem()) == model;
    inputs->m_useModel->click();
    // Read straight after the click, to show that the page writes the choice into the wizard's
    // options at once and not only on leaving the page.
    ticked = wizard->m_options.useConceptualModel;
    wizard->PressNext();
    wizard->PressNext();
    wizard->PressFinish();
  });
  tnSetCurrentModule(MK_BOREHOLE);
  ASSERT_TRUE(processUntil([this] {
    app->frame()->actions().updateCommands();
    return command(kHorizonsTo3DMesh)->isEnabled() && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0;
  }));
  findMenuItem(app->frame()->menuBar(), kHorizonsTo3DMesh)->trigger();
  ASSERT_TRUE(processUntil([] { return me3DMesh().elements.count > 0; }));
  EXPECT_TRUE(offered) << "the horizons model is proposed";
  EXPECT_TRUE(ticked);
  std::set<double> inside, outside;
  // The columns at x = 0 and 5 count as inside and those at 10 as outside. Outside, the elevation
  // 3 is missing while 0 and 8 remain, so the clay fills the whole column and leaves no gap.
  for (const noderec* n = me3DMesh().nodes.first.get(); n; n = n->next.get()) (n->x < 6 ? inside : outside).insert(n->z);
  EXPECT_TRUE(inside.count(3.0)) << "the sand's top inside the polygon";
  EXPECT_FALSE(outside.count(3.0)) << "no sand beyond it";
  ASSERT_FALSE(outside.empty());
  EXPECT_EQ(*outside.begin(), 0.0);
  EXPECT_EQ(*outside.rbegin(), 8.0);
  daDelete3DMeshData();
  daDelete2DMeshData();
  CoverageBuilder::FreeCoverageList();
}

// The MT3D menu of the running program: its enabling before and after New Simulation, Delete
// Simulation's question to save the transport changes first, and a written super file opened with
// File > Open.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <filesystem>
#include <functional>

#include "ModflowProgramFixture.h"
#include "core/prefs/ModelExecutables.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "geom/grid/OrthoView.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinFromPoints.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/simulation/BiodegradationPackage.h"
#include "models/mt3d/simulation/CometNaplPackages.h"
#include "models/mt3d/simulation/ReductPackage.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "support/KeptModelExecutables.h"
#include "uikit/ui/KitControl.h"

namespace {

// Drives the MT3D menu through its real actions and checks the global transport records behind it.
// The helpers bring the menu up to date before an item is looked up, because enabling and item
// texts follow the simulation's state at that moment. Dialogs are answered by handlers that must
// be queued with whenModal before the action is triggered; the test then processes events until
// the program takes commands again. The file tests write a simulation, delete it and open the
// written file, so that what they find afterwards has come from the file.
constexpr int kBiodegradation = 37555, kNapl = 37565, kDechlorination = 37570, kCometabolism = 37559;
constexpr int kNewTransport = 37566, kDeleteTransport = 37560, kDispersionPackage = 37561, kFileOpen = 37447;
constexpr const char* kSaveQuestion = "Do you want to save the changes you made to your simulation?";
// Items with a command of their own once a simulation exists, and the package items.
constexpr int kSimulationItems[] = {37560, 37557, 37562, 37564};
// These follow the package switches: with all of them off the first test expects each item
// disabled, and the dialog test turns on four switches and opens the four matching items.
constexpr int kPackageItems[] = {37552, 37561, 37575, 37558, 37950, 37563, 37555, 37565, 37570, 37559};

class Mt3dMenuProgramTest : public ModflowProgramFixture {
 protected:
  // The flavour, the switches and the species list are global and are reset by hand beside the
  // deletion, so a test that stops early in RT3D or Seam3D does not hand its state to the next
  // one.
  void TearDown() override {
    mtDeleteSimulation();
    mtDeleteSeam3DDefineSpecies();
    mtSimulation().flavour = kMt3dms;
    for (bool& on : mtSimulation().packages) on = false;
    mtSpecies().clear();
    ModflowProgramFixture::TearDown();
  }
  // The MT3D menu brought up to date as opening it does, once the program takes commands.
  QMenu* mt3dMenu() {
    // The module is set first and commands must be accepted before the update, so that the items
    // show the state of the 3D grid module and not that of a program still busy. The ampersand
    // that marks the shortcut letter is taken out of the title before the comparison. Gives null
    // when there is no such menu.
    tnSetCurrentModule(MODULE_3DGRID);
    processUntil([] { return commandsAccepted(); });
    for (QAction* menu : app->frame()->menuBar()->actions())
      if (menu->menu() && menu->text().remove('&') == "MT3D") {
        app->frame()->actions().updateMenu(menu->menu());
        return menu->menu();
      }
    return nullptr;
  }
  // The ids of the menu's enabled items.
  std::vector<int> enabledItems() {
    std::vector<int> ids;
    QMenu* menu = mt3dMenu();
    EXPECT_TRUE(menu);
    // Separators are actions too and count as enabled by default in Qt, so without the second test
    // they would add entries to the list.
    if (menu)
      for (QAction* item : menu->actions())
        if (item->isEnabled() && !item->isSeparator()) ids.push_back(CommandActions::commandIdOf(item));
    return ids;
  }
  // A missing menu or item counts as not enabled, the same as a greyed one.
  bool enabled(int id) {
    QMenu* menu = mt3dMenu();
    QAction* item = menu ? findMenuItem(menu, id) : nullptr;
    return item && item->isEnabled();
  }
  // New Simulation from the MT3D menu, its Basic Transport dialog cancelled.
  void newTransportFromMenu() {
    QAction* item = findMenuItem(mt3dMenu(), kNewTransport);
    ASSERT_TRUE(item);
    whenModal([](QWidget* dialog) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2))->click(); });
    item->trigger();
    // Cancelling the dialog does not take the simulation back: it exists once the item has run,
    // and the callers go on with it.
    ASSERT_TRUE(processUntil([] { return mtSimulation().exists && commandsAccepted(); }));
  }
  // File > Open with the file named in its dialog.
  void openFromFileMenu(const std::string& path) {
    whenModal([path](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      // Finds the name field by the object name it has in Qt's own file dialog; a native dialog
      // has no such child.
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
      // QFileDialog overrides accept() as protected, so it is called through the public one of
      // QDialog; the call is virtual and still runs the file dialog's own version.
      static_cast<QDialog*>(dialog)->accept();
    });
    ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
    command(kFileOpen)->trigger();
    // Callers delete the simulation beforehand; with one still there this condition could hold
    // before the file has been read.
    ASSERT_TRUE(processUntil([] { return mtSimulation().exists && commandsAccepted(); }));
  }
  // Triggers the item with the next message box answered by the button; returns the box's text.
  QString triggerAnswering(int id, QMessageBox::StandardButton button) {
    QString text;
    whenModal([button, &text](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      // A dialog of another kind is closed, not answered, so the program does not hang on it; the
      // text stays empty and the caller's comparison fails.
      if (!box) {
        dialog->close();
        return;
      }
      text = box->text();
      for (QAbstractButton* b : box->buttons())
        if (box->standardButton(b) == button) b->click();
    });
    QAction* item = findMenuItem(mt3dMenu(), id);
    EXPECT_TRUE(item);
    if (item) item->trigger();
    // The result is not checked here: if no box comes up, the empty text returned shows it to the
    // caller.
    processUntil([&] { return !text.isEmpty() && commandsAccepted(); });
    return text;
  }
};

TEST_F(Mt3dMenuProgramTest, NewSimulationEnablesTheMenuAndDeleteAsksToSave) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({10, 10, 1, 100.0, 100.0, 10.0}));
  EXPECT_EQ(enabledItems(), (std::vector<int>{kNewTransport}));

  QAction* item = findMenuItem(mt3dMenu(), kNewTransport);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->text(), "New Simulation...");
  QString setUp;
  whenModal([&setUp](QWidget* dialog) {
    setUp = dialog->windowTitle();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2))->click();
  });
  item->trigger();
  ASSERT_TRUE(processUntil([] { return mtSimulation().exists && commandsAccepted(); }));
  EXPECT_EQ(setUp, "Basic Transport Package") << "the new simulation is set up at once";
  ASSERT_TRUE(mtSimulation().basic);
  // The grid was made with one layer, and the package gets one entry per layer.
  EXPECT_EQ(mtSimulation().basic->layers.size(), 1u);
  EXPECT_EQ(testProjectModifiedFlags(PM_TRANSPORT), 2);
  for (int id : kSimulationItems) EXPECT_TRUE(enabled(id)) << id;
  for (int id : kPackageItems) EXPECT_FALSE(enabled(id)) << "switch off: " << id;
  EXPECT_FALSE(enabled(37567)) << "no cells selected";

  // Cancel is tried first because it must leave the simulation in place for the second question;
  // No then deletes it without saving and clears the modified flags.
  EXPECT_EQ(triggerAnswering(kDeleteTransport, QMessageBox::Cancel), kSaveQuestion);
  EXPECT_TRUE(mtSimulation().exists);
  EXPECT_EQ(triggerAnswering(kDeleteTransport, QMessageBox::No), kSaveQuestion);
  EXPECT_FALSE(mtSimulation().exists);
  EXPECT_FALSE(mtSimulation().basic);
  EXPECT_EQ(testProjectModifiedFlags(PM_TRANSPORT), 0);
  EXPECT_EQ(enabledItems(), (std::vector<int>{kNewTransport}));
}

// Yes to Delete Simulation's question brings the elevations up to date before the project is saved
// (here a TIN's, edited since); a save given up in its file dialog keeps the simulation, whose
// changes were never written.
TEST_F(Mt3dMenuProgramTest, DeleteAnsweredYesSavesFirstAndAGivenUpSaveKeepsTheSimulation) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({2, 2, 1, 20.0, 20.0, 5.0}));
  ASSERT_NO_FATAL_FAILURE(newTransportFromMenu());
  ASSERT_NE(testProjectModifiedFlags(PM_TRANSPORT), 0);
  tinrec* tin = tnNewTin(true, nullptr, "edited");
  ASSERT_NE(tin, nullptr);
  tnBuildTinFromPoints({{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, *tin);
  QString question, saveDialog;
  // Stays -1 if the save dialog never comes up, so that case cannot pass for 0, which means that
  // the elevations were up to date.
  int elevationsOutdatedAtSave = -1;
  whenModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    question = box->text();
    // Marked only while the question is showing: an update made before the question could
    // otherwise clear the mark, and the test would not show that answering Yes does the rebuild.
    tin->vertices.changed = true;
    // Queued before Yes is clicked, because the click leads on to the save dialog. Rejecting that
    // dialog is what gives the save up.
    whenModal([&](QWidget* save) {
      saveDialog = save->metaObject()->className();
      elevationsOutdatedAtSave = tin->vertices.changed ? 1 : 0;
      static_cast<QDialog*>(save)->reject();
    });
    box->button(QMessageBox::Yes)->click();
  });
  QAction* item = findMenuItem(mt3dMenu(), kDeleteTransport);
  ASSERT_TRUE(item);
  item->trigger();
  ASSERT_TRUE(processUntil([&] { return !saveDialog.isEmpty() && commandsAccepted(); }));
  EXPECT_EQ(question, kSaveQuestion);
  EXPECT_EQ(elevationsOutdatedAtSave, 0) << "the elevations are rebuilt before the save";
  EXPECT_TRUE(mtSimulation().exists) << "the save was given up: nothing is deleted";
  EXPECT_NE(testProjectModifiedFlags(PM_TRANSPORT), 0);
}

// The run item names the simulation's transport model; with its program's path empty, the run says which
// simulator it cannot find before it offers to save the modified project.
TEST_F(Mt3dMenuProgramTest, TheRunItemNamesTheModelAndAMissingProgramIsNamed) {
  constexpr int kRun = 37571;
  // The loop empties these three paths, which are global preferences, so they are kept for the
  // length of the test.
  KeptModelExecutables kept{MODEL_MT3D, MODEL_RT3D, MODEL_SEAM3D};
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({2, 2, 1, 20.0, 20.0, 5.0}));
  ASSERT_NO_FATAL_FAILURE(newTransportFromMenu());
  struct Case {
    int flavour;
    const char* text;
    int code;
    const char* missing;
  };
  for (const Case& c : {Case{kMt3dms, "Run MT3D...", MODEL_MT3D, "Can't find MT3D."},
                        Case{kRt3d, "Run RT3D...", MODEL_RT3D, "Can't find RT3D."},
                        Case{kSeam3d, "Run Seam3D...", MODEL_SEAM3D, "Can't find SEAM3D."}}) {
    // Set before the lookup, since mt3dMenu() updates the menu and the item's text follows the
    // flavour.
    mtSimulation().flavour = c.flavour;
    QAction* item = findMenuItem(mt3dMenu(), kRun);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text().toStdString(), c.text);
    SetModelExecutablePath(c.code, "");
    // With unsaved changes present, a run that asked about saving first would bring up that
    // question, and its text would differ from the expected message. The flag is set again for
    // each flavour.
    setProjectModifiedFlags(PM_TRANSPORT, 1);
    EXPECT_EQ(triggerAnswering(kRun, QMessageBox::Ok).toStdString(),
              std::string(c.missing) + "  Check the location of the model executable in the Preferences dialog.")
        << c.text;
  }
}

// With their switches on, the package items open their dialogs; the reaction item opens the dialog
// of the flavour, and the advection dialog's Particles... button the particle settings.
TEST_F(Mt3dMenuProgramTest, PackageItemsOpenTheirDialogs) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({4, 4, 2, 100.0, 100.0, 10.0}));
  QAction* item = findMenuItem(mt3dMenu(), kNewTransport);
  ASSERT_TRUE(item);
  whenModal([](QWidget* dialog) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2))->click(); });
  item->trigger();
  ASSERT_TRUE(processUntil([] { return mtSimulation().exists && commandsAccepted(); }));
  // Each package item needs its switch on; no package is initialised here, so the dialogs open
  // from the switches and the species list alone.
  for (int p : {mtpkg::adv, mtpkg::dsp, mtpkg::rct, mtpkg::gcg}) mtSimulation().packages[p] = true;
  mtSpecies() = {{"a", 1}};

  // Opens the item, runs inside on the dialog that comes up and closes it with Cancel; its title.
  const auto titleOf = [this](int id, const std::function<void(QWidget*)>& inside = {}) {
    QString title;
    whenModal([&title, &inside](QWidget* dialog) {
      title = dialog->windowTitle();
      // Runs while the dialog is still open, so a caller can press its buttons and answer a
      // further dialog before Cancel closes this one.
      if (inside) inside(dialog);
      qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2))->click();
    });
    EXPECT_TRUE(enabled(id)) << id;
    QAction* action = findMenuItem(mt3dMenu(), id);
    EXPECT_TRUE(action);
    if (action) action->trigger();
    processUntil([&] { return !title.isEmpty() && commandsAccepted(); });
    return title;
  };
  QString particles;
  bool onlyCellsPerStep = false;
  EXPECT_EQ(titleOf(37552,
                    [&](QWidget* advection) {
                      // The inner handler is queued before the Particles... button is clicked. It
                      // cancels the particle dialog first, and the handler of titleOf then cancels
                      // the advection dialog.
                      whenModal([&](QWidget* dialog) {
                        particles = dialog->windowTitle();
                        // Items are told apart by number: 3 must be enabled while 7 and 34 are
                        // disabled, and all three have to hold for the flag to be true.
                        onlyCellsPerStep = kitDialogItem(dialog, 3)->isEnabled() &&
                                           !kitDialogItem(dialog, 7)->isEnabled() &&
                                           !kitDialogItem(dialog, 34)->isEnabled();
                        qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2))->click();
                      });
                      qobject_cast<QAbstractButton*>(kitDialogItem(advection, 4))->click();
                    }),
            "Advection Package");
  EXPECT_EQ(particles, "Particles");
  EXPECT_TRUE(onlyCellsPerStep);
  EXPECT_EQ(titleOf(37561), "Dispersion Package");
  EXPECT_EQ(titleOf(37558), "MT3DMS Chemical Reaction Package");
  EXPECT_EQ(titleOf(37563), "GCG Solver");
  // The same menu item is opened again with nothing but the flavour changed, so the different
  // title comes from the flavour.
  mtSimulation().flavour = kRt3d;
  EXPECT_EQ(titleOf(37558), "RT3D Chemical Reaction Package");
  mtSimulation().flavour = kMt3dms;
  for (bool& on : mtSimulation().packages) on = false;
  mtSpecies().clear();
}

TEST_F(Mt3dMenuProgramTest, FileOpenOfAWrittenSuperFileRebuildsTheSimulation) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({4, 3, 2, 40.0, 30.0, 20.0}));
  // New Simulation sets the simulation up in the Basic Transport dialog, cancelled here.
  ASSERT_NO_FATAL_FAILURE(newTransportFromMenu());
  mtSimulation().packages[mtpkg::dsp] = mtSimulation().packages[mtpkg::gcg] = true;
  // The switches alone create no package data; these calls do, and they come before the write so
  // that there is something to write and read back.
  ASSERT_TRUE(mtInitializeDispersion() && mtInitializeMt3dmsGCG());
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelt-mt3d-open-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(mtWriteModel(4, -1, 0, (folder / "transport").string().c_str()));
  mtDeleteSimulation();
  // Turned off here so that the 1 found after the opening shows that reading the file turned ortho
  // mode on.
  orSetOrthoMode(0);
  ASSERT_FALSE(enabled(kDispersionPackage));

  ASSERT_NO_FATAL_FAILURE(openFromFileMenu((folder / "transport.mts").string()));
  EXPECT_TRUE(mtSimulation().dispersion);
  EXPECT_TRUE(enabled(kDispersionPackage));
  EXPECT_EQ(orGetOrthoMode(), 1);
  std::filesystem::remove_all(folder);
}

TEST_F(Mt3dMenuProgramTest, FileOpenOfAWrittenSeam3dSuperFileBringsItsPackagesBack) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({4, 3, 2, 40.0, 30.0, 20.0}));
  ASSERT_NO_FATAL_FAILURE(newTransportFromMenu());
  // The reference is taken once and read again after the deletion and the reopening, which relies
  // on mtSimulation() giving the same record throughout.
  mtsimulationrec& sim = mtSimulation();
  sim.flavour = kSeam3d;
  for (int p : {mtpkg::bio, mtpkg::npl, mtpkg::cmt, mtpkg::rdp}) sim.packages[p] = true;
  // This local copy outlives the deletion of the stored definition below and is what the
  // definition read from the file is compared with.
  EMtSeam3DDefineSpecies d;
  d.no3Reduction = d.cometabolizeTCE = 1;
  mtSeam3DDefineSpecies() = d;
  mtSetSeam3DDefaultSpecies(d, mtSpecies());
  ASSERT_TRUE(mtInitializeSeam3DBiodegradationPackage() && mtInitializeSeam3DCometPackage() &&
              mtInitializeSeam3DReductPackage() && mtInitializeSeam3DNAPLDissolutionPackage());
  // A value set by hand shows that the package came from the file and was not just initialised
  // again; 0.5 is exact in binary, so it can be compared for equality.
  sim.biodegradation->xmmin = 0.5;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelt-seam3d-open-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(mtWriteModel(4, -1, 0, (folder / "transport").string().c_str()));
  mtDeleteSimulation();
  // The species definition and the species list are held apart from the simulation, so both are
  // cleared as well; left in place, they would make the checks after the opening pass without the
  // file.
  mtDeleteSeam3DDefineSpecies();
  mtSpecies().clear();
  orSetOrthoMode(0);
  for (int id : {kBiodegradation, kNapl, kDechlorination, kCometabolism}) ASSERT_FALSE(enabled(id)) << id;

  ASSERT_NO_FATAL_FAILURE(openFromFileMenu((folder / "transport.viz").string()));
  EXPECT_EQ(sim.flavour, kSeam3d);
  ASSERT_TRUE(sim.biodegradation && sim.cometabolism && sim.reductiveDechlorination && sim.napl);
  EXPECT_EQ(sim.biodegradation->xmmin, 0.5);
  ASSERT_TRUE(mtSeam3DDefineSpecies());
  EXPECT_EQ(*mtSeam3DDefineSpecies(), d);
  for (int id : {kBiodegradation, kNapl, kDechlorination, kCometabolism}) EXPECT_TRUE(enabled(id)) << id;
  std::filesystem::remove_all(folder);
}

}  // namespace

// The FEMWATER menu in the running program: on a 3D mesh, New Simulation enables the other items,
// File > Save writes the super, geometry and condition data files and reopening the project brings
// the simulation back; the Geometry File dialog enables its file choice with "Use existing geometry
// file"; Fluid Properties shows gravity read-only; opening a ".3bc" file draws its heads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "FemwaterProgramFixture.h"
#include "core/project/ProjectFileEntries.h"
#include "core/project/ProjectState.h"
#include "data/materials/ui/CDlgMaterialsEditor.h"
#include "edit/properties/ui/CDlgSelectionInfo.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/FileSavingDefaults.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterMenu.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterSimulation.h"
#include "models/femwater/FemwaterBcLegend.h"
#include "models/femwater/FemwaterDisplayOptions.h"
#include "models/femwater/FemwaterSolution.h"
#include "models/femwater/ui/CDlgDispOptsFemwater.h"
#include "models/modpath/particles/Particles.h"
#include "plots/series/TimeSeriesDatabase.h"
#include "plots/series/XYSeries.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/grid/ui/CDlgDispOptsParticles.h"
#include "uikit/ui/TabDialogZELT.h"
#include "data/DataSet.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/FrameGate.h"
#include "data/attributes/ui/DlgTable.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "models/femwater/ui/CDlgFWRunOptions.h"
#include "models/femwater/ui/CDlgGeometryFile.h"
#include "models/modpath/data/ui/CDlgGenParticlesAtWells.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/StaticFileName.h"
#include "wingui/dialogs/FileNames.h"
#include "wingui/events/EventWait.h"

namespace {

constexpr int kFileSave = 37450;

class FemwaterProgramTest : public FemwaterProgramFixture {
 protected:
  FemwaterProgramTest() : FemwaterProgramFixture("femwater-program") {}
  // The FEMWATER menu's item, brought up to date as opening the menu does, once the program takes
  // commands.
  QAction* femwaterItem(int id) {
    // The module is switched before the search, and the wait below gives the program time to
    // settle in it.
    tnSetCurrentModule(MODULE_3DMESH);
    QAction* item = nullptr;
    processUntil([&] {
      // Reset on each pass, so a menu action found earlier is not kept once the menu no longer
      // offers it.
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "FEMWATER") {
          // Refreshes the items' enabled state before the lookup, so callers can test isEnabled()
          // on what they get.
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      // Finding the item is not enough: a trigger before the frame accepts commands could be lost.
      // If the wait runs out, the result of the last pass is returned, which is null when that
      // pass found no item.
      return item && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0 && FrameAcceptsCommands();
    });
    return item;
  }
  // New Simulation goes on into Run Options, accepted as they come.
  void newSimulation() {
    // Registered before the trigger, because the modal dialog comes up as a consequence of it and
    // needs somebody to answer.
    whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    femwaterItem(FW_CMD_NEW_SIMULATION)->trigger();
    // A failed ASSERT leaves only this helper, which is why the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(processUntil([] {
      return fwSimulationExists() && !QApplication::activeModalWidget() && FrameAcceptsCommands();
    }));
  }
  static std::string text(const std::filesystem::path& path) {
    // Binary mode keeps line ends as written, so comparisons with "\n" are exact. A file that
    // cannot be opened gives an empty string, which then fails the caller's content check.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

};

// Runs the program three times on one project: create and save, reopen and delete and save, then
// reopen to see that nothing returned.
TEST_F(FemwaterProgramTest, ASavedSimulationComesBackWithItsCurveAndADeletedOneStaysDeleted) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(openMesh());
  // With a mesh but no simulation, New Simulation must be the only enabled command of the list.
  for (int id : fwMenuCommands()) {
    QAction* item = femwaterItem(id);
    ASSERT_TRUE(item) << id;
    EXPECT_EQ(item->isEnabled(), id == FW_CMD_NEW_SIMULATION) << id;
  }
  ASSERT_NO_FATAL_FAILURE(newSimulation());
  // The items whose commands are built; the others stay disabled until theirs are.
  for (int id : {FW_CMD_DELETE_SIMULATION, FW_CMD_CHECK_SIMULATION, FW_CMD_RUN_OPTIONS, FW_CMD_GEOMETRY_FILE})
    EXPECT_TRUE(femwaterItem(id)->isEnabled()) << id;
  whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  femwaterItem(FW_CMD_RUN_OPTIONS)->trigger();
  ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget() && FrameAcceptsCommands(); }));
  // Recognizable values to follow through the files: 55.0 has to appear in the condition data file
  // as "TC1  55.0" and in the record after reopening.
  fwRecord().maxSimulationTime = 55.0;
  fwRecord().output.variableTimeSteps = 1;
  // The id is kept so that the reopened record can be compared with it; a curve read back under a
  // new id would fail that check.
  const int steps = xyNewSeries("no list", {1.0, 2.0}, {0.5, 0.25}, "steps");
  fwRecord().variableTimeStepSeries = steps;

  // Gives the project its folder and base name before the save; the file names checked below all
  // start from "site".
  daSetProjectName(folder.string() + "/", "site");
  whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  command(kFileSave)->trigger();
  // The modified flags drop to zero when the save has gone through, so the files are read only
  // after this wait.
  ASSERT_TRUE(processUntil([] { return daIsProjectLoaded() && testProjectModifiedFlags(PM_ALL) == 0; }));
  // The model files go into a subfolder or beside the project, depending on a program setting; the
  // test follows whichever applies.
  const std::filesystem::path model = daGetModelSubfolders() ? folder / "site_FEMWATER" : folder;
  EXPECT_EQ(fwGetModelFolder() + fwGetSuperFileName(), (model / "site.fws").string());
  const std::string super = text(model / "site.fws");
  // Searching backwards from position 0 can match only at the start, so this checks that the file
  // begins with the FEMSUP line.
  EXPECT_EQ(super.rfind("FEMSUP\n", 0), 0u) << super;
  EXPECT_NE(super.find("GEOM\t\"site.3dm\"\n"), std::string::npos) << super;
  EXPECT_EQ(text(model / "site.3dm").rfind("3DFEMGEO\n", 0), 0u);
  EXPECT_NE(text(model / "site.3bc").find("TC1  55.0\n"), std::string::npos);

  const std::string project = (folder / "site.kvj").string();
  stop();
  // The simulation is global state. It has to be gone after the stop, or the wait after the
  // restart would be met by the old one instead of the one read from the project.
  EXPECT_FALSE(fwSimulationExists());
  start({"zelt", "-f", project});
  ASSERT_TRUE(processUntil([] { return fwSimulationExists(); }));
  EXPECT_EQ(me3DMesh().nodes.numNodes, 4);
  EXPECT_EQ(fwGetSuperFileName(), "site.fws");
  EXPECT_EQ(fwRecord().maxSimulationTime, 55.0) << "the time control travels in the condition data file";
  EXPECT_EQ(fwRecord().variableTimeStepSeries, steps) << "the curve keeps its id";
  EXPECT_EQ(xyGlobalDatabase().NumCurves(), 1) << "the project's curve and the file's are one";
  EXPECT_TRUE(femwaterItem(FW_CMD_DELETE_SIMULATION)->isEnabled());
  femwaterItem(FW_CMD_DELETE_SIMULATION)->trigger();
  ASSERT_TRUE(processUntil([] { return !fwSimulationExists() && FrameAcceptsCommands(); }));

  // The deletion is a change that the next save takes, with the model's folder.
  EXPECT_NE(testProjectModifiedFlags(PM_ALL), 0);
  // This save has to remove the files of the deleted simulation, not just stop writing them.
  command(kFileSave)->trigger();
  ASSERT_TRUE(processUntil([] { return testProjectModifiedFlags(PM_ALL) == 0 && FrameAcceptsCommands(); }));
  EXPECT_FALSE(std::filesystem::exists(model / "site.fws"));
  // Without a subfolder the model folder is the project's own, which has to stay.
  if (model != folder) {
    EXPECT_FALSE(std::filesystem::exists(model));
  }
  stop();
  start({"zelt", "-f", project});
  // The mesh is the sign that the project has been read; only then does a missing simulation mean
  // that it was not stored.
  ASSERT_TRUE(processUntil([] { return me3DMesh().nodes.numNodes == 4 && FrameAcceptsCommands(); }));
  EXPECT_FALSE(fwSimulationExists());
}

// Answers every file dialog with one file.
class ChosenFile : public FileNameAsker {
 public:
  // Returns true as an accepted dialog does. The folder ends in a slash, because the dialog's path
  // is compared as folder and name joined directly.
  bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override {
    title = request.title;
    folder = "/data/chosen/";
    names = {"picked.3dm"};
    return true;
  }
  std::string title;
};

// Opens the dialog twice: first to switch to an existing file and choose another one, then to go
// back to saving the geometry with the simulation.
TEST_F(FemwaterProgramTest, TheGeometryFileDialogOffersAnExistingFile) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(openMesh());
  ASSERT_NO_FATAL_FAILURE(newSimulation());
  // A reference to the global record, so the checks after each dialog see what the dialog wrote.
  femwaterrec& r = fwRecord();
  // The two dots tell the first from the last: cutting at the first gives "site.3dm", cutting at
  // the last would give "site.old.3dm".
  r.superFileName = "site.old.fws";
  r.geometryFolder = "/data/geometry/";
  r.geometryFileName = "kept.3dm";
  static ChosenFile chooser;
  setFileNameAsker(&chooser);
  // Static variables let the handlers reach these without a capture. They are initialized once per
  // process, so the values are reset by hand before each use.
  static bool offered = false;
  static std::string shown, chosen, title;
  offered = false;
  shown.clear(), chosen.clear(), title.clear();
  whenModal([](QWidget* dialog) {
    title = dialog->windowTitle().toStdString();
    QWidget* choose = kitDialogItem(dialog, CDlgGeometryFile::IDC_CHOOSE_FILE);
    auto* path = static_cast<CStaticFileName*>(kitDialogItem(dialog, CDlgGeometryFile::IDC_FILE_NAME));
    // Taken before the click, so that offered proves a change from disabled to enabled and not
    // just the final state.
    const bool disabledFirst = !choose->isEnabled() && !path->isEnabled();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, CDlgGeometryFile::IDC_USE_EXISTING))->click();
    // The record is checked while the dialog is still open: the choice takes effect on the click
    // and not on OK.
    offered = disabledFirst && choose->isEnabled() && path->isEnabled() && fwRecord().useExistingGeometry == 1;
    shown = path->GetFileName();
    // The button asks for a file through the asker set above, so no second dialog has to be
    // answered here.
    qobject_cast<QAbstractButton*>(choose)->click();
    chosen = path->GetFileName();
    static_cast<QDialog*>(dialog)->accept();
  });
  femwaterItem(FW_CMD_GEOMETRY_FILE)->trigger();
  // A non-empty title shows that the handler ran, and the missing modal widget that the dialog has
  // closed again.
  ASSERT_TRUE(processUntil([] { return !title.empty() && !QApplication::activeModalWidget(); }));
  setFileNameAsker(nullptr);
  EXPECT_EQ(title, "Geometry File");
  EXPECT_TRUE(offered);
  EXPECT_EQ(shown, "/data/geometry/kept.3dm");
  EXPECT_EQ(chooser.title, "Select Geometry File");
  EXPECT_EQ(chosen, "/data/chosen/picked.3dm");
  EXPECT_EQ(r.geometryFolder, "/data/chosen/");
  EXPECT_EQ(r.geometryFileName, "picked.3dm");
  EXPECT_EQ(testProjectModifiedFlags(PM_FEMWATER), 2);

  // Back to writing the geometry with the simulation: it takes the super file's name up to its first dot.
  static bool withdrawn = false;
  withdrawn = false;
  // Cleared again, or the wait after the second dialog would be met at once by the first one's
  // title.
  title.clear();
  whenModal([](QWidget* dialog) {
    title = dialog->windowTitle().toStdString();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, CDlgGeometryFile::IDC_SAVE_WITH_SIMULATION))->click();
    withdrawn = !kitDialogItem(dialog, CDlgGeometryFile::IDC_CHOOSE_FILE)->isEnabled() &&
                !kitDialogItem(dialog, CDlgGeometryFile::IDC_FILE_NAME)->isEnabled() &&
                fwRecord().useExistingGeometry == 0;
    static_cast<QDialog*>(dialog)->accept();
  });
  femwaterItem(FW_CMD_GEOMETRY_FILE)->trigger();
  ASSERT_TRUE(processUntil([] { return !title.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_TRUE(withdrawn);
  EXPECT_EQ(r.geometryFileName, "site.3dm");
  EXPECT_EQ(r.geometryFolder, "");
}

// Uses the variant of the start that shows graphics, because the test also waits for display
// lists. Its steps build on each other: the heads read from the file are the ones Delete BC later
// reduces.
TEST_F(FemwaterProgramTest, FluidPropertiesShowGravityAndAConditionFileDrawsItsHeads) {
  startAndShowGraphics();
  ASSERT_NO_FATAL_FAILURE(openMesh());
  ASSERT_NO_FATAL_FAILURE(newSimulation());
  static std::string title;
  static PropertyItem gravity;
  title.clear();
  whenModal([](QWidget* modal) {
    auto* sheet = dynamic_cast<CDlgSelectionInfo*>(modal);
    // An unexpected dialog is closed and leaves title empty, so the wait below fails instead of
    // hanging on an open dialog.
    if (!sheet) return static_cast<QDialog*>(modal)->reject();
    title = modal->windowTitle().toStdString();
    // Copied by value, since the sheet is gone when the checks run. Gravity is the fourth entry,
    // and at() throws if the sheet has fewer.
    gravity = sheet->Items().at(3);
    static_cast<QDialog*>(modal)->reject();
  });
  QAction* fluid = femwaterItem(FW_CMD_FLUID_PROPERTIES);
  ASSERT_TRUE(fluid && fluid->isEnabled());
  fluid->trigger();
  ASSERT_TRUE(processUntil([] { return !title.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "FEMWATER Fluid Properties");
  EXPECT_EQ(gravity.label, "Acceleration of gravity:");
  EXPECT_TRUE(gravity.readOnly);

  const std::filesystem::path file = folder / "heads.3bc";
  // A small condition file: a time control of 77, one curve with id 1, and two DB1 lines that
  // refer to it, for nodes 1 and 2. These two lines account for the two heads expected below.
  std::ofstream(file) << "3DFEMWBC\nTC1  77\nXY1 1 1 0 0 0 0.0 constant\n0.000 5\nDB1 1 1\nDB1 2 1\nEND\n";
  static std::string question;
  question.clear();
  // The import replaces existing conditions and asks first; OK lets it go on.
  whenModal([](QWidget* box) {
    auto* message = qobject_cast<QMessageBox*>(box);
    question = message->text().toStdString();
    message->button(QMessageBox::Ok)->click();
  });
  std::vector<std::string> files{file.string()};
  daOpenFiles(files);
  ASSERT_TRUE(processUntil([] { return !question.empty(); }));
  EXPECT_EQ(question, "Importing a BC file will delete any currently defined boundary conditions. ");
  // The question comes before the reading, so the heads are polled for instead of counted once.
  EXPECT_TRUE(processUntil([] {
    int heads = 0;
    for (const bdnoderec* b = me3DMesh().boundaryNodes; b; b = b->next) heads += b->headBc != nullptr;
    return heads == 2 && FrameAcceptsCommands();
  }));
  EXPECT_EQ(fwRecord().maxSimulationTime, 77.0);
  // Two conditions are needed: the head symbols are no longer waiting for an update, and their
  // display list is really shown.
  EXPECT_TRUE(processUntil([this] { return !fwDispAtts().head.IsDirty() && displayListShown("FW_Head"); }))
      << "the head symbols are drawn anew after the file was read";

  // Without wells the command says so and still offers its dialog.
  static std::string warning;
  static bool offered = false;
  warning.clear();
  offered = false;
  // Two dialogs follow each other here. The handler of the second is registered inside the first,
  // before its OK is clicked, so it is in place when the particle dialog appears.
  whenModal([](QWidget* box) {
    warning = qobject_cast<QMessageBox*>(box)->text().toStdString();
    whenModal([](QWidget* dialog) {
      offered = dynamic_cast<CDlgGenParticlesAtWells*>(dialog) != nullptr;
      static_cast<QDialog*>(dialog)->reject();
    });
    qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
  });
  triggerWhenAccepted(FW_CMD_PARTICLES_AT_WELLS);
  ASSERT_TRUE(processUntil([] { return offered && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(warning, "There are no wells.");

  // Delete BC takes the heads of the selected boundary nodes.
  for (noderec* n = me3DMesh().nodes.first.get(); n; n = n->next.get())
    if (n->id == 1) n->flags |= NODE_SELECTED;
  // Looked up after the node is selected, so the refreshed menu state takes the selection into
  // account.
  QAction* deleteBc = femwaterItem(FW_CMD_DELETE_BC);
  ASSERT_TRUE(deleteBc && deleteBc->isEnabled());
  deleteBc->trigger();
  // Only node 1 was selected, so of the two heads the one on node 2 stays.
  EXPECT_TRUE(processUntil([] {
    int heads = 0;
    for (const bdnoderec* b = me3DMesh().boundaryNodes; b; b = b->next) heads += b->headBc != nullptr;
    return heads == 1;
  }));

  static bool materials = false;
  materials = false;
  whenModal([](QWidget* dialog) {
    materials = dynamic_cast<CDlgMaterialsEditor*>(dialog) != nullptr;
    static_cast<QDialog*>(dialog)->reject();
  });
  femwaterItem(FW_CMD_MATERIAL_PROPERTIES)->trigger();
  EXPECT_TRUE(processUntil([] { return materials && !QApplication::activeModalWidget(); }));
}

// Two boundary faces selected: Assign Node/Face BC... opens the face table, whose "Flux" of 0.5 goes
// onto both faces and is drawn; Run Options... lists the types of simulation.
TEST_F(FemwaterProgramTest, TheFaceTableAndTheRunOptionsOpenFromTheMenu) {
  startAndShowGraphics();
  ASSERT_NO_FATAL_FAILURE(openMesh());
  ASSERT_NO_FATAL_FAILURE(newSimulation());
  meshrec& mesh = me3DMesh();
  // Opening the mesh does not have to have built the boundary lists, so they are made here if
  // missing; the selection below needs at least two faces.
  if (!mesh.boundaryFaces) bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, true);
  ASSERT_TRUE(mesh.boundaryFaces && mesh.boundaryFaces->next);
  bdfacerec* faces[] = {mesh.boundaryFaces, mesh.boundaryFaces->next};
  // The flags are set before the command runs, since the table it opens is filled from the
  // selected faces.
  for (bdfacerec* face : faces) face->flags |= BD_SELECTED;
  static std::vector<std::string> headers;
  headers.clear();
  whenModal([](QWidget* dialog) {
    auto* table = dynamic_cast<CDlgTable*>(dialog);
    ASSERT_TRUE(table);
    for (int c = 0; c < 3; ++c) headers.push_back(table->Grid()->GetItemText(0, c));
    // One row per selected face. Values are written by column name, so the test does not depend on
    // the position of "Flow Const.".
    for (int row = 0; row < 2; ++row) {
      table->GetWorkingTable()->SetStringValueByName(row, "Flow BC", "Flux");
      table->GetWorkingTable()->SetDoubleValueByName(row, "Flow Const.", 0.5);
    }
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
  });
  femwaterItem(FW_CMD_ASSIGN_BC)->trigger();
  // Waiting for the second face makes sure that the table's result has been carried beyond the
  // first row.
  ASSERT_TRUE(processUntil([&] { return faces[1]->flowBc != nullptr && FrameAcceptsCommands(); }));
  EXPECT_EQ(headers, (std::vector<std::string>{"Element ID", "Face Index", "Flow BC"}));
  for (bdfacerec* face : faces) {
    ASSERT_TRUE(face->flowBc);
    // The text "Flux" chosen in the table has to arrive as the type code FW_FLUX, with the
    // constant beside it.
    EXPECT_EQ(face->flowBc->bcType, FW_FLUX);
    EXPECT_EQ(face->flowBc->value, 0.5);
  }
  EXPECT_TRUE(testProjectModifiedFlags(PM_FEMWATER));
  EXPECT_TRUE(processUntil([this] { return !fwDispAtts().flux.IsDirty() && displayListShown("FW_Flux"); }))
      << "the flux symbols are drawn";

  static std::string title, coupled;
  whenModal([](QWidget* dialog) {
    title = dialog->windowTitle().toStdString();
    // Index 2 is the third simulation type in the list; the text is copied out because the combo
    // box goes with the dialog.
    coupled = qobject_cast<QComboBox*>(kitDialogItem(dialog, CDlgFWRunOptions::IDC_SIMULATION_TYPE))->itemText(2).toStdString();
    static_cast<QDialog*>(dialog)->reject();
  });
  femwaterItem(FW_CMD_RUN_OPTIONS)->trigger();
  ASSERT_TRUE(processUntil([] { return !title.empty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "FEMWATER Run Options");
  // The blank at the end belongs to the list text and is compared too.
  EXPECT_EQ(coupled, "Coupled flow and transport ");
}

// Over a column of two cubes under the one 2D square, the dataset command brings up the question and
// shows "Water table" on the 2D mesh: -1 at z 2 over 1 at z 1 crosses at 1.5.
TEST_F(FemwaterProgramTest, ExtractingTheWaterTableShowsItOnThe2DMesh) {
  start({"zelt"});
  const std::filesystem::path mesh2 = folder / "top.2dm", mesh3 = folder / "column.3dm";
  std::ofstream(mesh2) << "MESH2D\nE4Q 1 1 2 3 4 1\nND 1 0 0 0\nND 2 1 0 0\nND 3 1 1 0\nND 4 0 1 0\n";
  {
    std::ofstream out(mesh3);
    out << "MESH3D\nE8H 1 1 2 3 4 5 6 7 8 1\nE8H 2 5 6 7 8 9 10 11 12 1\n";
    // Each level adds four nodes: ids 1 to 4 at z 0, 5 to 8 at z 1 and 9 to 12 at z 2. This
    // matches the two element lines, which share nodes 5 to 8.
    for (int k = 0, id = 1; k < 3; ++k)
      for (const char* xy : {"0 0", "1 0", "1 1", "0 1"}) out << "ND " << id++ << ' ' << xy << ' ' << k << '\n';
  }
  std::vector<std::string> files{mesh2.string(), mesh3.string()};
  daOpenFiles(files);
  // Both files have to be in before the dataset is added: 4 nodes for the square and 3 levels of
  // 4, that is 12, for the column.
  ASSERT_TRUE(processUntil([] {
    return me2DMesh().nodes.numNodes == 4 && me3DMesh().nodes.numNodes == 12 && FrameAcceptsCommands();
  }));
  // One time step with a value per node in id order: the first eight, at z 0 and 1, hold 1 and the
  // last four, at z 2, hold -1.
  std::vector<std::vector<float>> heads{{1, 1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1}};
  functionrec* pressure = fnNewFunctionToScalarListFromVectors(&me3DMesh().nodes.scalarDataSets, 6, "pressure",
                                                               DATASET_NONE, heads, {-1}, {1}, {0.0}, {}, nullptr,
                                                               nullptr);
  me3DMesh().nodes.scalarDataSets.SetActive(pressure);
  // As after a save: the new dataset is a change the project has to be saved for.
  setProjectModifiedFlags(PM_ALL, 0);
  static std::string question;
  question.clear();
  whenModal([](QWidget* dialog) {
    question = dialog->windowTitle().toStdString();
    static_cast<QDialog*>(dialog)->accept();
  });
  ASSERT_TRUE(cmRunCommand(CMD_DATASET_EXTRACT_WATER_TABLE));
  // The result is recognized by the name of the 2D mesh's active dataset, so this also checks that
  // the new dataset was made active.
  ASSERT_TRUE(processUntil([] {
    functionrec* active = me2DMesh().nodes.scalarDataSets.GetActive(false);
    return active && active->GetName() == "Water table" && FrameAcceptsCommands();
  }));
  EXPECT_EQ(question, "Extract Water Table");
  // The node values themselves must show the dataset: each column falls from 1 to -1 over one
  // unit, so the zero lies halfway, at 1 + 1 / 2 = 1.5.
  for (noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) EXPECT_FLOAT_EQ(n->value, 1.5f) << n->id;
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0);
}

// Generating particles at wells stays open with no mesh or simulation (it reports that there are no
// wells); the pathline items need a FEMWATER simulation.
TEST_F(FemwaterProgramTest, ParticlesAtWellsAreOpenWithoutASimulation) {
  start({"zelt"});
  tnSetCurrentModule(MODULE_3DMESH);
  const struct {
    int id;
    bool enabled;
  } cases[] = {{FW_CMD_PARTICLES_AT_WELLS, true}, {FW_CMD_UPDATE_PATHLINES, false},
               {FW_CMD_PARTICLE_DISPLAY_OPTIONS, false}};
  for (const auto& c : cases)
    EXPECT_TRUE(processUntil([&] {
      // The enabled state is recomputed on each pass, so the wait does not look at a state from
      // before the module change.
      app->frame()->actions().updateCommands();
      return command(c.id)->isEnabled() == c.enabled && FrameAcceptsCommands();
    })) << c.id;
}

// A row of ten unit cubes with a FEMWATER solution of velocity 0.5 and moisture 0.5 read back over
// a material of effective porosity ratio 1: Generate particles at selected elements on the first
// cube draws a pathline along the row to its far end.
TEST_F(FemwaterProgramTest, ParticlesAtASelectedElementDrawTheirPathlineThroughTheMesh) {
  startAndShowGraphics();
  const std::filesystem::path mesh3 = folder / "row.3dm";
  {
    std::ofstream out(mesh3);
    out << "MESH3D\n";
    // Numbers the nodes from 1 with i slowest and k fastest. The last one, id(10, 1, 1), is 1 + 40
    // + 2 + 1 = 44, the node count waited for below.
    auto id = [](int i, int j, int k) { return 1 + i * 4 + j * 2 + k; };
    // Each cube lists its four corners at z 0 counter-clockwise and then the four above them; the
    // first one reads 1 5 7 3 2 6 8 4. The closing 1 is the material.
    for (int i = 0; i < 10; ++i)
      out << "E8H " << i + 1 << ' ' << id(i, 0, 0) << ' ' << id(i + 1, 0, 0) << ' ' << id(i + 1, 1, 0) << ' '
          << id(i, 1, 0) << ' ' << id(i, 0, 1) << ' ' << id(i + 1, 0, 1) << ' ' << id(i + 1, 1, 1) << ' '
          << id(i, 1, 1) << " 1\n";
    for (int i = 0; i <= 10; ++i)
      for (int j = 0; j <= 1; ++j)
        for (int k = 0; k <= 1; ++k) out << "ND " << id(i, j, k) << ' ' << i << ' ' << j << ' ' << k << '\n';
  }
  std::vector<std::string> files{mesh3.string()};
  daOpenFiles(files);
  ASSERT_TRUE(processUntil([] { return me3DMesh().nodes.numNodes == 44 && FrameAcceptsCommands(); }));
  ASSERT_NO_FATAL_FAILURE(newSimulation());
  materialrec* material = mlGetMaterialById(1);
  // The material's FEMWATER record is made only when there is none; the ratio set next enters the
  // particle's speed.
  if (!material->femwater) mlNewFemwaterMatRec(material->femwater);
  material->femwater->effPorosityRatio = 1.0;
  // Writes a dataset of one time step with the same value at each of the 44 nodes. The kind may
  // hold a second header line, as the vector dataset uses it to add its VECTYPE.
  auto dataset = [&](const char* name, const char* kind, const std::string& value) {
    std::ofstream out(folder / name);
    out << "DATASET\nOBJTYPE \"mesh3d\"\n" << kind << "\nND 44\nNC 10\nNAME \"" << name << "\"\nTS 0 1.0\n";
    for (int n = 0; n < 44; ++n) out << value << '\n';
    out << "ENDDS\n";
  };
  dataset("run.phd", "BEGSCL", "0.0");
  dataset("run.mcn", "BEGSCL", "0.5");
  dataset("run.vel", "BEGVEC\nVECTYPE 0", "0.5 0.0 0.0");
  fwsolutionfiles solution;
  // Only the path is given and the test writes no run.fws itself: the base name "run" leads to the
  // three files written above.
  fwFindSolutionFiles((folder / "run.fws").string(), solution);
  fwReadFWSolutionFiles(solution, me3DMesh().GetTreeItem());
  elFindElementById(&me3DMesh().elements, 1)->flags |= ELEMENT_SELECTED;
  ASSERT_TRUE(cmRunCommand(FW_CMD_PARTICLES_AT_ELEMENTS));
  EParticles& particles = mpFemwaterParticles();
  // More than one point means that tracking has moved the particle on from its start; the display
  // list shows that the path was also drawn.
  ASSERT_TRUE(processUntil([&] {
    return particles.GetNumSets() == 1 && particles.GetNumSetParticles(-1) == 1 &&
           particles.GetSet(-1).particles[0].numPoints > 1 &&
           displayListShown(particles.GetSet(-1).ListName("paths").c_str());
  })) << "the pathline is computed and drawn";
  const EParticle& p = particles.GetSet(-1).particles[0];
  // The particle leaves at the end of the row, x = 10. With velocity 0.5, moisture 0.5 and ratio 1
  // it moves at 0.5 / (0.5 * 1) = 1 per time unit, so a start at the first cube's center, x = 0.5,
  // takes 9.5.
  EXPECT_NEAR(p.GetLocation(true).x, 10.0, 1e-9);
  EXPECT_NEAR(p.GetTrackingTime(), 9.5, 1e-8);
  EXPECT_TRUE(particles.AllPathlinesCurrent());
  EXPECT_TRUE(testProjectModifiedFlags(PM_MODPATH));
  // Update Pathlines forgets them and the next drawing tracks again; like a user's, the command waits
  // for the tracking's progress to end.
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  ASSERT_TRUE(cmRunCommand(FW_CMD_UPDATE_PATHLINES));
  // p refers into the particle set, so it shows the newly tracked pathline. The point count is
  // checked as well, because a pathline without points would not prove a new tracking.
  EXPECT_TRUE(processUntil([&] { return particles.AllPathlinesCurrent() && p.numPoints > 1; }));
}

// BC Display Options... opens the 3D mesh's "Femwater" page: Check None clears the legend switch and
// Check All sets it again; after OK the symbol legend of the head condition is drawn. The particle
// display options open on the particle page next to it.
TEST_F(FemwaterProgramTest, BcDisplayOptionsOpenOnTheFemwaterPageAndShowTheSymbolLegend) {
  startAndShowGraphics();
  ASSERT_NO_FATAL_FAILURE(openMesh());
  ASSERT_NO_FATAL_FAILURE(newSimulation());
  meshrec& mesh = me3DMesh();
  if (!mesh.boundaryNodes) bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, true);
  ASSERT_TRUE(mesh.boundaryNodes);
  // The condition is put straight on a boundary node, so the legend has exactly one kind to list,
  // "Head".
  mesh.boundaryNodes->headBc = std::make_unique<fwbcrec>();
  // Switched off beforehand, so a legend that is on after the dialog must have been turned on by
  // it.
  fwDispAtts().symbolLegend.SetOn(0);
  static bool onPage = false;
  static bool clearedByNone = false;
  onPage = false, clearedByNone = false;
  whenModal([](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgDisplayOptions*>(modal);
    // Each step allows for null: with another dialog or page, onPage stays false and the handler
    // still goes on to click OK.
    CTabDialogZELT* tab = dialog ? dialog->TabOf(dpDisplayOptionsKindText(kDispOpts3DMesh)) : nullptr;
    auto* page = tab ? dynamic_cast<CDlgDispOptsFemwater*>(tab->currentWidget()) : nullptr;
    onPage = page != nullptr;
    if (page) {
      auto* legend = qobject_cast<QAbstractButton*>(kitDialogItem(page, CDlgDispOptsFemwater::IDC_SYMBOL_LEGEND));
      // Check All comes first, so that Check None has something to clear; the last Check All
      // leaves the legend on for the OK below.
      qobject_cast<QAbstractButton*>(kitDialogItem(page, CDlgDispOptsFemwater::IDC_CHECK_ALL))->click();
      qobject_cast<QAbstractButton*>(kitDialogItem(page, CDlgDispOptsFemwater::IDC_CHECK_NONE))->click();
      clearedByNone = !legend->isChecked();
      qobject_cast<QAbstractButton*>(kitDialogItem(page, CDlgDispOptsFemwater::IDC_CHECK_ALL))->click();
    }
    qobject_cast<QAbstractButton*>(kitDialogItem(modal, IDC_KIT_OK))->click();
  });
  QAction* item = femwaterItem(FW_CMD_BC_DISPLAY_OPTIONS);
  ASSERT_TRUE(item && item->isEnabled());
  item->trigger();
  ASSERT_TRUE(processUntil([] { return onPage && !QApplication::activeModalWidget() && FrameAcceptsCommands(); }));
  EXPECT_TRUE(clearedByNone);
  EXPECT_TRUE(fwDispAtts().symbolLegend.IsOn());
  EXPECT_TRUE(processUntil([this] { return displayListShown("Legend_Femwater") && displayListShown("FW_Head"); }));
  std::vector<EDispAtt*> attributes;
  std::vector<std::string> labels;
  // Builds the legend directly to compare its text, as the display lists only tell that something
  // was drawn.
  fwBuildBcLegend(attributes, labels);
  EXPECT_EQ(labels, std::vector<std::string>{"Head"});
  EXPECT_EQ(fwGetBcLegendTitle(), "FEMWATER BC Symbols");
  // Particle Tracking > Display Options... opens the particle page beside it.
  static bool onParticlePage = false;
  onParticlePage = false;
  whenModal([](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgDisplayOptions*>(modal);
    CTabDialogZELT* tab = dialog ? dialog->TabOf(dpDisplayOptionsKindText(kDispOpts3DMesh)) : nullptr;
    // The current tab has to be the particle page; a dialog that merely contains that page does
    // not pass.
    onParticlePage = tab && dynamic_cast<CDlgDispOptsParticles*>(tab->currentWidget()) != nullptr;
    static_cast<QDialog*>(modal)->reject();
  });
  // The drawing after the first dialog may still be going on, so the next command waits until the
  // frame accepts commands again.
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  ASSERT_TRUE(cmRunCommand(FW_CMD_PARTICLE_DISPLAY_OPTIONS));
  EXPECT_TRUE(processUntil([] { return onParticlePage && !QApplication::activeModalWidget(); }));
}

}  // namespace

// The SEEP2D menu of the 2D mesh module in the running program: every command reaches its handler,
// New Simulation opens the analysis options and Node BC the node condition dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include "RunningProgramFixture.h"
#include "core/drawing/DispAtt.h"
#include "core/prefs/ModelExecutables.h"
#include "core/project/ProjectState.h"
#include "data/tools/SolutionFolder.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "models/modflow/checker/ui/CDlgModelChecker.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "display/ContourLabels.h"
#include "display/DispException.h"
#include "display/SceneSteps.h"
#include "display/contour/ContourListOwners.h"
#include "display/contour/ContourOptionSlots.h"
#include "geom/mesh/display/MeshContours.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "models/seep2d/Seep2dFlowLines.h"
#include "models/seep2d/Seep2dSolutionKinds.h"
#include "display/themes/DisplayTheme.h"
#include "display/ui/DlgDisplayOptions.h"
#include "models/seep2d/Seep2dSolution.h"
#include "models/seep2d/Seep2dDisplayOptions.h"
#include "models/seep2d/Seep2dDrawing.h"
#include "models/seep2d/Seep2dSuperFile.h"
#include "models/seep2d/ui/CDlgDispOptsSEEP2D.h"
#include "uikit/ui/TabDialogZELT.h"
#include "platform/process/FakeProgram.h"
#include "support/KeptModelExecutables.h"
#include "geom/mesh/edit/MeshDeletion.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/seep2d/Seep2dMenu.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "platform/BusyState.h"
#include "platform/UserInterface.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/KitControl.h"

namespace {

class Seep2dProgramTest : public RunningProgramFixture {
 protected:
  void TearDown() override {
    processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; });
    meClear2DNodeStrings();
    daDelete2DMeshData();
    RunningProgramFixture::TearDown();
  }
  // The SEEP2D menu's item brought up to date as opening the menu does, once the program takes commands.
  QAction* seep2dItem(int id) {
    tnSetCurrentModule(MODULE_2DMESH);
    QAction* item = nullptr;
    processUntil([&] {
      item = nullptr;
      for (QAction* menu : app->frame()->menuBar()->actions())
        if (menu->menu() && menu->text().remove('&') == "SEEP2D") {
          app->frame()->actions().updateMenu(menu->menu());
          item = findMenuItem(menu->menu(), id);
        }
      return item && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0;
    });
    return item;
  }
  // Triggers the item and answers the modal window it opens (a kit button id, or IDOK, IDCANCEL, IDYES,
  // IDNO for a message box); its title, empty when none came.
  QString trigger(int id, int button) {
    static QString title;
    static std::vector<QString> labels;
    title.clear(), labels.clear();
    whenModal([button](QWidget* modal) {
      title = modal->windowTitle();
      for (int radio : {9, 10, 11})
        if (auto* b = qobject_cast<QAbstractButton*>(kitDialogItem(modal, radio))) labels.push_back(b->text());
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const QMessageBox::StandardButton standard = button == IDOK       ? QMessageBox::Ok
                                                     : button == IDCANCEL ? QMessageBox::Cancel
                                                     : button == IDNO     ? QMessageBox::No
                                                                          : QMessageBox::Yes;
        if (QAbstractButton* answer = box->button(standard)) answer->click();
      } else if (auto* answer = qobject_cast<QAbstractButton*>(kitDialogItem(modal, button))) {
        answer->click();
      }
    });
    QAction* item = seep2dItem(id);
    EXPECT_TRUE(item && item->isEnabled()) << id;
    if (item) item->trigger();
    processUntil([] { return !title.isEmpty() && !QApplication::activeModalWidget(); });
    radioLabels = labels;
    return title;
  }
  // The project's 2D mesh: one quadrilateral.
  static void buildQuad() {
    meshrec& mesh = me2DMesh();
    noderec* corners[4];
    const double xy[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i) {
      corners[i] = noNewNode(&mesh.nodes, true, false);
      corners[i]->x = xy[i][0], corners[i]->y = xy[i][1];
    }
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, 1, 4, -1);
    for (int i = 0; i < 4; ++i) e->nodes[i] = corners[i];
    noAddElementToNodes(e);
    elComputeCentroid(e);
  }

  // A SEEP2D solution of the quadrilateral with its total head shown and a base material that lets the
  // flow lines be drawn; the shown heads.
  static functionrec* showHeadsWithFlowLines(FakeProgramFolder& dir) {
    // Until the program's first full drawing, the rebuild of every list it asked for at start-up
    // stands, and every list reads as still to build.
    EXPECT_TRUE(processUntil([] { return dpGetRebuildAll() == 0; }));
    buildQuad();
    EXPECT_TRUE(spNewSimulation());
    dir.file("dam.sps", "SEEP2DSUP\n");
    dir.file("dam.ssl", "DATASET\nOBJTYPE \"mesh2d\"\nBEGSCL\nND 4\nNAME \"total head\"\nTS 0 0\n1\n2\n3\n4\nENDDS\n"
                        "BEGSCL\nND 4\nNAME \"pressure head\"\nTS 0 0\n-1\n1\n2\n-2\nENDDS\n"
                        "BEGSEEP\nND 4\nNAME flowline\nTS 0 0\n0\n8\n8\n0\nENDDS\n");
    spReadSolutionFiles(dir.folder() + "dam.sps");
    functionlisttype& datasets = me2DMesh().nodes.scalarDataSets;
    functionrec* heads = nullptr;
    for (functionrec* d = datasets.head(); d; d = d->next.get())
      if (d->GetName() == "total head") heads = d;
    EXPECT_TRUE(heads && spGetFlowLineDataset(1));
    datasets.SetActive(heads);
    fnRefreshActiveFunction(false, 3);
    mlEnsureMaterial(1);
    materialrec* material = mlFindMaterialById(1);
    if (!material->seep2d) material->seep2d = std::make_unique<seep2dmatrec>();
    material->seep2d->k1 = material->seep2d->k2 = 4.0;
    spDisplayOptions().baseMaterial = 1;
    spDisplayOptions().flowLines.SetOn(1);
    spAnalysis().totalFlowRate = 8.0;
    return heads;
  }

  std::vector<QString> radioLabels;
};

TEST_F(Seep2dProgramTest, EveryCommandReachesItsHandler) {
  start({"zelt", "-dm", "2dmesh"});
  for (int id : spMenuCommands()) {
    QAction* item = seep2dItem(id);
    ASSERT_TRUE(item) << id;
    EXPECT_FALSE(item->isEnabled()) << id << ": no 2D mesh yet";
  }
  buildQuad();
  EXPECT_EQ(trigger(SP_CMD_NEW_SIMULATION, IDC_KIT_OK), "SEEP2D Analysis Options");
  ASSERT_TRUE(spSimulationExists());
  EXPECT_EQ(trigger(SP_CMD_ANALYSIS_OPTIONS, IDC_KIT_CANCEL), "SEEP2D Analysis Options");

  nsCreateNodeString(meGet2DNodeStrings(), {me2DMesh().nodes.first.get()});
  EXPECT_EQ(trigger(SP_CMD_NODE_BC, IDC_KIT_CANCEL), "Node BC");
  EXPECT_EQ(radioLabels, (std::vector<QString>{"Head", "Exit face", "Flowrate"}));
  ASSERT_TRUE(me2DMesh().nodes.first->seep2dBc);

  // Without node strings Flux BC tells so; Delete BC asks before deleting all.
  meClear2DNodeStrings();
  EXPECT_FALSE(trigger(SP_CMD_FLUX_BC, IDOK).isEmpty());
  EXPECT_FALSE(trigger(SP_CMD_DELETE_BC, IDCANCEL).isEmpty());
  EXPECT_TRUE(me2DMesh().nodes.first->seep2dBc) << "Cancel keeps the conditions";
  EXPECT_EQ(trigger(SP_CMD_MATERIAL_PROPERTIES, IDC_KIT_CANCEL), "Material Properties");

  // Flux BC set the unsaved-changes bit: deleting asks whether to save first.
  EXPECT_FALSE(trigger(SP_CMD_DELETE_SIMULATION, IDNO).isEmpty());
  EXPECT_TRUE(processUntil([] { return !spSimulationExists(); }));
}

// Without its program Run SEEP2D says which simulator is missing, before any question to save the
// modified project or to map it.
TEST_F(Seep2dProgramTest, RunSaysTheMissingSimulatorFirst) {
  KeptModelExecutables kept{MODEL_SEEP2D};
  start({"zelt", "-dm", "2dmesh"});
  buildQuad();
  EXPECT_EQ(trigger(SP_CMD_NEW_SIMULATION, IDC_KIT_OK), "SEEP2D Analysis Options");
  SetModelExecutablePath(MODEL_SEEP2D, "");
  setProjectModifiedFlags(PM_ALL, 1);
  std::string shown;
  whenModal([&shown](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    shown = box ? box->text().toStdString() : modal->windowTitle().toStdString();
    if (box && box->button(QMessageBox::No)) box->button(QMessageBox::No)->click();
    else static_cast<QDialog*>(modal)->accept();
  });
  QAction* item = seep2dItem(SP_CMD_RUN);
  ASSERT_TRUE(item && item->isEnabled());
  item->trigger();
  // A second question would stay up: the run ends after the one message.
  EXPECT_TRUE(processUntil([&] {
    return !shown.empty() && !QApplication::activeModalWidget() && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0;
  }));
  EXPECT_EQ(shown, "Can't find SEEP2D.  Check the location of the model executable in the Preferences dialog.");
  setProjectModifiedFlags(PM_ALL, 0);
}

enum { kRunLines = 2268, kRunButton = 2269, kCheckLines = 3, kRunCheck = 1798 };

TEST_F(Seep2dProgramTest, RunSeep2dReadsTheSolutionOnCloseAndCheckSimulationListsTheMesh) {
  FakeProgramFolder dir;
  KeptModelExecutables kept{MODEL_SEEP2D};
  start({"zelt", "-dm", "2dmesh"});
  buildQuad();
  ASSERT_TRUE(spNewSimulation());
  spSetFileNames(dir.file("run.sps", "SEEP2DSUP\n"));
  dir.file("fake_seep2d.txt", "SEEP2D stand-in\n!solution 4\n!press\n");
  dir.file("run.geo", "a deformed mesh of an earlier run\n");
  SetModelExecutablePath(MODEL_SEEP2D, FAKE_SEEP2D);
  modelExecutables().useModelWrapper = 1;
  mdGet2DMeshDispOpts().contours.SetOn(0);
  setProjectModifiedFlags(PM_ALL, 0);
  static QStringList listed;
  static QString title;
  listed.clear(), title.clear();
  whenModal([](QWidget* run) {
    title = run->windowTitle();
    auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(run, kRunButton));
    auto* lines = qobject_cast<QListWidget*>(kitDialogItem(run, kRunLines));
    whenReady(
        [button, lines] {
          return button->text() == "Close" && !lines->findItems("Seep2d finished.", Qt::MatchExactly).isEmpty();
        },
        [button, lines] {
          for (int i = 0; i < lines->count(); ++i) listed << lines->item(i)->text();
          button->click();
        },
        "the run never ended");
  });
  QAction* run = seep2dItem(SP_CMD_RUN);
  ASSERT_TRUE(run && run->isEnabled());
  run->trigger();
  ASSERT_TRUE(processUntil([] { return !listed.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "Seep2d");
  for (const char* line : {"Executable started", "SEEP2D stand-in", "Seep2d finished."})
    EXPECT_TRUE(listed.contains(line)) << line;
  ETreeItem* folder = fnFindSolutionFolder(ptGetModuleRoot(3), "run (SEEP2D)", 7);
  ASSERT_TRUE(folder);
  std::vector<std::string> names;
  for (ETreeItem* c = ptGetFirstChildItem(folder); c; c = ptGetNextSiblingItem(c)) names.push_back(c->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"total head", "flowrate", "run.out"}));
  EXPECT_TRUE(mdGet2DMeshDispOpts().contours.IsOn()) << "the mesh contours the solution";
  EXPECT_FALSE(std::filesystem::exists(dir.folder() + "run.geo")) << "an earlier run's mesh is never read as this one's";
  EXPECT_EQ(me2DMesh().nodes.numNodes, 4);

  QAction* check = seep2dItem(SP_CMD_CHECK_SIMULATION);
  ASSERT_TRUE(check && check->isEnabled());
  check->trigger();
  ASSERT_TRUE(processUntil([] { return mcCurrentModelChecker() && mcCurrentModelChecker()->isVisible(); }));
  CDlgModelChecker* window = mcCurrentModelChecker();
  qobject_cast<QAbstractButton*>(kitDialogItem(window, kRunCheck))->click();
  auto* lines = qobject_cast<QListWidget*>(kitDialogItem(window, kCheckLines));
  ASSERT_TRUE(lines);
  EXPECT_FALSE(lines->findItems("MESH QUALITY:", Qt::MatchExactly).isEmpty());
  window->close();
}

// Display Options... opens on the SEEP2D page; OK with flow lines of a base material whose k1 is 0 warns
// and switches them off.
TEST_F(Seep2dProgramTest, DisplayOptionsOpenOnTheSeep2dPageAndRefuseFlowLinesOfAZeroConductivity) {
  start({"zelt", "-dm", "2dmesh"});
  buildQuad();
  ASSERT_TRUE(spNewSimulation());
  mlEnsureMaterial(1);
  materialrec* material = mlFindMaterialById(1);
  if (!material->seep2d) material->seep2d = std::make_unique<seep2dmatrec>();
  material->seep2d->k1 = 0.0;
  spDisplayOptions().baseMaterial = 1;
  spDisplayOptions().flowLines.SetOn(1);
  static bool onSeep2dPage = false;
  static QString warning;
  onSeep2dPage = false, warning.clear();
  whenModal([](QWidget* modal) {
    auto* dialog = dynamic_cast<CDlgDisplayOptions*>(modal);
    CTabDialogZELT* tab = dialog ? dialog->TabOf(dpDisplayOptionsKindText(kDispOpts2DMesh)) : nullptr;
    onSeep2dPage = tab && dynamic_cast<CDlgDispOptsSEEP2D*>(tab->currentWidget());
    whenModal([](QWidget* box) {
      warning = qobject_cast<QMessageBox*>(box) ? qobject_cast<QMessageBox*>(box)->text() : QString();
      if (auto* ok = qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)) ok->click();
    });
    if (auto* ok = qobject_cast<QAbstractButton*>(kitDialogItem(modal, IDC_KIT_OK))) ok->click();
  });
  QAction* item = seep2dItem(SP_CMD_DISPLAY_OPTIONS);
  ASSERT_TRUE(item && item->isEnabled());
  item->trigger();
  ASSERT_TRUE(processUntil([] { return !warning.isEmpty() && !QApplication::activeModalWidget(); }));
  EXPECT_TRUE(onSeep2dPage);
  EXPECT_EQ(warning, "No flow lines will be displayed because at least one k value equals zero.");
  EXPECT_FALSE(spDisplayOptions().flowLines.IsOn());
}

// Export UTEXAS... writes the pore pressures of the pore-pressure dataset and, from the 2D mesh folder,
// the profile lines, each in the file type the save dialog starts with.
TEST_F(Seep2dProgramTest, ExportUtexasWritesThePorePressuresAndTheProfileLines) {
  FakeProgramFolder dir;
  start({"zelt", "-dm", "2dmesh"});
  buildQuad();
  dir.file("run.ssl", "DATASET\nOBJTYPE \"mesh2d\"\nBEGSCL\nND 4\nNAME \"pore pressure\"\nTS 0 0\n1\n2\n3\n4\nENDDS\n");
  spReadSolutionFiles(dir.folder() + "run.sps");
  ETreeItem* folder = fnFindSolutionFolder(ptGetModuleRoot(3), "run (SEEP2D)", 7);
  ASSERT_TRUE(folder && ptGetFirstChildItem(folder));
  const struct {
    ETreeItem* node;
    const char* file;
    const char* firstLine;
  } cases[] = {{ptGetFirstChildItem(folder), "pressures.upp", "INT"}, {ptGetRootItem(4), "profile.upl", "PRO"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ExplorerTreeCtrl* tree = app->frame()->explorerTree()->Tree();
    tree->SelectByClick(app->frame()->explorerTree()->EntryOf(c.node), Qt::NoModifier);
    static QString title;
    static std::string path;
    title.clear();
    path = dir.folder() + c.file;
    whenModal([](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      title = dialog->windowTitle();
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
      static_cast<QDialog*>(dialog)->accept();
    });
    ASSERT_TRUE(processUntil([&] {
      app->frame()->actions().updateCommands();
      return command(38636)->isEnabled();
    }));
    triggerWhenAccepted(38636);
    ASSERT_TRUE(processUntil([] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(title, "Export UTEXAS Files");
    std::ifstream written(path);
    std::string first;
    std::getline(written, first);
    EXPECT_EQ(first, c.firstLine);
  }
}

// Selecting a solution folder in the explorer applies the display themes bound to the name of the
// dataset it shows.
TEST_F(Seep2dProgramTest, SelectingASolutionFolderAppliesTheThemesOfItsActiveDataset) {
  FakeProgramFolder dir;
  start({"zelt", "-dm", "2dmesh"});
  buildQuad();
  dir.file("run.ssl", "DATASET\nOBJTYPE \"mesh2d\"\nBEGSCL\nND 4\nNAME \"pore pressure\"\nTS 0 0\n1\n2\n3\n4\nENDDS\n");
  spReadSolutionFiles(dir.folder() + "run.sps");
  ETreeItem* folder = fnFindSolutionFolder(ptGetModuleRoot(3), "run (SEEP2D)", 7);
  ASSERT_NE(folder, nullptr);
  cnGetContourOptions(0).interval = 3.0;
  EDisplayTheme* theme = EDisplayTheme::CreateTreeItem(std::make_unique<EDisplayTheme>("bound", ""), nullptr);
  ASSERT_NE(theme, nullptr);
  theme->UpdateFromDisplay();
  theme->GetData().objectNames = {"pore pressure"};
  theme->GetData().autoUpdate = true;
  cnGetContourOptions(0).interval = 9.0;

  app->frame()->explorerTree()->Tree()->SelectByClick(app->frame()->explorerTree()->EntryOf(folder), Qt::NoModifier);
  EXPECT_EQ(cnGetContourOptions(0).interval, 3.0);
}

// Read Solution... asks for the super file and reads the solution files beside it.
TEST_F(Seep2dProgramTest, ReadSolutionAsksForTheSuperFileAndReadsTheFilesBesideIt) {
  FakeProgramFolder dir;
  start({"zelt", "-dm", "2dmesh"});
  buildQuad();
  ASSERT_TRUE(spNewSimulation());
  dir.file("dam.sps", "SEEP2DSUP\n");
  dir.file("dam.ssl", "DATASET\nOBJTYPE \"mesh2d\"\nBEGSCL\nND 4\nNAME \"total head\"\nTS 0 0\n1\n2\n3\n4\nENDDS\n");
  dir.file("dam.out", "output\n");
  static std::string path;
  static QString title;
  path = dir.folder() + "dam.sps";
  title.clear();
  whenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    static_cast<QDialog*>(dialog)->accept();
  });
  QAction* read = seep2dItem(SP_CMD_READ_SOLUTION);
  ASSERT_TRUE(read && read->isEnabled());
  read->trigger();
  ASSERT_TRUE(processUntil([] { return !title.isEmpty() && !QApplication::activeModalWidget(); }));
  ETreeItem* folder = nullptr;
  ASSERT_TRUE(processUntil([&] { return (folder = fnFindSolutionFolder(ptGetModuleRoot(3), "dam (SEEP2D)", 7)); }));
  std::vector<std::string> names;
  for (ETreeItem* c = ptGetFirstChildItem(folder); c; c = ptGetNextSiblingItem(c)) names.push_back(c->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"total head", "dam.out"}));
}

// The flow function and the pressure head stand in for the shown heads only while the flow lines and
// the phreatic surface are drawn: the mesh keeps its nodes, its head values and the contour labels
// placed on the heads by hand.
TEST_F(Seep2dProgramTest, DrawingTheFlowLinesOrThePhreaticSurfaceKeepsTheHeadsAndTheirPlacedLabels) {
  FakeProgramFolder dir;
  start({"zelt", "-dm", "2dmesh"});
  functionrec* heads = showHeadsWithFlowLines(dir);
  ASSERT_FALSE(HasFailure());
  ASSERT_NE(spGetSolutionDataset(SEEP_KIND_PRESSURE_HEAD), nullptr);
  functionlisttype& datasets = me2DMesh().nodes.scalarDataSets;
  ASSERT_NE(cniNewLabel(2.5, {1, 1, 0}, {2, 1, 0}, md2DMeshContours().placed), nullptr);
  const auto nodes = [] {
    std::vector<std::pair<double, float>> values;
    for (noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) values.emplace_back(n->z, n->value);
    return values;
  };
  const std::vector<std::pair<double, float>> before = nodes();
  const struct {
    const char* drawing;
    void (*draw)();
  } cases[] = {{"flow lines",
                [] {
                  bool drawn = false;
                  dpDrawSeep2dFlowLines(drawn);
                  EXPECT_TRUE(drawn);
                }},
               {"phreatic surface", spDrawPhreaticSurface}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drawing);
    c.draw();
    EXPECT_EQ(datasets.GetActive(false), heads);
    EXPECT_NE(md2DMeshContours().placed, nullptr) << "the label placed on the heads stays";
    EXPECT_EQ(nodes(), before);
  }
}

// Escape held while the flow lines are contoured stops their list: it is not taken as built, so the
// next pass without Escape draws the flow lines again.
TEST_F(Seep2dProgramTest, EscapeWhileTheFlowLinesAreDrawnLeavesTheirListToBuild) {
  FakeProgramFolder dir;
  start({"zelt", "-dm", "2dmesh"});
  functionrec* heads = showHeadsWithFlowLines(dir);
  ASSERT_FALSE(HasFailure());
  EDispAtt& flowLines = spDisplayOptions().flowLines;
  flowLines.SetDirty(1);
  QTest::keyPress(app->frame(), Qt::Key_Escape);
  ASSERT_NE(ouEscapePressed(), 0);
  EXPECT_THROW(dpRunSceneSteps(dpSceneStep::Seep2dFlowLines, dpSceneStep::Seep2dFlowLines, 0, false),
               DispException);
  QTest::keyRelease(app->frame(), Qt::Key_Escape);
  EXPECT_NE(flowLines.IsDirty(), 0) << "the list cut short is built again";
  EXPECT_EQ(me2DMesh().nodes.scalarDataSets.GetActive(false), heads) << "the heads are shown again";

  ASSERT_EQ(ouEscapePressed(), 0);
  dpRunSceneSteps(dpSceneStep::Seep2dFlowLines, dpSceneStep::Seep2dFlowLines, 0, false);
  EXPECT_EQ(flowLines.IsDirty(), 0) << "a complete build";
}

// The flow lines go with the total head: picking another dataset of the 2D mesh in the explorer
// builds their list again, which then holds no flow lines, and picking the heads again brings them back.
TEST_F(Seep2dProgramTest, PickingAnotherDatasetOfTheMeshRebuildsTheFlowLines) {
  FakeProgramFolder dir;
  start({"zelt", "-dm", "2dmesh"});
  functionrec* heads = showHeadsWithFlowLines(dir);
  ASSERT_FALSE(HasFailure());
  EDispAtt& flowLines = spDisplayOptions().flowLines;
  const auto build = [] { dpRunSceneSteps(dpSceneStep::Seep2dFlowLines, dpSceneStep::Seep2dFlowLines, 0, false); };
  build();
  ASSERT_EQ(flowLines.IsDirty(), 0);
  for (functionrec* picked : {spGetFlowLineDataset(1), heads}) {
    SCOPED_TRACE(picked->GetName());
    auto* node = dynamic_cast<ETreeItemFunc*>(picked->GetTreeItem());
    ASSERT_NE(node, nullptr);
    node->MakeActive();
    ASSERT_EQ(me2DMesh().nodes.scalarDataSets.GetActive(false), picked);
    EXPECT_NE(flowLines.IsDirty(), 0) << "the flow lines are drawn again for the dataset shown";
    build();
    EXPECT_EQ(flowLines.IsDirty(), 0);
    EXPECT_NE(flowLines.IsOn(), 0) << "the flow lines stay switched on";
  }
}

// The flow lines are spaced by the head contours: contour options accepted (which mark every contour
// drawing for rebuilding) or contour lists dropped draw them again.
TEST_F(Seep2dProgramTest, NewContourOptionsRebuildTheFlowLines) {
  FakeProgramFolder dir;
  start({"zelt", "-dm", "2dmesh"});
  showHeadsWithFlowLines(dir);
  ASSERT_FALSE(HasFailure());
  EDispAtt& flowLines = spDisplayOptions().flowLines;
  const struct {
    const char* what;
    void (*change)();
  } cases[] = {{"contour options accepted", cnMarkContoursForRebuild}, {"contour lists dropped", cnFreeAllContourLists}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dpRunSceneSteps(dpSceneStep::Seep2dFlowLines, dpSceneStep::Seep2dFlowLines, 0, false);
    ASSERT_EQ(flowLines.IsDirty(), 0);
    c.change();
    EXPECT_NE(flowLines.IsDirty(), 0);
  }
}

}  // namespace

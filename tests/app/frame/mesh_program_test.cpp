// The 2D mesh in the running program: a MESH2D file opened from the command line shows its root in
// the explorer and its elements in the main window; Triangulate asks before replacing them; the
// commands of the mesh's menus and explorer root open their dialogs; the mesh survives a project
// save and reopen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <filesystem>
#include <vector>

#include "RunningProgramFixture.h"
#include "app/mesh/RelaxElements.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/project/ProjectState.h"
#include "core/drawing/DispAtt.h"
#include "core/shell/CurrentModule.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/process/FakeProgram.h"
#include "support/LatticeMeshFile.h"
#include "support/ModalDialogs.h"
#include "support/SmallTins.h"
#include "uikit/ControlHints.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kTriangulate2DMesh = 37886;
constexpr int k2DMeshRootSlot = 4;
constexpr int kLockAllNodes = 37880, kMeshProgramFileSaveAs = 37451;

class MeshProgramTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    writeLatticeMeshFile(path);
    start({"zelt", "-f", path.string()});
    ASSERT_TRUE(processUntil([] { return me2DMesh().nodes.numNodes == 16; }));
  }
  void TearDown() override {
    RunningProgramFixture::TearDown();
    std::filesystem::remove(path);
  }
  const drDisplayList* cellList() {
    return app->frame()->graphicsWindow()->graphics().record().lists.find("2dMesh_Cells");
  }
  // Saves the project with Save As into the folder, stops the program and opens the project again.
  void saveAsAndReopen(FakeProgramFolder& dir) {
    const std::string project = dir.folder() + "m.kvj";
    daSetProjectName(dir.folder(), "m");
    setProjectModifiedFlags(PM_DATA, 1);
    whenModal([](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      static_cast<QDialog*>(dialog)->accept();
    });
    triggerWhenAccepted(kMeshProgramFileSaveAs);
    ASSERT_TRUE(processUntil([] { return testProjectModifiedFlags(PM_ALL) == 0; }));
    ASSERT_TRUE(std::filesystem::exists(project));
    stop();
    start({"zelt", "-f", project});
    ASSERT_TRUE(processUntil([] { return me2DMesh().nodes.numNodes == 16; }));
  }
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("zelt-mesh-" + std::to_string(QCoreApplication::applicationPid()) + ".2dm");
};

TEST_F(MeshProgramTest, OpenedMeshIsInTheTreeAndDrawnAndTriangulateAsksFirst) {
  EXPECT_EQ(me2DMesh().elements.count, 2);
  EXPECT_NE(ptGetRootItem(k2DMeshRootSlot), nullptr);
  EXPECT_TRUE(processUntil([this] { return cellList() && cellList()->shown; }));

  QString asked;
  whenModal([&asked](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (!box) return;
    asked = box->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text().remove('&') == "Cancel") b->click();
  });
  ASSERT_TRUE(command(kTriangulate2DMesh)->isEnabled());
  triggerWhenAccepted(kTriangulate2DMesh);
  ASSERT_TRUE(processUntil([&asked] { return !asked.isEmpty(); }))
      << me2DMesh().elements.count << " elements, " << me2DMesh().nodes.numNodes << " nodes";
  EXPECT_EQ(asked, "Retriangulating will delete existing elements.  Continue???");
  EXPECT_EQ(me2DMesh().elements.count, 2);
  EXPECT_GT(me2DMesh().nodes.scalarDataSets.count(), 0);

  whenModal([](QWidget* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == "OK") b->click();
  });
  triggerWhenAccepted(kTriangulate2DMesh);
  EXPECT_TRUE(processUntil([] { return me2DMesh().elements.count == 18; })) << me2DMesh().elements.count;
  EXPECT_TRUE(processUntil([this] { return cellList() && cellList()->shown; }));
}

// Each command opens its window, which is closed unanswered; the explorer's commands act on the
// selected mesh root.
TEST_F(MeshProgramTest, TheMeshCommandsOpenTheirWindows) {
  struct Case {
    int id;
    bool onRoot;
    const char* title;  // "" for a dialog whose title is not checked
  };
  const Case cases[] = {
      {37879, false, "Preferences"},       // 2D Mesh Settings...
      {37153, false, ""},                  // Data Calculator...
      {37156, false, ""},                  // Contour Options...
      {38312, true, "Export 2D Mesh"},     // Export...
      {38537, true, "Data Set Filename"},  // Import Data Set...
  };
  tnSetCurrentModule(MK_MESH2D);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    if (c.onRoot) {
      ExplorerTreeCtrl* tree = app->frame()->explorerTree()->Tree();
      tree->SelectByClick(app->frame()->explorerTree()->EntryOf(ptGetRootItem(k2DMeshRootSlot)), Qt::NoModifier);
    }
    QString title;
    bool opened = false;
    whenModal([&](QWidget* dialog) {
      opened = true;
      title = dialog->windowTitle();
      QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    ASSERT_TRUE(processUntil([&] {
      app->frame()->actions().updateCommands();
      return command(c.id)->isEnabled();
    })) << tnGetCurrentModule()
        << " module, " << me2DMesh().nodes.scalarDataSets.count() << " datasets";
    triggerWhenAccepted(c.id);
    ASSERT_TRUE(processUntil([&] { return opened && !QApplication::activeModalWidget(); }));
    if (*c.title) { EXPECT_EQ(title.toStdString(), c.title); }
  }

  // The nodes start locked; the command unlocks them and its check mark follows.
  app->frame()->actions().updateCommands();
  ASSERT_TRUE(command(kLockAllNodes)->isChecked());
  triggerWhenAccepted(kLockAllNodes);
  EXPECT_FALSE(mdGetMeshNodesLocked(true));
  app->frame()->actions().updateCommands();
  EXPECT_FALSE(command(kLockAllNodes)->isChecked());
}

// Relax Elements... opens with the last confirmed iteration count and switches, but always "Angle".
TEST_F(MeshProgramTest, RelaxElementsReopensWithTheLastCountButAlwaysAngle) {
  constexpr int kRelaxElements = 37893, kIterations = 2505, kInterpolate = 4, kAngle = 12, kArea = 13;
  auto relax = [this](std::function<void(QWidget*)> act) {
    bool done = false;
    whenModal([&done, act](QWidget* dialog) {
      act(dialog);
      done = true;
    });
    ASSERT_TRUE(processUntil([this] { return command(kRelaxElements)->isEnabled(); }));
    triggerWhenAccepted(kRelaxElements);
    ASSERT_TRUE(processUntil([&done] { return done && !QApplication::activeModalWidget(); }));
  };
  auto button = [](QWidget* dialog, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id)); };
  relax([&button](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Relax Elements");
    static_cast<CEditZELTInt*>(kitDialogItem(dialog, kIterations))->SetInt(6);
    button(dialog, kInterpolate)->click();
    button(dialog, kArea)->click();
    // Nothing is selected: the whole mesh is offered, and declined.
    whenModal([](QWidget* question) {
      if (auto* box = qobject_cast<QMessageBox*>(question))
        for (QAbstractButton* b : box->buttons())
          if (b->text().remove('&') == "No") b->click();
    });
    button(dialog, IDC_KIT_OK)->click();
  });
  EXPECT_EQ(meGetRelaxSettings().iterations, 6);
  EXPECT_EQ(meGetRelaxSettings().interpolateZ, 1);
  relax([&button](QWidget* dialog) {
    EXPECT_EQ(static_cast<CEditZELTInt*>(kitDialogItem(dialog, kIterations))->GetInt(), 6);
    EXPECT_TRUE(button(dialog, kInterpolate)->isChecked());
    EXPECT_TRUE(button(dialog, kAngle)->isChecked());
    EXPECT_FALSE(button(dialog, kArea)->isChecked());
    button(dialog, IDC_KIT_CANCEL)->click();
  });
  meExchangeRelaxSettings(2);
}

// The 2D mesh's nodes stand on its active dataset: values edited from Data Set Info move them only
// when they are that dataset's.
TEST_F(MeshProgramTest, OnlyEditedValuesOfTheActiveDatasetMoveTheNodes) {
  functionlisttype& list = me2DMesh().nodes.scalarDataSets;
  auto make = [&list](const char* name, float first) {
    EDataSetList::ScalarSteps steps;
    steps.name = name;
    steps.values.emplace_back();
    for (int i = 0; i < 16; ++i) steps.values[0].push_back(first + static_cast<float>(i));
    return list.NewScalarDataSet(MK_MESH2D, steps, nullptr, nullptr);
  };
  functionrec* surface = make("surface", 1);
  functionrec* head = make("head", 100);
  ASSERT_NE(surface, nullptr);
  ASSERT_NE(head, nullptr);
  list.SetActive(surface);
  const auto& apply = fnGetDataSetItemServices().applyEditedValues;
  ASSERT_TRUE(apply);
  auto heights = [] {
    std::vector<double> z;
    for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) z.push_back(n->z);
    return z;
  };
  const std::vector<double> before = heights();

  apply(*head, MK_MESH2D);
  EXPECT_EQ(heights(), before);
  apply(*surface, MK_MESH2D);
  for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) EXPECT_EQ(n->z, n->id) << n->id;
}

// Values edited in the active dataset from Data Set Info are drawn at once, whether the dialog is then
// confirmed or cancelled: the nodes take them as heights and values, and the mesh is built again.
TEST_F(MeshProgramTest, EditedValuesOfTheActiveDatasetRebuildTheMesh) {
  // Drawn once, so that no rebuild of everything is still pending.
  ASSERT_TRUE(processUntil([this] { return cellList() && cellList()->shown && !dpGetRebuildAll(); }));
  functionlisttype& list = me2DMesh().nodes.scalarDataSets;
  EDataSetList::ScalarSteps steps;
  steps.name = "surface";
  steps.values.emplace_back();
  for (int i = 1; i <= 16; ++i) steps.values[0].push_back(static_cast<float>(10 * i));
  functionrec* surface = list.NewScalarDataSet(MK_MESH2D, steps, nullptr, nullptr);
  ASSERT_NE(surface, nullptr);
  list.SetActive(surface);
  const auto& apply = fnGetDataSetItemServices().applyEditedValues;
  ASSERT_TRUE(apply);
  mdSet2DMeshDispAttsChanged(false);

  apply(*surface, MK_MESH2D);
  EXPECT_TRUE(mdGet2DMeshDispOpts().meshElement.IsDirty()) << "the elements are drawn at the new heights";
  for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get()) {
    EXPECT_EQ(n->z, 10 * n->id) << n->id;
    EXPECT_EQ(n->value, 10.0f * n->id) << n->id;
  }
}

TEST_F(MeshProgramTest, TheMeshSurvivesAProjectSaveAndReopen) {
  FakeProgramFolder dir;
  saveAsAndReopen(dir);
  EXPECT_EQ(me2DMesh().elements.count, 2);
  EXPECT_NE(ptGetRootItem(k2DMeshRootSlot), nullptr);
  EXPECT_TRUE(processUntil([this] { return cellList() && cellList()->shown; }));
}

// Unchecking the mesh root in the explorer hides the mesh, and the project keeps it hidden: the
// datasets read under the root after the mesh must not check the root again.
TEST_F(MeshProgramTest, AMeshHiddenInTheExplorerStaysHiddenAfterSaveAndReopen) {
  ASSERT_TRUE(processUntil([this] { return cellList() && cellList()->shown; }));
  // What a click on the root's check box in the explorer does.
  ptSetItemCheck(ptGetRootItem(k2DMeshRootSlot), 0);
  ASSERT_TRUE(processUntil([] { return !me2DMesh().visible; }));
  EXPECT_TRUE(processUntil([this] { return cellList() && !cellList()->shown; }));

  FakeProgramFolder dir;
  saveAsAndReopen(dir);
  // The open has ended (settings included) once the program waits for commands again.
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  EXPECT_FALSE(me2DMesh().visible);
  EXPECT_EQ(ptGetItemCheck(ptGetRootItem(k2DMeshRootSlot)), 0);
  EXPECT_TRUE(cellList() == nullptr || !cellList()->shown);
}

}  // namespace

// Find Duplicate Nodes... of either mesh module on a mesh without elements asks for its options and,
// with "Select duplicate nodes", selects the node that doubles another: in plan view in the 2D mesh
// (the lattice's node 6 at (10, 10)), in space in the 3D mesh.
TEST_F(MeshProgramTest, FindDuplicateNodesSelectsTheNodeStandingOnAnother) {
  const struct Case {
    int command, module;
    meshrec& mesh;
    std::vector<double> added;  // the heights of the nodes added at (10, 10); the last one doubles
  } cases[] = {{37883, MK_MESH2D, me2DMesh(), {5}}, {37465, MK_MESH3D, me3DMesh(), {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    noClearNodeElementLinks(&c.mesh.nodes);
    elDeleteAllElements(&c.mesh.elements);
    std::vector<noderec*> made;
    for (double z : c.added) {
      made.push_back(noNewNode(&c.mesh.nodes, true, false));
      made.back()->x = 10, made.back()->y = 10, made.back()->z = z;
    }
    noderec* doubled = made.back();
    noderec* first = made.size() > 1 ? made.front() : noFindNodeById(&c.mesh.nodes, 6);
    const int nodes = c.mesh.nodes.numNodes;
    tnSetCurrentModule(c.module);
    QString title, report;
    whenModal([&](QWidget* dialog) {
      title = dialog->windowTitle();
      whenModal([&](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box)) report = message->text();
        QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
      });
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    ASSERT_TRUE(processUntil([&] {
      app->frame()->actions().updateCommands();
      return command(c.command)->isEnabled() && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0;
    }));
    triggerWhenAccepted(c.command);
    ASSERT_TRUE(processUntil([&] { return !report.isEmpty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(title, "Node Duplicate Options");
    EXPECT_EQ(report, "There were 1 duplicate nodes found");
    EXPECT_EQ(c.mesh.nodes.numNodes, nodes);
    EXPECT_TRUE(doubled->flags & NODE_SELECTED);
    EXPECT_FALSE(first->flags & NODE_SELECTED);
  }
  me3DMesh().Reset();
}

// TINs > Fill Between TINs -> 3D Mesh with two TINs selected fills two layers of wedges under the
// lattice mesh's two triangles and shows the 3D mesh.
TEST_F(MeshProgramTest, FillBetweenTinsMakesLayersOfElementsUnderThe2DMesh) {
  constexpr int kFillBetweenTins = 37935;
  const auto plane = [](const char* name, double z) {
    return makeSmallTin(name, {{-5, -5, z}, {40, -5, z}, {40, 40, z}, {-5, 40, z}}, {{1, 2, 3}, {1, 3, 4}});
  };
  tinrec* upper = plane("upper", 10);
  tinrec* lower = plane("lower", 0);
  seInsertTinIntoSelectedTins(upper, false, false);
  seInsertTinIntoSelectedTins(lower, false, false);
  tnSetCurrentModule(MK_TIN);
  QString title;
  whenModal([&title](QWidget* dialog) {
    title = dialog->windowTitle();
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  ASSERT_TRUE(processUntil([&] {
    app->frame()->actions().updateCommands();
    return command(kFillBetweenTins)->isEnabled() && (wnWaitFlags() & WN_WAIT_COMMANDS) != 0;
  }));
  triggerWhenAccepted(kFillBetweenTins);
  ASSERT_TRUE(processUntil([] { return me3DMesh().elements.count == 4; })) << me3DMesh().elements.count;
  EXPECT_EQ(title, "Create 3D Mesh");
  EXPECT_EQ(me3DMesh().nodes.numNodes, 3 * 16);
  EXPECT_EQ(me3DMesh().elements.head->numNodes, 6);
  EXPECT_TRUE(me3DMesh().visible);
  me3DMesh().Reset();
}

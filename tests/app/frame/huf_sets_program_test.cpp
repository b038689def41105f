// The HUF sets in the project explorer of the running program: the "HUF Data" folder with its
// default set under the 3D grid, a realisation's set that loads its units when the user selects it,
// and the set's menu with "Delete", which brings the default units back; leaving the HUF in the
// packages dialog asks before the sets go; after a project is read, HUF datasets lying flat in the
// folder are sorted into the simulations and sets their names give.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "ModflowProgramFixture.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "io/project/ProjectReader.h"
#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/tree/HufRealizationSets.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/tree/HufSets.h"

namespace {

// The Delete of the explorer's delete-only and folder menus.
constexpr int kDelete = 38306, kOk = 1, kLpfRadio = 2812;

class HufSetsProgramTest : public ModflowProgramFixture {
 protected:
  CDlgTreeKVX* explorer() { return app->frame()->explorerTree(); }
  QStringList childTexts(const ETreeItem* node) {
    QStringList texts;
    QTreeWidgetItem* entry = node ? explorer()->EntryOf(node) : nullptr;
    for (int c = 0; entry && c < entry->childCount(); ++c) texts << entry->child(c)->text(0);
    return texts;
  }
  // HUF units of materials 1 and 2 with their "HUF Data" folder, as the HUF dialog's OK leaves them.
  static mfhufrec* hufUnitsWithTheirFolder() {
    mfSimulation()->usesLpf = false;
    mfSimulation()->usesHuf = true;
    mfhufrec* huf = mfNewHUFData(1);
    for (int material : {1, 2}) {
      mfhufunitrec& unit = mfAppendHufUnit(*huf, material);
      unit.arrays[kHufTop] = {3, 2, std::vector<double>(6, 10.0)};
      unit.arrays[kHufThickness] = {3, 2, std::vector<double>(6, 5.0)};
    }
    mfBuildHufUnitDatasets();
    return huf;
  }
  std::vector<int> materials() const {
    std::vector<int> ids;
    for (const mfhufunitrec& unit : mfGetHUFData()->units) ids.push_back(unit.materialId);
    return ids;
  }
};

TEST_F(HufSetsProgramTest, SelectingASetLoadsItsUnitsAndItsDeleteBringsTheDefaultBack) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({3, 2, 1, 30.0, 20.0, 10.0}));
  mfhufrec* huf = hufUnitsWithTheirFolder();
  ETreeItem* folder = ptGetHufDataFolder();
  ASSERT_NE(folder, nullptr);
  ASSERT_TRUE(processUntil([&] { return childTexts(folder) == QStringList{"default"}; }));
  EXPECT_EQ(explorer()->EntryOf(folder)->text(0), "HUF Data");
  EXPECT_EQ(explorer()->EntryOf(folder)->parent(), explorer()->EntryOf(ptGetModuleRoot(MK_GRID3D)));

  ETreeItem* run = mfNewHufSimItem("Run", folder);
  huf->units[1].materialId = 3;  // the realisation's units
  ASSERT_TRUE(mfBuildHufSetFromRealization(2, run));
  huf->units[1].materialId = 2;
  ETreeItem* set = ptGetFirstChildItem(run);
  ASSERT_TRUE(processUntil([&] { return explorer()->EntryOf(set) != nullptr && commandsAccepted(); }));
  explorer()->Tree()->SelectByClick(explorer()->EntryOf(set), Qt::NoModifier);
  ASSERT_TRUE(processUntil([&] { return ptGetActiveHufData(nullptr) == set && commandsAccepted(); }));
  EXPECT_EQ(materials(), (std::vector<int>{1, 3}));
  EXPECT_TRUE(mfHufChanged());

  const ContextMenu menu = ptPrepareContextMenu(set, 0, 0);
  bool offered = false;
  for (const MenuEntry& e : menu.entries) offered = offered || (e.id == kDelete && e.text == "Delete");
  ASSERT_TRUE(offered);
  ptRunContextCommand(menu, kDelete);
  ASSERT_TRUE(processUntil([&] { return ptGetHufDataFolder() && childTexts(ptGetHufDataFolder()) == QStringList{"default"}; }));
  EXPECT_EQ(materials(), (std::vector<int>{1, 2}));
}

TEST_F(HufSetsProgramTest, LeavingTheHufInThePackagesDialogAsksBeforeTheSetsGo) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({3, 2, 1, 30.0, 20.0, 10.0}));
  hufUnitsWithTheirFolder();
  ASSERT_NE(ptGetHufDataFolder(), nullptr);
  std::vector<std::string> asked;
  bool openAfterNo = false;
  auto answer = [&asked](QMessageBox::StandardButton button) {
    whenModal([&asked, button](QWidget* box) {
      asked.push_back(qobject_cast<QMessageBox*>(box)->text().toStdString());
      qobject_cast<QMessageBox*>(box)->button(button)->click();
    });
  };
  whenModal([&](QWidget* dialog) {
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kLpfRadio))->click();
    answer(QMessageBox::No);
    QMetaObject::invokeMethod(kitDialogItem(dialog, kOk), "click", Qt::QueuedConnection);
    // Once No is given the dialog is the modal window again: OK once more, and Yes.
    whenReady([&asked, dialog] { return asked.size() == 1 && QApplication::activeModalWidget() == dialog; },
              [&, dialog] {
                openAfterNo = dialog->isVisible();
                answer(QMessageBox::Yes);
                QMetaObject::invokeMethod(kitDialogItem(dialog, kOk), "click", Qt::QueuedConnection);
              },
              "the packages dialog did not stay after No");
  });
  mfSimulation()->EditPackages();
  const std::string question = "All HUF data generated with T-PROGS will be deleted by switching packages.  Continue?";
  EXPECT_EQ(asked, (std::vector<std::string>{question, question}));
  EXPECT_TRUE(openAfterNo) << "No keeps the dialog";
  EXPECT_EQ(ptGetHufDataFolder(), nullptr);
  EXPECT_TRUE(mfSimulation()->UsesLPF());
}

TEST_F(HufSetsProgramTest, AProjectReadSortsTheFlatHufDatasetsIntoTheirSets) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({3, 2, 1, 30.0, 20.0, 10.0}));
  ETreeItem* folder = ptNewHufDataFolder();
  ASSERT_NE(folder, nullptr);
  auto& flat = *static_cast<functionlisttype*>(dynamic_cast<ETreeItemKVX*>(folder)->GetObject());
  // As a text project's "hufset" file leaves them: every dataset in the folder itself.
  for (const char* name : {"model 2 0 17", "model 2 1 18", "model 3 0 17"}) {
    EDataSetList::ScalarSteps steps;
    steps.name = name;
    steps.values = {std::vector<float>(6, 10.0f), std::vector<float>(6, 5.0f)};
    steps.times = {1.0, 2.0};
    steps.minima = {10.0f, 5.0f};
    steps.maxima = {10.0f, 5.0f};
    ASSERT_NE(fnNewFunctionToScalarList(&flat, MK_GRID3D, steps, nullptr, nullptr, nullptr), nullptr);
  }
  QTemporaryDir dir;
  const std::string path = dir.filePath("flat.kvp").toStdString();
  std::FILE* project = std::fopen(path.c_str(), "w+");
  ASSERT_NE(project, nullptr);
  std::fputs("project\n", project);
  std::rewind(project);
  EXPECT_TRUE(daReadProject(project, dir.path().toStdString(), path, false));
  std::fclose(project);

  EXPECT_EQ(flat.count(), 0);
  const ETreeItem* model = ptGetFirstChildItem(folder);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetKind(), TI_HUFDATASIM);
  EXPECT_EQ(model->GetName(), "model");
  std::vector<std::string> sets;
  for (const ETreeItem* set = ptGetFirstChildItem(model); set; set = ptGetNextSiblingItem(set))
    sets.push_back(set->GetName());
  EXPECT_EQ(sets, (std::vector<std::string>{"model 2", "model 3"}));
  EXPECT_EQ(dynamic_cast<const ETreeItemHufSet*>(ptGetFirstChildItem(model))->GetDataSets().count(), 2);
}

// A text project's "hufset" card reads a HUF file (one value per row and column of the 3D grid) into the
// folder itself, so that the read's end sorts its datasets into their sets.
TEST_F(HufSetsProgramTest, AHufSetFileOfATextProjectFillsItsFoldersSets) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({3, 2, 1, 30.0, 20.0, 10.0}));
  QTemporaryDir dir;
  const std::string data = dir.filePath("units.dat").toStdString();
  {
    FilePtr file = fnInitializeBinaryFile(BINARY_DATASET_VERSION, OBJECT_GRID3D_LAYER, data, 4);
    ASSERT_TRUE(file);
    for (const char* name : {"model 2 0 17", "model 2 1 18"}) {
      ASSERT_TRUE(fnWriteBinaryScalarHeader(6, 6, 0, name, DATASET_NONE, Guid{}, file.get(), Guid{}));
      for (float value : {10.0f, 5.0f})
        ASSERT_TRUE(fnWriteBinaryScalarTimestep(6, 6, {}, std::vector<float>(6, value), value, file.get()));
      ASSERT_TRUE(fnWriteBinaryDatasetEnd(file.get()));
    }
  }
  const std::string path = dir.filePath("units.kvp").toStdString();
  std::FILE* project = std::fopen(path.c_str(), "w+");
  ASSERT_NE(project, nullptr);
  std::fputs(("project\nhufset " + data + "\n").c_str(), project);
  std::rewind(project);
  // A refusal would come up as a message box: it is answered and kept.
  std::vector<std::string> shown;
  QTimer messagePoll;
  QObject::connect(&messagePoll, &QTimer::timeout, [&shown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
      shown.push_back(box->text().toStdString());
      box->accept();
    }
  });
  messagePoll.start(10);
  daReadProject(project, dir.path().toStdString(), path, false);
  messagePoll.stop();
  std::fclose(project);

  EXPECT_EQ(shown, std::vector<std::string>{});

  const ETreeItem* folder = ptGetHufDataFolder();
  ASSERT_NE(folder, nullptr);
  const ETreeItem* model = ptGetFirstChildItem(folder);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetName(), "model");
  const auto* set = dynamic_cast<const ETreeItemHufSet*>(ptGetFirstChildItem(model));
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->GetName(), "model 2");
  EXPECT_EQ(set->GetDataSets().count(), 2);
}

}  // namespace

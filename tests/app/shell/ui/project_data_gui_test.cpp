/*
 * Runs the whole program with a small mesh and works it as a user would: selecting tree items,
 * triggering commands and answering the dialogs they open. Modal dialogs block the caller, so
 * timers find and answer them from inside the dialogs' own event loops, and processUntil waits for
 * results that arrive later. The tests cover export and import of data sets, deleting all data,
 * the blank-area menu and the time step window. The mesh's data set lists belong to the fixture,
 * while the tree nodes shown for them live in the running program.
 */
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "DataSetItemsFixture.h"
#include "RunningProgramFixture.h"
#include "core/prefs/ui/CDlgPreferences.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTimeStepKVX.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "plots/series/XYSeries.h"
#include "plots/widget/ui/PlotWindows.h"

namespace fs = std::filesystem;

namespace {

// The program with a 2D mesh of three nodes and two elements, whose root is in the explorer.
class ProjectDataGuiTest : public RunningProgramFixture {
 protected:
  void SetUp() override {
    RunningProgramFixture::SetUp();
    // The program is started before the mesh's root is made, so that the root goes into a live
    // explorer.
    start({"zelt", "-dm", "tin"});
    mesh.shape.numPoints = 3;
    mesh.shape.numCells = 2;
    fnSetDataSetOwner(OBJECT_MESH2D, &mesh);
    root = ptGetOrCreateRootItem(ptGetRootIndex(MK_MESH2D));
    fs::create_directories(folder);
  }
  void TearDown() override {
    // The program is taken down while the mesh's data sets still exist; only then are the lists
    // freed and the owner pointers to the fixture's mesh dropped.
    RunningProgramFixture::TearDown();
    fnDeleteFunctionList(mesh.scalars);
    fnDeleteFunctionList(mesh.vectors);
    fnResetDataSetOwners();
    fs::current_path(fs::temp_directory_path());  // the file dialog made the folder the current one
    fs::remove_all(folder);
  }
  // Makes a data set for three nodes and two elements. Step i has the values 1.5 + i, -2.25 and
  // 1e-7 * (i + 1) at time 0.5 + i, so step 1 holds 2.5, -2.25 and 2e-7 at 1.5. The tiny third
  // value shows whether a text export keeps enough digits. The minima and maxima must be changed
  // along with the values. The second element's flag alternates, 0 in step 0 and 1 in step 1.
  functionrec* headDataSet(ETreeItem* parent, int steps = 2) {
    EDataSetList::ScalarSteps s;
    s.name = "head";
    s.nc = 2;
    for (int i = 0; i < steps; ++i) {
      s.values.push_back({1.5f + i, -2.25f, 1e-7f * (i + 1)});
      s.flags.push_back({1, static_cast<unsigned char>(i % 2)});
      s.times.push_back(0.5 + i);
      s.minima.push_back(-2.25f);
      s.maxima.push_back(1.5f + i);
    }
    return fnNewFunctionToScalarList(&mesh.scalars, MK_MESH2D, s, parent, pool.Make(false), nullptr);
  }
  void select(ETreeItem* node) {
    app->frame()->explorerTree()->Tree()->SelectByClick(app->frame()->explorerTree()->EntryOf(node), Qt::NoModifier);
  }
  // Runs the command, answering the modal windows it opens in turn; false unless each one came.
  bool runWithModals(int id, std::vector<std::function<void(QWidget*)>> answers) {
    std::size_t answered = 0;
    QPointer<QWidget> last;  // a dialog's successor may take its address
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      // A window that stays up after its answer is skipped, so it is answered once. Windows beyond
      // the list get no answer; they stay open and make the final wait fail.
      if (!modal || modal == last || answered == answers.size()) return;
      last = modal;
      // The counter goes up before the answer runs, so a timer tick during the answer cannot use
      // the same one again.
      answers[answered++](modal);
    });
    poll.start(20);
    // The commands' enabled state depends on the selection just made, so it is refreshed before
    // the trigger.
    app->frame()->actions().updateCommands();
    triggerWhenAccepted(id);
    // Both conditions are needed: the last answer may have been given while its window is still
    // closing.
    return processUntil([&] { return answered == answers.size() && !QApplication::activeModalWidget(); });
  }
  // Answers a file dialog with the name in the test folder and the file type index.
  std::function<void(QWidget*)> chooseFile(const std::string& name, int type) {
    return [this, name, type](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), "Data Set Filename");
      dialog->setDirectory(QString::fromStdString(folder.string()));
      // A negative type keeps the dialog's current filter, as the imports do.
      if (type >= 0) {
        dialog->selectNameFilter(dialog->nameFilters()[type]);
        // Qt sends this signal when a user picks a filter, not when code selects one, so it is
        // sent by hand for whatever listens to it.
        emit dialog->filterSelected(dialog->nameFilters()[type]);
      }
      // This is the object name of the name field in Qt's own file dialog; a native dialog would
      // have no such child.
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(name));
      // Queued, so the dialog closes after this callback has returned. The call goes by name
      // because accept is protected in QFileDialog.
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    };
  }
  // Fetches one step's values and drops the activity flags, so comparisons made with this helper
  // say nothing about the flags.
  static std::vector<float> values(functionrec* d, int step) {
    std::vector<float> v;
    std::vector<unsigned char> flags;
    d->GetScalarValues(step, v, flags);
    return v;
  }

  ListOwner mesh;
  EDataSetNodePool pool;
  ETreeItem* root = nullptr;
  fs::path folder = fs::temp_directory_path() / ("zelt-project-data-" + std::to_string(QCoreApplication::applicationPid()));
};

TEST_F(ProjectDataGuiTest, EachExportKindComesBackAsANewDatasetWithTheSameValues) {
  functionrec* head = headDataSet(root);
  struct Kind {
    const char* file;
    int type;
  };
  const Kind kinds[] = {{"head-binary.dat", 0}, {"head-ascii.dat", 1}, {"head-zopa.h5", 2}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.file);
    // Command 38312 exports the selected data set and 38537 imports a file below the selected
    // item, so the selection has to change between the two.
    select(dynamic_cast<ETreeItem*>(head->GetTreeItem()));
    ASSERT_TRUE(runWithModals(38312, {chooseFile(kind.file, kind.type)}));
    ASSERT_TRUE(processUntil([&] { return fs::exists(folder / kind.file); }));

    const int before = mesh.scalars.count();
    select(root);
    ASSERT_TRUE(runWithModals(38537, {chooseFile(kind.file, -1)}));
    ASSERT_TRUE(processUntil([&] { return mesh.scalars.count() == before + 1; }));
    functionrec* copy = nullptr;
    // The list can only be walked forwards; the import adds at its end, so the last entry is the
    // copy.
    for (functionrec* d = mesh.scalars.head(); d; d = d->next.get()) copy = d;
    ASSERT_NE(copy, head);
    // Tests only that the name starts with head, leaving room for a suffix on the copy.
    EXPECT_EQ(copy->GetName().rfind("head", 0), 0u) << copy->GetName();
    EXPECT_EQ(ptGetParentItem(dynamic_cast<ETreeItem*>(copy->GetTreeItem())), root) << "a node under the mesh";
    ASSERT_EQ(copy->GetNumTimesteps(), 2);
    for (int step = 0; step < 2; ++step) {
      // Exact comparison on purpose: the binary, text and h5 files must all bring back the same
      // floats.
      EXPECT_EQ(values(copy, step), values(head, step));
      EXPECT_DOUBLE_EQ(copy->GetTime(step), head->GetTime(step));
    }
  }
}

TEST_F(ProjectDataGuiTest, AZopaDatasetOfAnotherSizeIsRefused) {
  functionrec* head = headDataSet(root, 1);
  select(dynamic_cast<ETreeItem*>(head->GetTreeItem()));
  ASSERT_TRUE(runWithModals(38312, {chooseFile("head.h5", 2)}));
  ASSERT_TRUE(processUntil([&] { return fs::exists(folder / "head.h5"); }));

  // The file was written for three nodes; giving the mesh a fourth afterwards makes the sizes
  // differ at import.
  mesh.shape.numPoints = 4;
  select(root);
  QString warning;
  auto readWarning = [&warning](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    warning = box->text();
    QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
  };
  // Two windows are expected in this order, the file dialog and then the warning. Without a
  // warning the second answer stays unused and the call returns false.
  ASSERT_TRUE(runWithModals(38537, {chooseFile("head.h5", -1), readWarning}));
  EXPECT_EQ(warning.toStdString(),
            "Unable to import data set.  The dimensions of the data set and the desired parent object must be the "
            "same.");
  // The one data set left is the original that was exported.
  EXPECT_EQ(mesh.scalars.count(), 1) << "nothing imported";
}

TEST_F(ProjectDataGuiTest, DeletingAllDataClosesEveryPlotWindowAndEmptiesTheSeries) {
  const int series = xyNewSeries(XY_NO_LIST, {0, 1}, {2, 3}, "head");
  wnPlotWindowData plot;
  plot.title = "Plot";
  ASSERT_NE(wnOpenPlotWindow(plot, 11, true), 0);
  ASSERT_NE(wnOpenPlotWindow(plot, 12, false), 0);
  daDeleteAllData(0);
  EXPECT_EQ(wnFindPlotWindow(11), 0);
  EXPECT_EQ(wnFindPlotWindow(12), 0);
  EXPECT_FALSE(xySeriesExists(series));
  EXPECT_TRUE(processUntil([this] {
    // Deferred deletions are not carried out by simply processing events at this level, so they
    // are sent explicitly; otherwise closed plot windows could linger as children of the frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : app->frame()->findChildren<QWidget*>())
      if (dynamic_cast<CPlotHost*>(w)) return false;
    return true;
  })) << "no plot window is open";
}

TEST_F(ProjectDataGuiTest, TheExplorersPreferencesOpenAtTheThirdPage) {
  std::vector<std::string> texts;
  ptGetBlankAreaMenuTexts(texts);
  ASSERT_EQ(texts.back(), "Preferences...");
  // Stays -1 if the dialog never appears, which cannot be mistaken for a page.
  int page = -1;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* dialog = dynamic_cast<CDlgPreferences*>(QApplication::activeModalWidget())) {
      page = dialog->CurrentPageIndex();
      dialog->reject();
    }
  });
  poll.start(20);
  // The timer has to be running already, because this call does not return until the dialog is
  // closed. Pages count from 0, so the third is 2.
  ptDoBlankAreaAction("Preferences...");
  EXPECT_EQ(page, 2);
}

TEST_F(ProjectDataGuiTest, TheBlankAreaMenuOffersEveryNewObjectAndSelectsWhatItMade) {
  std::vector<std::string> texts;
  ptGetBlankAreaMenuTexts(texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"SUB_MENU 9 New", "Display Theme", "TIN", "2D Scatter Set", "2D Grid",
                                             "3D Scatter Set", "3D Grid", "Conceptual Model", "Coverage",
                                             "Grid Frame", "Convert to CAD", "Collapse all", "Uncheck all",
                                             "Preferences..."}));
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
  const struct {
    const char* text;
    // The 2D scatter set comes twice so that made[1] and made[3] are of the same kind, which the
    // merge entry checked below needs.
    int kind;
  } cases[] = {{"TIN", TI_TIN}, {"2D Scatter Set", TI_SCAT2D}, {"3D Scatter Set", TI_SCAT3D}, {"2D Scatter Set", TI_SCAT2D}};
  std::vector<ETreeItem*> made;
  for (const auto& c : cases) {
    // Cleared in each round, so the data flag found afterwards was set by this action and not by
    // an earlier one.
    setProjectModifiedFlags(PM_ALL, 0);
    ptDoBlankAreaAction(c.text);
    std::vector<ETreeItem*> selected;
    ptGetSelectedItems(selected);
    ASSERT_EQ(selected.size(), 1u) << c.text;
    EXPECT_EQ(selected.front()->GetKind(), c.kind) << c.text;
    EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0) << c.text;
    made.push_back(selected.front());
  }
  std::vector<std::string> several;
  ptGetMultiSelectMenuTexts({made[1], made[3]}, several);
  EXPECT_EQ(several, (std::vector<std::string>{"Merge 2D Scatter Sets", "Export..."}));
}

TEST_F(ProjectDataGuiTest, TheTimeStepWindowListsTheStepsOfASolutionFoldersActiveDataset) {
  ETreeItemSolution* solution = fnNewSolution(root, MK_MESH2D, "/runs/site.ssl", SOLUTION_SEEP2D);
  ASSERT_NE(solution, nullptr);
  functionrec* head = headDataSet(solution, 3);
  // The window lists the active data set's steps, so the new one has to be made active before its
  // folder is selected.
  mesh.scalars.SetActive(head);
  select(solution);
  QListWidget* list = app->frame()->timeStepWindow()->List();
  ASSERT_TRUE(processUntil([&] { return list->count() == 3; }));
  // Rows count from 0 but the text numbers steps from 1: row 1 is step 2, whose time is 0.5 + 1 =
  // 1.5.
  EXPECT_EQ(list->item(1)->text(), "2.  1.5");
}

}  // namespace

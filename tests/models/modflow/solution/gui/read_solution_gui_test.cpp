// In the running program: MODFLOW > Read Solution... on a run's super file adds its solution folder
// and contours the grid; the CCF node's Generate Vectors adds the flow vectors.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>
#include <fstream>

#include "CcfFileWriter.h"
#include "ModflowProgramFixture.h"
#include "core/commands/CommandRouter.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/solution/SolutionReader.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "wingui/dialogs/FileNames.h"

namespace {

constexpr int kReadSolution = 37492, kGenerateVectors = 38373;
constexpr int kReadSolutionGuiRows = 3, kReadSolutionGuiColumns = 4;

// Answers the program's request for a file name without showing a dialog, and counts the requests
// so a test can check that there was exactly one.
class SuperFileAnswer final : public FileNameAsker {
 public:
  bool askFileNames(const FileNameRequest&, std::string& chosenFolder, std::vector<std::string>& names) override {
    ++asked;
    // The tests set folder with a slash at its end, since the folder and the name are handed over
    // separately.
    chosenFolder = folder;
    names = {"run.mfs"};
    return true;
  }
  std::string folder;
  int asked = 0;
};

class ReadSolutionGuiTest : public ModflowProgramFixture {
 protected:
  // Writes the three files of a small run under one base name: the super file, a binary head file
  // and a flow file. Grid sizes come from the constants above and have to match the grid a test
  // builds.
  static void writeRun(const std::string& base) {
    std::ofstream(base + ".mfs") << "MF2KSUP\n";
    std::ofstream heads(base + ".hed", std::ios::binary);
    auto word = [&](std::uint32_t v) { heads.write(reinterpret_cast<const char*>(&v), 4); };
    // Copies the bits of the float into an integer so that both kinds of value go out through the
    // same four-byte write.
    auto real = [&](float f) {
      std::uint32_t v;
      std::memcpy(&v, &f, 4);
      word(v);
    };
    // The head record starts with time step, stress period and two times, then a name of exactly
    // 16 characters, then columns, rows and layer. That is 16 + 16 + 12 = 44 bytes before the
    // values, so the padding of the name must not change.
    word(1), word(1), real(1.0f), real(1.0f);
    heads << "            HEAD";
    word(kReadSolutionGuiColumns), word(kReadSolutionGuiRows), word(1);
    // The heads run from 0 to 11, so the values differ from cell to cell and there is a range to
    // contour.
    for (int n = 0; n < kReadSolutionGuiRows * kReadSolutionGuiColumns; ++n) real(static_cast<float>(n));
    heads.close();
    CcfFileWriter flows(true, false);
    flows.Full(1, 1, "FLOW RIGHT FACE ", kReadSolutionGuiColumns, kReadSolutionGuiRows, 1, std::vector<float>(kReadSolutionGuiRows * kReadSolutionGuiColumns, 1.0f));
    flows.Full(1, 1, "FLOW FRONT FACE ", kReadSolutionGuiColumns, kReadSolutionGuiRows, 1, std::vector<float>(kReadSolutionGuiRows * kReadSolutionGuiColumns, -2.0f));
    flows.Save(base + ".ccf");
  }
  // The result files of a stochastic run "run" of two realisations, the second not converged.
  static void writeStochasticRun(const QTemporaryDir& dir) {
    const std::string base = dir.filePath("run").toStdString();
    std::ofstream(base + ".mfs") << "MF2KSUP\n";
    // The result file lists the two realisations in the same order as the status lines written
    // next: run000 goes with Run0, which converged, and run001 with Run1, which failed.
    std::ofstream(base + ".mfr") << "KVX RESULT FILE\nRSL \"run000.mfr\"\nRSL \"run001.mfr\"\nMFO \"run.mfo\"\n";
    std::ofstream(base + ".mfo") << "KVX STOCHASTIC RESULTS\nNUMSIMS 2\nElapsed Time: 0 hrs 0 min 1 sec\n"
                                    "RUN CONVERGED RMS RESIDUALS\nRun0 converged 1.0 \nRun1 failed 2.0 \n";
    // The failed realisation gets complete files too. If its folder is absent later, that is due
    // to its unchecked box and not to files that could not be read.
    for (const char* run : {"run000", "run001"}) {
      writeRun(dir.filePath(run).toStdString());
      std::ofstream(dir.filePath(QString(run) + ".mfr").toStdString()) << "KVX RESULT FILE\nHED \"" << run << ".hed\"\n";
    }
  }
  static std::vector<std::string> childNames(const ETreeItem* parent) {
    std::vector<std::string> names;
    // A null parent gives an empty list, so the function can be used on a folder that was not
    // found.
    for (ETreeItem* c = parent ? ptGetFirstChildItem(parent) : nullptr; c; c = ptGetNextSiblingItem(c))
      names.push_back(ptGetItemText(c));
    return names;
  }
  // Null when the grid module has no root or no solution of that name, which lets the tests call
  // it repeatedly while they wait. The folder name is the file's base name followed by the model
  // in brackets.
  static ETreeItem* solutionFolder(const std::string& name = "run (MODFLOW)") {
    ETreeItem* root = ptGetModuleRoot(MK_GRID3D);
    return root ? ptFindDescendantOfKindNamed(root, TI_SOLUTION, name, false) : nullptr;
  }
};

TEST_F(ReadSolutionGuiTest, ReadSolutionAddsTheFolderAndGenerateVectorsItsFlows) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({kReadSolutionGuiColumns, kReadSolutionGuiRows, 1, 10.0 * kReadSolutionGuiColumns, 10.0 * kReadSolutionGuiRows, 10.0}));
  // Read Solution... waits for a simulation on the grid.
  ASSERT_NO_FATAL_FAILURE(newSimulationOnTheGridFromMenu());
  // Contours are switched off first, so finding them on afterwards shows that reading the solution
  // did it.
  gd3DGridDisp.gridContours.SetOn(0);
  QTemporaryDir dir;
  writeRun(dir.filePath("run").toStdString());
  SuperFileAnswer answer;
  answer.folder = dir.path().toStdString() + "/";
  // The program now holds a pointer to a local object. It has to be set back to null before the
  // test ends, which is done as soon as the reading is over.
  setFileNameAsker(&answer);
  QAction* readSolution = enabledModflowItem(kReadSolution);
  ASSERT_NE(readSolution, nullptr);
  readSolution->trigger();
  ASSERT_TRUE(processUntil([] { return solutionFolder() != nullptr && commandsAccepted(); }));
  setFileNameAsker(nullptr);
  EXPECT_EQ(answer.asked, 1);
  ETreeItem* folder = solutionFolder();
  EXPECT_EQ(childNames(folder), (std::vector<std::string>{"Head", "CCF"}));
  EXPECT_TRUE(gd3DGridDisp.gridContours.IsOn());

  // The command works on the selected tree item, so the CCF node is selected before it runs.
  ptTree().Select(ptFindDescendantOfKind(folder, TI_CCFFUNC, true));
  // As after a save: the two new datasets are a change the project has to be saved for.
  setProjectModifiedFlags(PM_ALL, 0);
  ASSERT_TRUE(cmRunCommand(kGenerateVectors));
  // Two children were there after reading; the vectors and their magnitude make four.
  ASSERT_TRUE(processUntil([&] { return childNames(folder).size() == 4 && commandsAccepted(); }));
  EXPECT_EQ(childNames(folder), (std::vector<std::string>{"Head", "CCF", "Flow Vectors", "CCF_Mag"}));
  EXPECT_NE(testProjectModifiedFlags(PM_DATA), 0);
}

// A stochastic run's result file names two realisations, the second failed: the dialog checks the
// converged one, "Check All" and "Check None" set every box, and OK reads the checked ones only.
TEST_F(ReadSolutionGuiTest, StochasticSolutionsAreChosenBeforeTheyAreRead) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({kReadSolutionGuiColumns, kReadSolutionGuiRows, 1, 10.0 * kReadSolutionGuiColumns, 10.0 * kReadSolutionGuiRows, 10.0}));
  // Read Solution... waits for a simulation on the grid.
  ASSERT_NO_FATAL_FAILURE(newSimulationOnTheGridFromMenu());
  QTemporaryDir dir;
  writeStochasticRun(dir);
  SuperFileAnswer answer;
  answer.folder = dir.path().toStdString() + "/";
  setFileNameAsker(&answer);
  QAction* readSolution = enabledModflowItem(kReadSolution);
  ASSERT_NE(readSolution, nullptr);

  QString title;
  std::vector<std::vector<int>> states;
  std::vector<std::string> status, names;
  bool done = false;
  whenModal([&](QWidget* dialog) {
    title = dialog->windowTitle();
    auto* sheet = dynamic_cast<CSpreadSheetZELT*>(kitDialogItem(dialog, 1783));
    // The check boxes are in column 0 of rows 1 and 2; row 0 holds the column titles.
    auto box = [sheet](int row) { return dynamic_cast<CGridCellCheckbox*>(sheet->GetCell(row, 0)); };
    // Notes both boxes at once. The three calls give the opening state {1, 0}, then {1, 1} after
    // the first button and {0, 0} after the second.
    auto record = [&] { states.push_back({box(1)->GetData(), box(2)->GetData()}); };
    for (int row = 0; row <= 2; ++row) {
      status.push_back(sheet->GetItemText(row, 1));
      names.push_back(sheet->GetItemText(row, 2));
    }
    record();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2084))->click();
    record();
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, 2085))->click();
    record();
    // "Check None" has just cleared both boxes, so the first is checked again to leave exactly one
    // realisation for OK to read.
    box(1)->SetData(1);
    qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_KIT_OK))->click();
    done = true;
  });
  // The callback is already registered at this point, because triggering the command brings up the
  // modal dialog.
  readSolution->trigger();
  ASSERT_TRUE(processUntil([&] { return done && !QApplication::activeModalWidget() && commandsAccepted(); }));
  setFileNameAsker(nullptr);
  EXPECT_EQ(title, "Reading Stochastic Solutions");
  EXPECT_EQ(states, (std::vector<std::vector<int>>{{1, 0}, {1, 1}, {0, 0}}));
  EXPECT_EQ(status, (std::vector<std::string>{"Status", "converged", "failed"}));
  EXPECT_EQ(names, (std::vector<std::string>{"Solution", "run000.mfr", "run001.mfr"}));
  EXPECT_NE(solutionFolder("run000 (MODFLOW)"), nullptr);
  EXPECT_EQ(solutionFolder("run001 (MODFLOW)"), nullptr) << "the unchecked realisation is not read";
}

// Read from a run dialog (its super file given), only the realisations read on OK mark the project modified.
TEST_F(ReadSolutionGuiTest, ReadingChosenRealisationsMarksTheProjectModified) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(buildTestGrid({kReadSolutionGuiColumns, kReadSolutionGuiRows, 1, 10.0 * kReadSolutionGuiColumns, 10.0 * kReadSolutionGuiRows, 10.0}));
  QTemporaryDir dir;
  writeStochasticRun(dir);
  // Cancel goes first, while nothing has been read, and must leave the project unmodified; OK then
  // has to mark it.
  for (const auto& [button, modified] : {std::pair{IDC_KIT_CANCEL, false}, std::pair{IDC_KIT_OK, true}}) {
    SCOPED_TRACE(modified ? "OK" : "Cancel");
    setProjectModifiedFlags(PM_ALL, 0);
    // The init capture makes a plain copy, because C++17 does not let a lambda capture a
    // structured binding directly.
    whenModal([button = button](QWidget* dialog) {
      qobject_cast<QAbstractButton*>(kitDialogItem(dialog, button))->click();
    });
    // With the path given, no file name is asked for and no menu item is needed, so this test
    // creates no simulation. The flags are checked right after the call, which therefore has to
    // return after the dialog has closed and the reading is done.
    mfReadSolution(dir.filePath("run.mfs").toStdString());
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, modified);
  }
}

}  // namespace

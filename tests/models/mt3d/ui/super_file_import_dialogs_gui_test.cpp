// Import... of the species and parameter dialogs: offered only with a super-file reader installed,
// the question before a list is replaced, the file asked for, and the lists refilled from the file.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "models/mt3d/SuperFileListImport.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/ui/CDlgMtDefineParameters.h"
#include "models/mt3d/ui/CDlgMtDefineSpecies.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"
#include "wingui/dialogs/FileNames.h"

namespace {

// Item id of the Import button. Both dialogs use the same one, so importButton() serves either.
constexpr int kImport = 7;

// The file the user picks, and what the dialog asked with.
class PickedFile : public FileNameAsker {
 public:
  // Answers at once with one fixed file, so no file dialog opens. Folder "/data/" and name
  // "run.rts" make the path "/data/run.rts" that the reader must receive. Title and initial name
  // are joined by a space, so one string checks both.
  bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override {
    asked.push_back(request.title + " " + request.initialName);
    folder = "/data/";
    names = {"run.rts"};
    return true;
  }
  std::vector<std::string> asked;
};

// The readers are installed as plain functions and cannot reach the fixture, so they note their
// paths in this static list. It outlives each test, which is why SetUp() clears it.
std::vector<std::string>& pathsRead() {
  static std::vector<std::string> paths;
  return paths;
}

bool readSpecies(const std::string& path) {
  pathsRead().push_back(path);
  mtSpecies() = {{"X"}, {"Y", 0}};
  return true;
}

bool readParameters(const std::string& path) {
  pathsRead().push_back(path);
  // The second value of "p2" is set, and that is what moves it ahead of "p1" in the dialog's grid
  // although it comes second here.
  mtReactionParameters() = {{"p1"}, {"p2", 1}};
  return true;
}

// The file name asker, both readers and both lists are global to the process. SetUp() therefore
// starts from a known state, and TearDown() takes the asker out again before the member it points
// to is destroyed.
class SuperFileImportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    setFileNameAsker(&file);
    pathsRead().clear();
    // Without the readers a program started by an earlier test of the process installed.
    mtSetSpeciesSuperFileReader(nullptr);
    mtSetParameterSuperFileReader(nullptr);
  }
  void TearDown() override {
    setFileNameAsker(nullptr);
    mtSetSpeciesSuperFileReader(nullptr);
    mtSetParameterSuperFileReader(nullptr);
    mtSpecies().clear();
    mtReactionParameters().clear();
  }
  // Joins the names in column 1, leaving out row 0 and putting a space after each, so the species
  // X and Y give "X Y ".
  static std::string rows(const CSpreadSheetZELT* grid) {
    std::string out;
    for (int r = 1; r < grid->GetRowCount(); ++r) out += grid->GetItemText(r, 1) + " ";
    return out;
  }
  static QAbstractButton* importButton(QWidget* dialog) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kImport));
  }
  RecordingUserInterface ui;
  PickedFile file;
};

TEST_F(SuperFileImportTest, WithoutAReaderImportIsNotOffered) {
  CDlgMtDefineSpecies species({}, kMt3dms, 0);
  CDlgMtDefineParameters parameters({});
  EXPECT_FALSE(importButton(&species)->isEnabled());
  EXPECT_FALSE(importButton(&parameters)->isEnabled());
}

TEST_F(SuperFileImportTest, SpeciesComeFromTheChosenFileAfterTheQuestion) {
  mtSetSpeciesSuperFileReader(readSpecies);
  mtSpecies() = {{"old"}};
  CDlgMtDefineSpecies dialog(mtSpecies(), kRt3d, 3);
  dialog.show();
  // The answer has to be queued before the click, because click() runs the whole import, question
  // included, before it returns.
  ui.queueAnswer(IDCANCEL);
  importButton(&dialog)->click();
  EXPECT_EQ(ui.messages.at(0).text, "This will delete all species that are currently defined.");
  EXPECT_TRUE(pathsRead().empty());
  EXPECT_EQ(rows(dialog.Grid()), "old ");

  ui.queueAnswer(IDOK);
  importButton(&dialog)->click();
  EXPECT_EQ(pathsRead(), (std::vector<std::string>{"/data/run.rts"}));
  // One entry after two clicks: the import cancelled at the question never got as far as asking
  // for a file.
  EXPECT_EQ(file.asked, (std::vector<std::string>{"Enter Super File Name *.rts"}));
  EXPECT_EQ(rows(dialog.Grid()), "X Y ");
  qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, IDCANCEL))->click();
  EXPECT_EQ(mtSpecies().size(), 2u) << "the global list keeps the file's species on Cancel";

  ui.messages.clear();
  // The global list still holds the file's two species here, yet no question comes. For species it
  // is the list given to the dialog that decides.
  CDlgMtDefineSpecies empty({}, kMt3dms, 0);
  empty.show();
  importButton(&empty)->click();
  EXPECT_TRUE(ui.messages.empty()) << "nothing to replace, nothing asked";
  EXPECT_EQ(file.asked.back(), "Enter Super File Name *.mts");
}

TEST_F(SuperFileImportTest, ParametersComeFromTheFileAndAskWhileTheGlobalListHoldsAny) {
  mtSetParameterSuperFileReader(readParameters);
  mtReactionParameters() = {{"old"}};
  // The dialog starts with an empty list while the global one holds "old", and the question is
  // still asked. For parameters the global list decides, unlike for species.
  CDlgMtDefineParameters dialog({});
  dialog.show();
  ui.queueAnswer(IDOK);
  importButton(&dialog)->click();
  EXPECT_EQ(ui.messages.at(0).text, "This will delete all parameters that are currently defined.");
  EXPECT_EQ(file.asked, (std::vector<std::string>{"Enter Super File Name *.rts"}));
  EXPECT_EQ(rows(dialog.Grid()), "p2 p1 ") << "the varied parameter first";
  EXPECT_EQ(mtReactionParameters().size(), 2u);
}

}  // namespace

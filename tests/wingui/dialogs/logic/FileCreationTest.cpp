/*
 * Checks how one chosen name becomes a set of files to create, and the question put to the user
 * before that happens. The targets come from the choice and a list of extensions, and the
 * question's wording depends on whether a listed target is already on disk. The confirming call
 * ties these together: it asks for a name, puts the question, and on No asks again until there is
 * a Yes or a cancelled dialog. QueuedAsker and the recording interface supply the answers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/RecordingUserInterface.h"
#include "wingui/dialogs/FileCreation.h"
#include "wingui/dialogs/FileNames.h"

namespace {

namespace fs = std::filesystem;

// Confirms the dialog with the queued names, one a call, and cancels once they run out.
class QueuedAsker final : public FileNameAsker {
 public:
  bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override {
    // Recorded before the cancel check, so a cancelled request is kept too.
    asked.push_back(request);
    if (answers.empty()) return false;
    folder = answerFolder;
    names = {answers.front()};
    answers.erase(answers.begin());
    return true;
  }
  std::string answerFolder;
  std::vector<std::string> answers;
  std::vector<FileNameRequest> asked;
};

TEST(FileCreationTargets, OneNamePerExtensionFromTheChosenName) {
  // An extension here is a whole ending, not just what follows the dot. From model_h.dat the
  // ending _h.dat is cut, leaving model; cutting .dat alone would lead to model_h.3dm.
  const std::vector<std::string> extensions = {".3dm", "_h.dat"};
  struct Case {
    std::string chosen;
    std::vector<std::string> targets;
  };
  const Case cases[] = {
      {"/w/model.3dm", {"/w/model.3dm", "/w/model_h.dat"}},
      {"/w/model_h.dat", {"/w/model.3dm", "/w/model_h.dat"}},
      {"/w/model.txt", {"/w/model.3dm", "/w/model_h.dat"}},
      {"/w/model", {"/w/model.3dm", "/w/model_h.dat"}},
      {"/w.d/model", {"/w.d/model.3dm", "/w.d/model_h.dat"}},  // a dotted folder is not cut
  };
  for (const Case& c : cases) EXPECT_EQ(wnFileCreationTargets(c.chosen, extensions), c.targets) << c.chosen;
}

class FileCreationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("zelt_create_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    asker.answerFolder = folder.string();
    // The asker is a member of the fixture, so TearDown has to clear this pointer before the
    // fixture is destroyed.
    setFileNameAsker(&asker);
  }
  void TearDown() override {
    setFileNameAsker(nullptr);
    fs::remove_all(folder);
  }
  fs::path folder;
  QueuedAsker asker;
  RecordingUserInterface ui;
};

TEST_F(FileCreationTest, AsksCreateOrOverwriteOnlyWhenAListedTargetExists) {
  const std::vector<std::string> extensions = {".a", ".b"};
  std::ofstream((folder / "run.b").string()) << "x";
  // The existing file is not listed: plain creation.
  EXPECT_EQ(wnFileCreationQuestion({(folder / "run.a").string(), (folder / "run.b").string()}, {1, 0}),
            "Create the following file(s)?\n\n" + (folder / "run.a").string() + "\n");
  EXPECT_EQ(wnFileCreationQuestion({(folder / "run.a").string(), (folder / "run.b").string()}, {1, 1}),
            "Create or overwrite the following file(s)?\n\n" + (folder / "run.a").string() + "\n" +
                (folder / "run.b").string() + "\n");
}

TEST_F(FileCreationTest, YesHandsBackTheTargetsNoAsksAgainCancelGivesZero) {
  // With first.b on disk, the choice first.a brings the overwrite wording and gets the No. Neither
  // target of second exists, so the next question is plain creation and gets the Yes.
  std::ofstream((folder / "first.b").string()) << "x";
  asker.answers = {"first.a", "second"};
  ui.queueAnswer(IDNO);
  ui.queueAnswer(IDYES);
  std::string path = "/start";
  std::vector<std::string> targets;
  ASSERT_EQ(wnConfirmFileCreation("Save", path, "", {".a", ".b"}, {1, 1}, &targets), 1);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text.rfind("Create or overwrite the following file(s)?\n\n", 0), 0u);
  EXPECT_EQ(ui.messages[1].text.rfind("Create the following file(s)?\n\n", 0), 0u);
  EXPECT_EQ(ui.messages[1].buttons, MessageButtons::YesNo);
  EXPECT_EQ(targets, (std::vector<std::string>{(folder / "second.a").string(), (folder / "second.b").string()}));
  EXPECT_EQ(path, folder.string());
  EXPECT_EQ(asker.asked.at(1).initialName, "first.a");  // No shows the dialog again with the choice

  // Both queued names are used up by now, so the asker cancels. The list is emptied first so that
  // targets from the earlier call cannot be mistaken for new ones.
  targets.clear();
  EXPECT_EQ(wnConfirmFileCreation("Save", path, "", {".a"}, {1}, &targets), 0);
  EXPECT_TRUE(targets.empty());
}

}  // namespace

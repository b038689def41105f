/*
 * Checks how a file reaches an external text editor: which program is started, with which
 * arguments, and when the user is asked first. Each test sets the profile entries DefEd, AskEd or
 * DefHTML and the canned dialog answers, then calls the code under test. The started program is a
 * real shell script running as a separate process, so its arguments come back through a file that
 * the test waits for. The fixture gives the tests a temporary folder, which holds the profile, the
 * scripts and their output.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "data/tree/TextEditor.h"
#include "data/tree/TextFileItem.h"
#include "platform/BusyState.h"
#include "platform/Profile.h"
#include "platform/RecordingUserInterface.h"

namespace fs = std::filesystem;

namespace {
// Stands in for the user: it counts the questions and gives prepared answers. An empty answer
// means Cancel, which returns false and leaves the caller's arguments untouched.
class FakeEditorDialogs : public TextEditorDialogs {
 public:
  bool chooseFile(std::string& file) override {
    ++fileQuestions;
    if (fileAnswer.empty()) return false;
    file = fileAnswer;
    return true;
  }
  bool chooseEditor(const std::string& file, std::string& editor, bool& neverAsk) override {
    ++editorQuestions;
    shownFile = file;
    // Taken before the answer overwrites the argument, so it holds the state the box was first
    // shown with.
    shownNeverAsk = neverAsk;
    if (editorAnswer.empty()) return false;
    editor = editorAnswer;
    neverAsk = neverAskAnswer;
    return true;
  }
  int fileQuestions = 0, editorQuestions = 0;
  std::string fileAnswer, editorAnswer, shownFile;
  bool shownNeverAsk = false, neverAskAnswer = false;
};

// A fake editor: a script that writes the arguments it got, one a line, to a file.
class TextEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs running at the same time out of each other's folders.
    dir = fs::temp_directory_path() / ("zelt-editor-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ouSetProfileFile((dir / "profile.ini").string());
    ouResetBusy();
    utSetTextEditorDialogs(&dialogs);
    editor = makeEditor("editor", "seen");
  }
  void TearDown() override {
    // The dialogs are registered by address and die with the fixture, so they are taken out first.
    utSetTextEditorDialogs(nullptr);
    ouSetProfileFile("");
    ouResetBusy();
    fs::remove_all(dir);
  }
  // The script writes to a .tmp file and renames it at the end, so once the output file exists it
  // is complete and a waiting test cannot read half of it.
  std::string makeEditor(const std::string& name, const std::string& output) {
    const fs::path script = dir / name;
    // The stream is a temporary that closes at the end of this statement. The script is therefore
    // fully written before it is run; Linux refuses to execute a file still open for writing.
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << (dir / output).string()
                          << ".tmp'\nmv '" << (dir / output).string() << ".tmp' '" << (dir / output).string()
                          << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    return script.string();
  }
  // The lines the fake editor wrote, once it has run.
  std::vector<std::string> seen(const std::string& output = "seen") {
    const fs::path path = dir / output;
    // Waits at most 500 times 10 ms, about 5 seconds. If the editor never ran, the result is an
    // empty list and the comparison fails instead of hanging.
    for (int i = 0; i < 500 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path dir;
  std::string editor;
  FakeEditorDialogs dialogs;
  RecordingUserInterface ui;
};

TEST_F(TextEditorTest, StoredEditorGetsThePathWithBlanksAsOneArgument) {
  ouWriteProfileString("Generals", "DefEd", editor);
  ouWriteProfileString("Generals", "AskEd", "0");
  const std::string file = (dir / "my data file.txt").string();
  EXPECT_TRUE(utViewFileInEditor(file));
  // A path split at its blanks would arrive as three lines, ending in "my", "data" and "file.txt".
  EXPECT_EQ(seen(), std::vector<std::string>{file});
  EXPECT_EQ(dialogs.editorQuestions, 0);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TextEditorTest, EditorThatCannotStartIsReported) {
  ouWriteProfileString("Generals", "DefEd", (dir / "no such editor").string());
  ouWriteProfileString("Generals", "AskEd", "0");
  EXPECT_FALSE(utViewFileInEditor("/tmp/a.txt"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("no such editor"), std::string::npos);
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
}

TEST_F(TextEditorTest, MissingEditorIsAskedForWithNeverAskTicked) {
  // AskEd "0" means do not ask, but with no DefEd stored there is nothing to start, so the chooser
  // comes up anyway, and its answer is stored.
  ouWriteProfileString("Generals", "AskEd", "0");
  dialogs.editorAnswer = editor;
  dialogs.neverAskAnswer = true;
  EXPECT_TRUE(utViewFileInEditor("/tmp/b.txt"));
  EXPECT_EQ(dialogs.editorQuestions, 1);
  EXPECT_TRUE(dialogs.shownNeverAsk);
  EXPECT_EQ(dialogs.shownFile, "/tmp/b.txt");
  EXPECT_EQ(ouGetProfileString("Generals", "DefEd", ""), editor);
  EXPECT_EQ(ouGetProfileString("Generals", "AskEd", ""), "0");
  EXPECT_EQ(seen(), std::vector<std::string>{"/tmp/b.txt"});
}

TEST_F(TextEditorTest, AskingEveryTimeKeepsAskingUntilNeverAskIsTicked) {
  ouWriteProfileString("Generals", "DefEd", editor);
  // AskEd is not set here, and the chooser still appears although an editor is stored. Leaving the
  // box unticked then writes "1".
  dialogs.editorAnswer = editor;
  EXPECT_TRUE(utViewFileInEditor("/tmp/c.txt"));
  EXPECT_EQ(seen(), std::vector<std::string>{"/tmp/c.txt"});  // the editor has run before the folder goes
  EXPECT_FALSE(dialogs.shownNeverAsk);
  EXPECT_EQ(ouGetProfileString("Generals", "AskEd", ""), "1");
  // From here the chooser is cancelled: the call fails, the question still counts, and AskEd stays
  // as it was.
  dialogs.editorAnswer.clear();
  EXPECT_FALSE(utViewFileInEditor("/tmp/c.txt"));
  EXPECT_EQ(dialogs.editorQuestions, 2);
  EXPECT_EQ(ouGetProfileString("Generals", "AskEd", ""), "1");
}

TEST_F(TextEditorTest, CancelledFileChoiceStartsNothingAndKeepsTheBusyState) {
  ouWriteProfileString("Generals", "DefEd", editor);
  ouWriteProfileString("Generals", "AskEd", "0");
  // Busy twice, so that a call which merely cleared the state, or restored it to one, would show
  // up in the count.
  ouSetBusy(true);
  ouSetBusy(true);
  EXPECT_FALSE(utViewFileInEditor(""));
  EXPECT_EQ(dialogs.fileQuestions, 1);
  EXPECT_EQ(ouBusyCount(), 2);
  EXPECT_FALSE(fs::exists(dir / "seen"));
  dialogs.fileAnswer = "/tmp/chosen.txt";
  EXPECT_TRUE(utViewFileInEditor(""));
  EXPECT_EQ(seen(), std::vector<std::string>{"/tmp/chosen.txt"});
  EXPECT_EQ(ouBusyCount(), 2);
}

TEST_F(TextEditorTest, TextFileItemOpensHtmlWithTheHtmlProgram) {
  ouWriteProfileString("Generals", "DefEd", editor);
  // The second script writes to its own output file, which tells the two programs apart.
  ouWriteProfileString("Generals", "DefHTML", makeEditor("browser", "browsed"));
  ETreeItemTxtFile("/tmp/page.html").Open();
  ETreeItemTxtFile("/tmp/notes.txt").Open();
  EXPECT_EQ(seen("browsed"), std::vector<std::string>{"/tmp/page.html"});
  EXPECT_EQ(seen(), std::vector<std::string>{"/tmp/notes.txt"});
  EXPECT_EQ(dialogs.editorQuestions, 0);
}

// View File of the explorer takes the stored editor at once, for an HTML file too, even while the
// chooser is set to ask; with no editor stored the chooser asks and opens the file once.
TEST_F(TextEditorTest, ViewFileUsesTheStoredEditorWithoutAsking) {
  ouWriteProfileString("Generals", "DefHTML", makeEditor("browser", "browsed"));
  // The chooser's answer is empty, so this call is cancelled and starts nothing. The stored HTML
  // program is not used in its place.
  ETreeItemTxtFile("/tmp/page.html").ViewFile();
  EXPECT_EQ(dialogs.editorQuestions, 1) << "no editor stored yet";
  ouWriteProfileString("Generals", "DefEd", editor);
  ouWriteProfileString("Generals", "AskEd", "1");
  ETreeItemTxtFile("/tmp/page.html").ViewFile();
  EXPECT_EQ(seen(), std::vector<std::string>{"/tmp/page.html"});
  EXPECT_EQ(dialogs.editorQuestions, 1);
  EXPECT_FALSE(fs::exists(dir / "browsed"));
}
}  // namespace

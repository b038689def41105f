// The MODAEM run dialog against small programs standing in for the solver, and against ModAEM
// itself: pause prompts answered, crash lines, the success test and the two ways of ending.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <chrono>
#include <optional>

#include "ModaemModel.h"
#include "models/modaem/ui/CDlgAemWrapper.h"
#include "platform/process/FakeProgram.h"
#include "support/KeptModelExecutables.h"
#include "support/ModalDialogs.h"
#include "support/Simulators.h"
#include "uikit/FolderChooser.h"
#include "uikit/ui/KitControl.h"

namespace {

// Runs the solver dialog on shell scripts, on a path that doesn't exist and, where it is
// installed, on ModAEM, and checks the dialog's result and listed lines. The tests go through
// run(), which sets the executable path, shows the dialog, waits for the run to end, lets the test
// act while the dialog is still open and then closes it. The dialog is shown without a modal loop
// of its own, so processUntil has to keep its events moving.
class ModaemRunDialog : public ModaemModel {
 public:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    ModaemModel::SetUp();
    kept.emplace(std::initializer_list<int>{MODEL_MODAEM});
  }
  void TearDown() override {
    // Released before the base fixture is torn down, the reverse of the order in SetUp.
    kept.reset();
    ModaemModel::TearDown();
  }
  // Runs the dialog on the program in the folder until the run has ended, then presses the
  // first button; the dialog's result (1 OK, 2 Cancel) and its lines.
  std::pair<int, QStringList> run(const std::string& program, const std::string& folder,
                                  const std::function<void(CDlgAemWrapper&)>& beforeClose = {}) {
    SetModelExecutablePath(MODEL_MODAEM, program);
    CDlgAemWrapper dialog;
    dialog.SetWorkingFolder(folder);
    dialog.show();
    auto* closeButton = qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, CDlgAemWrapper::IDC_ABORT_CLOSE));
    // The list is read afresh on each call, because it grows while the program runs.
    const auto list = [&] {
      QStringList texts;
      auto* output = qobject_cast<QListWidget*>(kitDialogItem(&dialog, CDlgAemWrapper::IDC_OUTPUT));
      for (int i = 0; i < output->count(); ++i) texts << output->item(i)->text();
      return texts;
    };
    // The message of a failed start ends the wait as well, so such a run needn't reach the text
    // Close or use up the 60 seconds.
    EXPECT_TRUE(
        processUntil([&] { return closeButton->text() == "Close" || list().join("\n").contains("Unable to start"); },
                     std::chrono::seconds(60)));
    EXPECT_TRUE(kitDialogItem(&dialog, CDlgAemWrapper::IDC_SAVE_FILES)->isEnabled() || closeButton->text() == "Abort");
    if (beforeClose) beforeClose(dialog);
    closeButton->click();
    // The click may take effect through later events, so the result is read once the dialog has
    // gone.
    processUntil([&] { return !dialog.isVisible(); });
    return {dialog.result(), list()};
  }
  static bool processUntil(const std::function<bool()>& done,
                           std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so it gets at least one check even with a limit
    // of 0. Each turn handles events for up to 10 ms, which lets the dialog react while the test
    // waits.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }

  FakeProgramFolder programs;
  std::optional<KeptModelExecutables> kept;
};

TEST_F(ModaemRunDialog, StandInProgramsAreListedJudgedAndEnded) {
  struct Case {
    const char* name;
    std::string body;
    int result;
    std::vector<QString> listed, unlisted;
  };
  // A report with content isn't enough for success: both crash cases write it too and still expect
  // result 2.
  const std::string report = "echo '<html>done</html>' > modaem.out.html\n";
  // The prompt gets an empty line as its answer, hence the empty brackets, and isn't listed
  // itself. A forrtl line on the error stream gives way to the crash messages. An empty report
  // counts as failure even without a crash. After an end by signal 11 the text of modaem.err is
  // listed, leading blank included.
  const Case cases[] = {
      {"a pause prompt answered",
       "echo 'Fortran Pause - Enter command'\nread answer\necho \"answered [$answer]\"\n" + report,
       1,
       {"Executable started", "answered []", "MODAEM finished."},
       {"Fortran Pause - Enter command"}},
      {"a crash line",
       "echo 'forrtl: severe (24): end-of-file' >&2\necho 'other trouble' >&2\n" + report,
       2,
       {"Executable crashed!", "MODAEM crashed.", "MODAEM did NOT terminate successfully."},
       {"other trouble", "forrtl: severe (24): end-of-file", "MODAEM finished."}},
      {"an empty report",
       ": > modaem.out.html\n",
       2,
       {"MODAEM ended without its normal termination.", "MODAEM did NOT terminate successfully.",
        "Check for errors in the following file:", QString::fromStdString(programs.folder() + "run/modaem.err"),
        "you exit this dialog."},
       {"MODAEM finished."}},
      {"a deliberate crash after an input error",
       "echo ' Assertion failed:  Value for rRad below minimum' > modaem.err\n" + report + "kill -SEGV $$\n",
       2,
       {"MODAEM was ended by signal 11.", " Assertion failed:  Value for rRad below minimum"},
       {"MODAEM finished."}},
  };
  programs.file("run/modaem.aem");
  const std::string folder = programs.folder() + "run/";
  // The cases share one folder, so each body writes its own report over the one left by the case
  // before.
  for (const Case& c : cases) {
    const auto [result, lines] = run(programs.script("modaem", c.body), folder);
    EXPECT_EQ(result, c.result) << c.name;
    for (const QString& line : c.listed) EXPECT_TRUE(lines.contains(line)) << c.name << ": " << line.toStdString();
    for (const QString& line : c.unlisted) EXPECT_FALSE(lines.contains(line)) << c.name << ": " << line.toStdString();
  }
}

TEST_F(ModaemRunDialog, AMissingExecutableIsReportedAndNothingIsRead) {
  const std::string missing = programs.folder() + "not-there";
  const auto [result, lines] = run(missing, programs.folder());
  // Stops the test on an empty list, since front() below needs at least one line.
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines.front().startsWith("Unable to start ")) << lines.front().toStdString();
  EXPECT_TRUE(lines.front().contains(QString::fromStdString(missing)));
  EXPECT_TRUE(lines.contains("MODAEM could not be started."));
  EXPECT_EQ(result, 2);
}

// Answers the folder question with the folder set, keeping the titles asked.
struct FolderAnswer : FolderAsker {
  bool askFolder(const std::string& title, std::string& folder) override {
    titles.push_back(title);
    // The answer is looked up when the question comes, so a test can change it between two clicks.
    // Returning true means that a folder was chosen.
    folder = answer;
    return true;
  }
  std::string answer;
  std::vector<std::string> titles;
};

TEST_F(ModaemRunDialog, SaveInputFilesCopiesTheWorkingFilesIntoTheChosenFolderOnly) {
  const std::string folder = programs.folder() + "run/";
  programs.file("run/modaem.aem", "aem\n");
  // An older file of the same name is already there, so the copy has to replace it.
  programs.file("saved/modaem.aem", "old\n");
  // The current folder belongs to the whole process, so it is noted here and put back after the
  // run.
  const std::filesystem::path before = std::filesystem::current_path();
  FolderAnswer asker;
  setFolderAsker(&asker);
  run(programs.script("modaem", "echo '<html/>' > modaem.out.html\n"), folder, [&](CDlgAemWrapper& dialog) {
    auto* save = qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, CDlgAemWrapper::IDC_SAVE_FILES));
    asker.answer = programs.folder() + "saved";
    save->click();
    EXPECT_EQ(programs.read("saved/modaem.aem"), "aem\n");
    // The working folder itself: nothing is copied onto itself, so nothing is emptied.
    asker.answer = folder;
    save->click();
    EXPECT_EQ(programs.read("run/modaem.aem"), "aem\n");
  });
  // The asker is a local object registered by its address, so it is taken out before it goes out
  // of scope.
  setFolderAsker(nullptr);
  std::filesystem::current_path(before);
  EXPECT_EQ(asker.titles, std::vector<std::string>(2, "Select directory to save MODAEM files"));
}

TEST_F(ModaemRunDialog, ModaemItselfFinishesTheFilesWrittenForItsModel) {
  const std::string modaem = testModaemPath();
  if (modaem.empty()) GTEST_SKIP() << "ModAEM 1.8 is not installed (ZELT_MODAEM): the run dialog is not run on it";
  coveragerec* c = coverage({"Wells", "Specified Head"});
  point(c, 500.0, 500.0, "well", {{"Flow rate", 50.0}, {"Radius", 0.1}});
  arc(c, 100.0, 0.0, 100.0, 1000.0, "spec. head", {{"Node1 Head", 20.0}, {"Node2 Head", 20.0}});
  script();
  const auto [result, lines] = run(modaem, ouGetTempDirectory());
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(lines.contains("MODAEM finished.")) << lines.join("\n").toStdString();
  // The lines are joined because contains() on the list matches whole lines, while this text may
  // be part of one.
  EXPECT_TRUE(lines.join("\n").contains("EOD Encountered -- Job complete"));
}

}  // namespace

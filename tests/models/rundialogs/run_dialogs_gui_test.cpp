// Every simulator's run dialog against stand-in programs that go wrong in the ways real ones do:
// missing, not executable, killed by a signal, exiting with an error code after their success text,
// hanging until Abort. Each such run ends "Error" (or "Aborted") with the reason as its last line and
// offers no solution to read; only a program that prints its success text and exits 0 does.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "models/art3d/ui/CDlgART3DForwardWrap.h"
#include "models/femwater/ui/CDlgFwWrapper.h"
#include "models/modaem/ui/CDlgAemWrapper.h"
#include "models/modflow/simulation/ui/CDlgMfWrapper.h"
#include "models/mt3d/ui/CDlgMtWrapper.h"
#include "models/seep2d/ui/CDlgSpWrapper.h"
#include "models/utchem/ui/CDlgUtModel.h"
#include "models/wash123d/ui/CDlgWsWrapper.h"
#include "platform/RecordingUserInterface.h"
#include "platform/process/FakeProgram.h"
#include "support/KeptModelExecutables.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/KitControl.h"

namespace {

// Control ids by which the tests find a dialog's parts. One button serves as Abort during the run
// and as Close after it.
enum { kStatus = 2178, kLines = 2268, kReadSolution = 2246, kAbortClose = 2269 };
// ART3D's dialog has its own ids for list and button, but shares those of the status label and the
// read box.
enum { kArt3dList = 107, kArt3dButton = 2166 };

// One run dialog: how it is made on a program in a folder, what it calls the program, what the
// program prints (or leaves) after a good run, and where its list and button are.
struct RunDialog {
  // Also the start of each expected failure line, as in "RT3D" + " ended with exit code 3.", so it
  // must match the dialog's wording exactly.
  const char* program;
  // Printed ahead of the failing part too, so that a dialog going by the text alone would take a
  // failed run for a good one.
  std::string success;  // shell lines of a good run
  // The folder is joined to file names without a separator, so it has to end in one.
  std::function<std::unique_ptr<QDialog>(const std::string& executable, const std::string& folder)> make;
  std::string finished;           // the last line of a good run
  QString goodStatus = "Finished";
  int list = kLines, button = kAbortClose;
  bool statusAndReadBox = true;   // MODAEM has neither: its result says whether to read
};

// Entries are filled in field order, and fields left out at the end take the defaults above. An
// entry that needs a late field must therefore spell out those before it, as MODAEM does to reach
// the last one.
std::vector<RunDialog> runDialogs() {
  return {
      {"MODFLOW 2000", "echo ' Normal termination of MODFLOW-2000'\n",
       [](const std::string& exe, const std::string& folder) {
         return std::make_unique<CDlgMfWrapper>(exe, folder + "site", false, std::vector<int>{});
       },
       "MODFLOW 2000 finished.", ""},
      {"MT3DMS", "echo ' Program completed.   Total CPU time:    0.1 seconds'\n",
       [](const std::string& exe, const std::string& folder) {
         return std::make_unique<CDlgMtWrapper>("MT3DMS", folder + "site.mts", exe, 100.0);
       },
       "MT3DMS finished."},
      {"RT3D", "echo ' RT3D terminated successfully'\n",
       [](const std::string& exe, const std::string& folder) {
         return std::make_unique<CDlgMtWrapper>("RT3D", folder + "site.rts", exe, 100.0);
       },
       "RT3D finished."},
      {"MODAEM", "echo 'EOD Encountered -- Job complete'\necho '<html/>' > modaem.out.html\n",
       [](const std::string& exe, const std::string& folder) {
         // This dialog takes no program in its constructor. It finds it through the stored
         // executable path, which is set before the dialog is made.
         SetModelExecutablePath(MODEL_MODAEM, exe);
         auto dialog = std::make_unique<CDlgAemWrapper>();
         dialog->SetWorkingFolder(folder);
         return dialog;
       },
       "MODAEM finished.", "", kLines, kAbortClose, false},
      {"FEMWATER", "echo 'Time: 1.0'\n",
       [](const std::string& exe, const std::string& folder) {
         // Here the folder and the file name are separate arguments, where most of the others take
         // one joined path.
         return std::make_unique<CDlgFwWrapper>(exe, folder, "site.fws", 0);
       },
       "FEMWATER finished."},
      {"Seep2d", "echo 'Seepage solved'\n",
       [](const std::string& exe, const std::string& folder) {
         return std::make_unique<CDlgSpWrapper>(exe, folder + "site.sps");
       },
       "Seep2d finished."},
      {"WASH123D", "echo 'TIME: 1.0'\n",
       [](const std::string& exe, const std::string& folder) {
         return std::make_unique<CDlgWsWrapper>(exe, folder + "site.wms", false, 0);
       },
       "WASH123D finished."},
      {"ART3D", "echo 'Solving timestep 1'\n",
       [](const std::string& exe, const std::string& folder) {
         return std::make_unique<CDlgART3DForwardWrap>(exe, folder + "site.a3d", 1);
       },
       "ART3D finished.", "Finished", kArt3dList, kArt3dButton},
      {"UTCHEM", "echo '  10.0  the run ended successfully'\n",
       [](const std::string& exe, const std::string& folder) {
         // The program is given as a whole command line, the executable followed by its two input
         // files, which are named relative to the folder.
         return std::make_unique<CDlgUtModel>(CommandLine{{exe, "site.hdd", "site.utc"}}, folder, 10.0, false);
       },
       "UTCHEM terminated"},
  };
}

class RunDialogsTest : public ::testing::Test {
 protected:
  // Qt needs an application object before the first widget is made.
  static void SetUpTestSuite() { ensureApplication(); }

  // Runs the event loop until the condition holds, since a program's output and end reach the
  // dialog as events. The condition is tested first, so one that already holds returns at once.
  // After 30 seconds the result is false, which keeps a stuck dialog from hanging the tests.
  static bool processUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }
  // Gives an empty list when the dialog has no list under that id, so a waiting condition simply
  // stays false.
  static QStringList lines(QDialog& dialog, const RunDialog& run) {
    QStringList texts;
    auto* list = qobject_cast<QListWidget*>(kitDialogItem(&dialog, run.list));
    for (int i = 0; list && i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  static QAbstractButton* button(QDialog& dialog, const RunDialog& run) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, run.button));
  }
  // The label must exist: the cast's result is used unchecked. Callers ask statusAndReadBox first,
  // and the same holds for the read box below.
  static QString status(QDialog& dialog) { return qobject_cast<QLabel*>(kitDialogItem(&dialog, kStatus))->text(); }
  static bool readBoxChecked(QDialog& dialog) {
    return qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution))->isChecked();
  }

  RecordingUserInterface ui;
  // MODAEM is the one model named because its entry alone stores an executable path.
  KeptModelExecutables kept{MODEL_MODAEM};
};

// Runs each of the nine dialogs with each of the five programs, 45 runs in all, every one in a
// folder of its own.
TEST_F(RunDialogsTest, EveryRunThatWentWrongEndsWithItsReasonAndNothingToRead) {
  struct Program {
    // Appears only in the trace, to tell which program a failure belongs to.
    const char* what;
    // The stand-in's body after the dialog's success lines; null: the program is missing.
    const char* body;
    bool executable;
    // Doubles as the switch between the good and the bad expectations in the checks below.
    const char* reason;  // after the program's name; null for a good run
  };
  const Program programs[] = {
      {"a good run", "", true, nullptr},
      {"a missing program", nullptr, true, " could not be started."},
      {"a program that is not executable", "", false, " could not be started."},
      {"a crash by signal", "kill -SEGV $$\n", true, " was ended by signal 11."},
      {"exit code 3 after the success text", "exit 3\n", true, " ended with exit code 3."},
  };
  for (const RunDialog& run : runDialogs()) {
    for (const Program& p : programs) {
      SCOPED_TRACE(std::string(run.program) + ", " + p.what);
      FakeProgramFolder folder;
      // Nothing creates this file, so starting it must fail.
      std::string executable = folder.folder() + "absent";
      if (p.body) {
        executable = folder.script("simulator", run.success + p.body);
        // Mode 0644 takes away the execute permission that the script needs to be started, while
        // the file itself stays in place.
        if (!p.executable) ::chmod(executable.c_str(), 0644);
      }
      std::unique_ptr<QDialog> dialog = run.make(executable, folder.folder());
      dialog->show();
      const QString last = p.reason ? QString(run.program) + p.reason : QString::fromStdString(run.finished);
      // Waits for both the button's text and the line, because either may show up first.
      ASSERT_TRUE(processUntil([&] {
        return button(*dialog, run)->text() == "Close" && lines(*dialog, run).contains(last);
      })) << lines(*dialog, run).join("\n").toStdString();
      if (run.statusAndReadBox) {
        EXPECT_EQ(lines(*dialog, run).last(), last);
        EXPECT_EQ(status(*dialog), p.reason ? QString("Error") : run.goodStatus);
        // The read box doubles as the offer to read the solution: checked after a good run,
        // cleared after a failed one.
        EXPECT_EQ(readBoxChecked(*dialog), !p.reason);
        dialog->reject();
      } else {
        // MODAEM adds this line of its own on failure, so the reason need not be the last line and
        // is only looked for in the list.
        EXPECT_EQ(lines(*dialog, run).contains("MODAEM did NOT terminate successfully."), p.reason != nullptr);
        button(*dialog, run)->click();
        // Without a read box the dialog's result carries the answer: 1 to read the solution, 2 not
        // to.
        EXPECT_EQ(dialog->result(), p.reason ? 2 : 1) << "only a good run is read";
      }
    }
  }
}

TEST_F(RunDialogsTest, AbortEndsAHangingProgramWithinTheDeadline) {
  for (const RunDialog& run : runDialogs()) {
    SCOPED_TRACE(run.program);
    FakeProgramFolder folder;
    // "running" comes first as a sign that the program has started. The exec replaces the shell by
    // sleep, so the process the dialog started is the one that hangs and no child is left behind
    // when it is ended.
    const std::string executable = folder.script("simulator", "echo running\n" + run.success + "exec sleep 60\n");
    std::unique_ptr<QDialog> dialog = run.make(executable, folder.folder());
    dialog->show();
    // Abort must meet a live program, so the test waits for its first output.
    ASSERT_TRUE(processUntil([&] { return lines(*dialog, run).contains("running"); }));
    ASSERT_EQ(button(*dialog, run)->text(), "Abort");
    const auto pressed = std::chrono::steady_clock::now();
    button(*dialog, run)->click();
    if (run.statusAndReadBox) {
      // The status changes through events after the click, so it has to be waited for.
      ASSERT_TRUE(processUntil([&] { return status(*dialog) == "Aborted"; }));
      EXPECT_FALSE(readBoxChecked(*dialog)) << "the success text came before the Abort";
      dialog->reject();
    } else {
      ASSERT_TRUE(processUntil([&] { return lines(*dialog, run).contains("MODAEM did NOT terminate successfully."); }));
      button(*dialog, run)->click();
      EXPECT_EQ(dialog->result(), 2);
    }
    // Far below the 60 seconds of the sleep, so a dialog that merely waited for the program to end
    // by itself would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::seconds(10));
  }
}

}  // namespace

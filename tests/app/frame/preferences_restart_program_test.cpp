// The preferences a user sets come back when the program is started again: one program (a process of
// this test executable) sets a MODFLOW executable and a general preference in Edit > Preferences and
// quits; a fresh one with the same settings folder finds them, shows the path on the Models page, and
// Run MODFLOW starts that executable.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ModflowProgramFixture.h"
#include "core/prefs/ModelExecutables.h"
#include "core/prefs/ui/CDlgPreferences.h"
#include "core/prefs/ui/CDlgPrefsModels.h"
#include "platform/Profile.h"
#include "platform/process/FakeProgram.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPreferences = 37348, kRunModflow = 37493, kAbortClose = 2269;
constexpr const char* kPhaseVariable = "ZELT_PREFERENCES_PHASE";
constexpr const char* kFolderVariable = "ZELT_PREFERENCES_FOLDER";

std::string phase() {
  const char* value = std::getenv(kPhaseVariable);
  return value ? value : "";
}

fs::path folder() { return std::getenv(kFolderVariable); }

// The program of one phase: the shared profile of the folder, the welcome dialog off.
class PreferencesPhase : public ModflowProgramFixture {
 protected:
  void SetUp() override {
    if (phase().empty()) GTEST_SKIP() << "a phase of PreferencesRestart, run in a process of its own";
    ModflowProgramFixture::SetUp();
    ouSetProfileFile((folder() / "profile.ini").string());
    showWelcomeDialog(false);
  }
  void TearDown() override {
    if (phase().empty()) return;
    ModflowProgramFixture::TearDown();
  }
  // Edit > Preferences; act works on the dialog, which is then closed with OK.
  void editPreferences(const std::function<void(CDlgPreferences&)>& act) {
    bool acted = false;
    whenModal([&](QWidget* w) {
      auto* dialog = qobject_cast<CDlgPreferences*>(w);
      EXPECT_TRUE(dialog) << "not the Preferences dialog";
      if (dialog) act(*dialog);
      qobject_cast<QDialog*>(w)->accept();
      acted = true;
    });
    triggerWhenAccepted(kPreferences);
    ASSERT_TRUE(processUntil([&] { return acted && !QApplication::activeModalWidget() && commandsAccepted(); }));
  }
  static void showPage(CDlgPreferences& dialog, int page) {
    dialog.findChild<QListWidget*>()->setCurrentRow(page);
    QApplication::processEvents();
  }
  // The Models page's cell of the executable of the model.
  static QTableWidgetItem* executableCell(CDlgPreferences& dialog, const QString& model) {
    showPage(dialog, PREFS_MODELS);
    auto* page = dynamic_cast<CDlgPrefsModels*>(dialog.CurrentPage());
    if (!page) return nullptr;
    for (int row = 0; row < page->Grid()->rowCount(); ++row)
      if (page->Grid()->item(row, 0) && page->Grid()->item(row, 0)->text() == model) return page->Grid()->item(row, 1);
    return nullptr;
  }
  static QCheckBox* confirmDeletions(CDlgPreferences& dialog) {
    showPage(dialog, PREFS_GENERAL);
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
      if (box->text() == "Confirm deletions") return box;
    return nullptr;
  }
  static std::string simulator() { return (folder() / "mf2k").string(); }
};

TEST_F(PreferencesPhase, SetsThem) {
  if (phase() != "set") GTEST_SKIP();
  start({"zelt"});
  ASSERT_FALSE(prefsrec().general.confirmDeletions);
  editPreferences([](CDlgPreferences& dialog) {
    QTableWidgetItem* cell = executableCell(dialog, "MODFLOW");
    ASSERT_TRUE(cell);
    cell->setText(QString::fromStdString(simulator()));
    QCheckBox* box = confirmDeletions(dialog);
    ASSERT_TRUE(box);
    box->setChecked(true);
  });
  EXPECT_EQ(GetModelExecutablePath(MODEL_MODFLOW), simulator());
}

TEST_F(PreferencesPhase, FindsThemAndRunsTheSimulator) {
  if (phase() != "find") GTEST_SKIP();
  start({"zelt"});
  EXPECT_TRUE(prefsrec().general.confirmDeletions);
  EXPECT_EQ(GetModelExecutablePath(MODEL_MODFLOW), simulator());
  editPreferences([](CDlgPreferences& dialog) {
    QTableWidgetItem* cell = executableCell(dialog, "MODFLOW");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text().toStdString(), simulator());
    QCheckBox* box = confirmDeletions(dialog);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isChecked());
  });

  ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({3, 3, 1, 30.0, 30.0, 10.0}));
  mfSimulation()->name = (folder() / "site").string();
  setProjectModifiedFlags(PM_ALL, 0);
  QAction* run = enabledModflowItem(kRunModflow);
  ASSERT_TRUE(run);
  bool ran = false;
  whenModal([&](QWidget* dialog) {
    ran = processUntil([] { return fs::exists(folder() / "started"); }, std::chrono::seconds(30));
    auto* close = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, kAbortClose));
    processUntil([close] { return close && close->text() == "Close"; });
    if (dialog->isVisible()) qobject_cast<QDialog*>(dialog)->reject();
  });
  run->trigger();
  ASSERT_TRUE(processUntil([] { return !QApplication::activeModalWidget() && commandsAccepted(); },
                           std::chrono::seconds(60)));
  EXPECT_TRUE(ran) << "the executable of the preferences was not started";
}

// Runs one phase in a fresh process of this executable; true when its test passed (not skipped).
bool runPhase(const std::string& name, const char* test, const fs::path& shared) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kPhaseVariable, QString::fromStdString(name));
  environment.insert(kFolderVariable, QString::fromStdString(shared.string()));
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  // Not the test's own folder, which an earlier test may have removed under it: a child cannot start there.
  child.setWorkingDirectory(QString::fromStdString(shared.string()));
  child.start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=PreferencesPhase.") + test});
  if (!child.waitForStarted(60000) || !child.waitForFinished(240000)) return false;
  const std::string output = child.readAll().toStdString();
  const bool passed = child.exitCode() == 0 && output.find("[  PASSED  ] 1 test") != std::string::npos;
  EXPECT_TRUE(passed) << name << ":\n" << output;
  return passed;
}

TEST(PreferencesRestart, WhatOneProgramSetsAFreshOneFindsAndRuns) {
  if (!phase().empty()) GTEST_SKIP();
  ensureApplication();
  FakeProgramFolder shared;
  shared.script("mf2k", "touch \"$(dirname \"$0\")/started\"\n");
  ASSERT_TRUE(runPhase("set", "SetsThem", shared.folder()));
  ASSERT_TRUE(runPhase("find", "FindsThemAndRunsTheSimulator", shared.folder()));
}

}  // namespace

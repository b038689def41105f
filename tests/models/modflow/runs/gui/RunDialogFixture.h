#pragma once
// The running program with a simulation whose files lie in a folder of fake outside programs, and
// Run MODFLOW from the menu with the run dialog handed to the test.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <optional>

#include "ModflowProgramFixture.h"
#include "core/prefs/ModelExecutables.h"
#include "platform/process/FakeProgram.h"
#include "support/KeptModelExecutables.h"
#include "uikit/sheet/ui/GridCtrl.h"

class RunDialogFixture : public ModflowProgramFixture {
 protected:
  enum { kStatus = 2178, kLines = 2268, kReadSolution = 2246, kAbortClose = 2269 };
  static constexpr int kRunModflow = 37493;

  void SetUp() override {
    ModflowProgramFixture::SetUp();
    kept.emplace(std::initializer_list<int>{MODEL_MODFLOW, MODEL_PEST, MODEL_MF2PEST, MODEL_PAR2SEN});
  }
  void TearDown() override {
    kept.reset();
    ModflowProgramFixture::TearDown();
  }

  // A simulation of the run mode on a small grid, its files programs.folder() + "site.*", with the
  // parameters HK_1 (1.0) and RIV_1 (2.0), in a project with nothing to save.
  void newSimulation(int runMode) {
    start({"zelt"});
    ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({3, 3, 1, 30.0, 30.0, 10.0}));
    modelExecutables().useModelWrapper = 1;
    EMfSimulation& s = *mfSimulation();
    s.name = programs.folder() + "site";
    s.SetRunMode(runMode);
    s.parameters.emplace_back("HK_1", 0, -10, 1.0);
    s.parameters.emplace_back("RIV_1", 4, -20, 2.0);
    setProjectModifiedFlags(PM_ALL, 0);
  }
  void setProgram(int code, const std::string& name, const std::string& body) {
    SetModelExecutablePath(code, programs.script(name, body));
  }

  // Run MODFLOW; act works on the run dialog, which is cancelled afterwards if still open.
  void runModflow(const std::function<void(QWidget&)>& act) {
    QAction* item = enabledModflowItem(kRunModflow);
    ASSERT_TRUE(item);
    bool acted = false;
    whenModal([&](QWidget* w) {
      act(*w);
      if (w->isVisible()) qobject_cast<QDialog*>(w)->reject();
      acted = true;
    });
    item->trigger();
    ASSERT_TRUE(processUntil([&] { return acted && !QApplication::activeModalWidget() && commandsAccepted(); },
                             std::chrono::seconds(60)));
  }

  static QStringList lines(QWidget& dialog) {
    QStringList texts;
    auto* list = qobject_cast<QListWidget*>(kitDialogItem(&dialog, kLines));
    for (int i = 0; list && i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  static QString text(QWidget& dialog, int id) { return qobject_cast<QLabel*>(kitDialogItem(&dialog, id))->text(); }
  static QAbstractButton* button(QWidget& dialog, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(&dialog, id));
  }
  static bool readSolutionChecked(QWidget& dialog) {
    return qobject_cast<QCheckBox*>(kitDialogItem(&dialog, kReadSolution))->isChecked();
  }
  static bool ended(QWidget& dialog) { return button(dialog, kAbortClose)->text() == "Close"; }
  // The rows of a spreadsheet, each row's cells joined by "|".
  static std::vector<std::string> rows(QWidget& dialog, int id) {
    std::vector<std::string> texts;
    auto* sheet = dynamic_cast<CGridCtrl*>(kitDialogItem(&dialog, id));
    for (int r = 0; sheet && r < sheet->GetRowCount(); ++r) {
      std::string row;
      for (int c = 0; c < sheet->GetColumnCount(); ++c) row += (c ? "|" : "") + sheet->GetItemText(r, c);
      texts.push_back(row);
    }
    return texts;
  }

  FakeProgramFolder programs;
  std::optional<KeptModelExecutables> kept;
};

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include "core/prefs/ModelExecutables.h"
#include "core/prefs/Preferences.h"
#include "core/prefs/ui/CDlgPreferences.h"
#include "core/prefs/ui/CDlgPrefsGeneral.h"
#include "core/prefs/ui/CDlgPrefsModels.h"
#include "core/settings/SettingsStore.h"
#include "platform/Profile.h"
#include "platform/RecordingUserInterface.h"
#include "platform/process/FakeProgram.h"

namespace {

int argc = 1;
char name[] = "zelt-test";
char* argv[] = {name, nullptr};

class PreferencesDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(argc, argv);
  }
  void SetUp() override {
    ouSetProfileFile(dir.folder() + "profile.ini");
    prefsrec() = PreferencesRecord{};
    prefsrec().general.compressionFactor = 6;
    prefsrec().tins.minLengthRatio = 0.5;
  }
  void TearDown() override { ouSetProfileFile(""); }

  // Runs the dialog; the step acts on it once it is up and closes it.
  static bool runDialog(int page, std::function<void(CDlgPreferences&)> step) {
    QTimer::singleShot(0, [step] {
      auto* dialog = qobject_cast<CDlgPreferences*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      step(*dialog);
    });
    return EditPreferences(page);
  }

  FakeProgramFolder dir;
  RecordingUserInterface ui;
};

TEST_F(PreferencesDialogTest, EveryPageFitsOneSizeWithItsNamesInFullAndEveryModelRowShows) {
  runDialog(PREFS_MODELS, [](CDlgPreferences& d) {
    auto* list = d.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    auto* models = dynamic_cast<CDlgPrefsModels*>(d.CurrentPage());
    ASSERT_NE(models, nullptr);
    QTableWidget* grid = models->Grid();
    const int last = grid->rowCount() - 1;
    EXPECT_LE(grid->rowViewportPosition(last) + grid->rowHeight(last), grid->viewport()->height())
        << "the last model's row is cut off";
    const QSize size = d.size();
    for (int page = 0; page < PREFS_PAGE_COUNT; ++page) {
      list->setCurrentRow(page);
      QApplication::processEvents();
      EXPECT_EQ(d.size(), size) << "page " << page;
      for (int row = 0; row < list->count(); ++row)
        EXPECT_LE(list->visualItemRect(list->item(row)).right(), list->viewport()->width()) << row;
    }
    d.reject();
  });
}

TEST_F(PreferencesDialogTest, CancelUndoesChangesOnEveryPageAndAFactoryReset) {
  ui.queueAnswer(IDOK);
  const bool accepted = runDialog(-1, [](CDlgPreferences& d) {
    EXPECT_EQ(d.CurrentPageIndex(), PREFS_GENERAL);
    prefsrec().scatter2d.defaultValue = 9;  // as a page would
    modelExecutables().useModelWrapper = 0;
    for (auto* b : d.findChildren<QAbstractButton*>())
      if (b->text() == "Restore Factory Preferences") b->click();
    EXPECT_EQ(prefsrec().general.compressionFactor, 1);
    d.reject();
  });
  EXPECT_FALSE(accepted);
  EXPECT_EQ(prefsrec().general.compressionFactor, 6);
  EXPECT_DOUBLE_EQ(prefsrec().tins.minLengthRatio, 0.5);
  EXPECT_DOUBLE_EQ(prefsrec().scatter2d.defaultValue, 0);
  EXPECT_EQ(modelExecutables().useModelWrapper, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "This will change all your preferences back to their original factory settings.");
}

TEST_F(PreferencesDialogTest, FactoryResetThenOkWritesTheFactoryValues) {
  ui.queueAnswer(IDOK);
  EXPECT_TRUE(runDialog(PREFS_TINS, [](CDlgPreferences& d) {
    EXPECT_EQ(d.CurrentPageIndex(), PREFS_TINS);
    for (auto* b : d.findChildren<QAbstractButton*>())
      if (b->text() == "Restore Factory Preferences") b->click();
    d.accept();
  }));
  EXPECT_EQ(prefsrec().general.compressionFactor, 1);
  EXPECT_EQ(ouGetProfileString("Preferences", "ZOPA Compression Factor", ""), "1");
}

}  // namespace

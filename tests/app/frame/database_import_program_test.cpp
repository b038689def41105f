// The database import in the running program: File > Import from Database... opens the wizard on
// its first step with no buttons, "Connect to Database..." connects to a SQLite database through
// the SQLite ODBC driver and lists its tables, and a query of three rows X, Y, Conc finishes into a
// scatter set of three points whose result file is gone once the wizard has closed.
#include <QApplication>
#include <filesystem>

#include "RunningProgramFixture.h"
#include "core/project/ProjectState.h"
#include "geom/scatter/ScatterSet.h"
#include "io/dbimport/SqliteOdbcDatabase.h"
#include "io/dbimport/ui/CDatabaseImportWizard.h"
#include "io/dbimport/ui/CDlgConnectDatabase.h"
#include "io/dbimport/ui/CDlgDatabaseWizardPage1.h"
#include "io/dbimport/ui/CDlgDatabaseWizardPage2.h"
#include "io/dbimport/ui/CDlgDatabaseWizardPage3.h"
#include "io/dbimport/ui/QueryTextEdit.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/ui/CDlgTextImportWiz2.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListCtrlZELT.h"
#include "uikit/ui/StaticZELT.h"

namespace {

constexpr int kImportFromDatabase = 37444;

class DatabaseImportProgramTest : public RunningProgramFixture {
 protected:
  // The program is already running when the test body begins, so a test that skips for lack of the
  // driver still goes through the full teardown.
  void SetUp() override {
    RunningProgramFixture::SetUp();
    start({"zelt"});
  }
  void TearDown() override {
    scResetScatterModule();
    RunningProgramFixture::TearDown();
  }
  static bool enabled(QWidget* wizard, int id) { return kitDialogItem(wizard, id)->isEnabled(); }
};

TEST_F(DatabaseImportProgramTest, QueryOfThreeRowsFinishesIntoAScatterSet) {
  SqliteOdbcDatabase db({"CREATE TABLE samples (X DOUBLE, Y DOUBLE, Conc DOUBLE)",
                         "INSERT INTO samples VALUES (1, 2, 0.5)", "INSERT INTO samples VALUES (10, 20, 1.5)",
                         "INSERT INTO samples VALUES (30, 40, 2.5)"});
  if (!db.available()) GTEST_SKIP() << SqliteOdbcDatabase::skipMessage();
  QString title;
  // Starts as true so that the check for no enabled buttons fails if the wizard callback never
  // runs.
  bool anyButton = true;
  std::vector<std::string> tables;
  QString rowCount;
  std::string resultFile;
  // Runs while the wizard is open. What the later checks need is copied into the locals above,
  // because the wizard's widgets cannot be relied on once it has closed.
  whenModal([&](QWidget* modal) {
    auto* wizard = dynamic_cast<CDatabaseImportWizard*>(modal);
    ASSERT_NE(wizard, nullptr);
    title = wizard->windowTitle();
    anyButton =
        enabled(wizard, IDC_WIZARD_BACK) || enabled(wizard, IDC_WIZARD_NEXT) || enabled(wizard, IDC_WIZARD_FINISH);
    // Has to be registered before the click below, since that click opens the connection dialog
    // and the table list is read as soon as it returns.
    whenModal([&](QWidget* next) {
      auto* dialog = dynamic_cast<CDlgConnectDatabase*>(next);
      ASSERT_NE(dialog, nullptr);
      dialog->ConnectionString()->setText(QString::fromStdString(db.connectionString()));
      dialog->OnOK();
    });
    wizard->Page1()->ConnectButton()->click();
    for (int i = 0; i < wizard->Page1()->Tables()->count(); ++i)
      tables.push_back(wizard->Page1()->Tables()->item(i)->text().toStdString());
    rowCount = wizard->Page1()->RowCount()->text();
    wizard->PressNext();
    // Each step is confirmed before its controls are used. An assertion that fails in here leaves
    // only this callback, not the whole test.
    ASSERT_EQ(wizard->GetActivePage(), wizard->Page2());
    wizard->Page2()->Statement()->SetText("SELECT X, Y, Conc FROM samples");
    wizard->PressNext();
    ASSERT_EQ(wizard->GetActivePage(), wizard->Page3());
    wizard->PressNext();
    CDlgTextImportWiz2* mapping = wizard->MappingPage();
    ASSERT_EQ(wizard->GetActivePage(), mapping);
    // The name is taken while the session still exists, to check for the file's removal later.
    resultFile = wizard->Session().resultFileName;
    mapping->SelectKind(mapping->KindList()->findText(kTiScatter2D));
    // Types follow the column order of the SELECT: X and Y become coordinates, and Conc becomes a
    // dataset that keeps its column name.
    const char* types[] = {"X", "Y", "Data set"};
    for (int c = 0; c < 3; ++c) mapping->SetColumnType(c, types[c]);
    wizard->PressFinish();
  });
  // Cleared first, so that the value 2 read at the end comes from the import and not from starting
  // the program.
  setProjectModifiedFlags(1, 0);
  triggerWhenAccepted(kImportFromDatabase);
  // Waiting for the scatter set alone could end while the wizard is still open, before its result
  // file has been removed.
  ASSERT_TRUE(processUntil([] { return scGet2DScatterList().count == 1 && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(title, "Database Import Wizard - Step 1 of 4");
  EXPECT_FALSE(anyButton);
  EXPECT_EQ(tables, (std::vector<std::string>{"samples"}));
  EXPECT_EQ(rowCount, "3");
  const scatterrec* set = scGet2DScatterList().head;
  EXPECT_EQ(set->points.count, 3);
  ASSERT_NE(set->points.scalars.head(), nullptr);
  EXPECT_EQ(set->points.scalars.head()->GetName(), "Conc");
  EXPECT_EQ(testProjectModifiedFlags(1), 2);
  // An empty name would make the following check pass without showing anything, as no file exists
  // under it.
  ASSERT_FALSE(resultFile.empty());
  EXPECT_FALSE(std::filesystem::exists(resultFile));
}

}  // namespace

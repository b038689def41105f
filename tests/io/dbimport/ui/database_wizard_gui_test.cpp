// The database wizard's pages against a SQLite database through the SQLite ODBC driver: the first
// query made on connecting, New, Copy and Delete with their buttons, the result step's twenty rows
// of a longer result and its empty result, Cancel keeping query edits, and query files added or
// replacing the list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "io/dbimport/QueryFile.h"
#include "io/dbimport/SqliteOdbcDatabase.h"
#include "io/dbimport/ui/CDatabaseImportWizard.h"
#include "io/dbimport/ui/CDlgDatabaseWizardPage1.h"
#include "io/dbimport/ui/CDlgDatabaseWizardPage2.h"
#include "io/dbimport/ui/CDlgDatabaseWizardPage3.h"
#include "io/dbimport/ui/CImportQueryOptionsDialog.h"
#include "io/dbimport/ui/QueryTextEdit.h"
#include "io/textimport/ImportMapping.h"
#include "io/textimport/ui/CDlgTextImportWiz2.h"
#include "platform/Profile.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/ListCtrlZELT.h"
#include "uikit/ui/StaticZELT.h"

namespace {

// Drives the real wizard as a modal dialog over a temporary SQLite database. A test hands its
// steps to Run, which answers the connection prompt, opens the wizard and calls the steps from
// inside the modal loop; they press buttons through the page handlers and read the controls back.
// What the wizard leaves behind, such as its messages and the saved queries, is checked during the
// steps or after Run returns. The connection prompt and the profile path are process-wide and are
// reset after each test.
class DatabaseWizardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    folder_ = std::filesystem::temp_directory_path() / ("zelt-dbwizard-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    // Saved queries go to the folder of the profile file, so each test starts with none and leaves
    // the user's own list alone.
    ouSetProfileFile((folder_ / "zelt.ini").string());
  }
  void TearDown() override {
    odSetConnectionPrompt(nullptr);
    ouSetProfileFile("");
    std::filesystem::remove_all(folder_);
  }
  // Runs the wizard modally; steps act on it once it is up and end it. True after Finish.
  bool Run(const SqliteOdbcDatabase& db, const std::function<void(CDatabaseImportWizard&)>& steps) {
    const std::string text = db.connectionString();
    // Takes the place of the prompt for a connection: it fills in the string and returns true, as
    // if the user had pressed OK. The text is captured by value, so the prompt does not depend on
    // this function's locals.
    odSetConnectionPrompt([text](std::string& connection) {
      connection = text;
      return true;
    });
    // The pointer turns null if the page is destroyed elsewhere, and deleting null does nothing,
    // so the delete below cannot free the page twice.
    QPointer<CDlgTextImportWiz2> mapping = new CDlgTextImportWiz2;
    std::vector<EImportDataType> kinds;
    daiGetImportDataTypes(kinds);
    mapping->SetKinds(kinds);
    bool finished = false;
    {
      CDatabaseImportWizard wizard(mapping);
      // Has to be set up before DoModal, which does not return until the wizard is closed.
      whenModal([&](QWidget*) {
        steps(wizard);
        // Steps that leave the wizard open end here as a Cancel; otherwise DoModal would wait
        // forever. The check skips this when the steps have already closed it.
        if (QApplication::activeModalWidget() == &wizard) static_cast<QDialog&>(wizard).reject();
      });
      finished = wizard.DoModal() == ID_WIZFINISH;
      // The page goes while the wizard still exists. Qt takes a deleted child off its parent's
      // list, so the wizard's own destructor does not meet it again.
      delete mapping.data();
    }
    return finished;
  }
  // Connects on step 1 and goes on to step 2.
  static void ToStep2(CDatabaseImportWizard& wizard) {
    wizard.Page1()->OnConnect();
    wizard.PressNext();
    // A failed ASSERT returns from this helper only; the steps that called it carry on.
    ASSERT_EQ(wizard.GetActivePage(), wizard.Page2());
  }
  static std::vector<std::string> Items(const CListCtrlZELT* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
    return items;
  }
  static bool Enabled(QWidget* wizard, int id) { return kitDialogItem(wizard, id)->isEnabled(); }
  // Queries are numbered from 0 and share one statement, so tests tell them apart by name.
  std::string WriteQueries(const std::string& name, const std::vector<std::string>& queries) const {
    std::ostringstream text;
    text << "[Query List]\nNum Queries=" << queries.size() << "\n";
    for (std::size_t i = 0; i < queries.size(); ++i)
      text << "Query " << i << " Name=" << queries[i] << "\nQuery " << i << " SQL=SELECT * FROM t\n";
    const std::string path = (folder_ / name).string();
    std::ofstream(path) << text.str();
    return path;
  }

  RecordingUserInterface ui;
  std::filesystem::path folder_;
};

// A macro because GTEST_SKIP returns from the function it stands in, which must be the test body
// itself.
#define SKIP_WITHOUT(db) \
  if (!(db).available()) GTEST_SKIP() << SqliteOdbcDatabase::skipMessage()

TEST_F(DatabaseWizardTest, ConnectingMakesTheFirstQueryAndDeletingItLeavesBackOnly) {
  SqliteOdbcDatabase db({"CREATE TABLE t (a INTEGER)"});
  SKIP_WITHOUT(db);
  Run(db, [&](CDatabaseImportWizard& wizard) {
    EXPECT_FALSE(Enabled(&wizard, IDC_WIZARD_NEXT));
    ToStep2(wizard);
    CDlgDatabaseWizardPage2* page = wizard.Page2();
    // No queries are saved yet, so connecting adds one with the default name.
    EXPECT_EQ(Items(page->Queries()), (std::vector<std::string>{"<New Query Name>"}));
    EXPECT_TRUE(Enabled(&wizard, IDC_WIZARD_BACK));
    EXPECT_TRUE(Enabled(&wizard, IDC_WIZARD_NEXT));
    // With no query left there is nothing to run, so Next is disabled while Back still works.
    page->OnDelete();
    EXPECT_TRUE(Enabled(&wizard, IDC_WIZARD_BACK));
    EXPECT_FALSE(Enabled(&wizard, IDC_WIZARD_NEXT));
    // The element type is spelled out because the controls have different classes and a bare list
    // would have no common type to deduce.
    for (QWidget* control : std::initializer_list<QWidget*>{page->Queries(), page->Description(), page->Statement(),
                                                            page->CopyButton(), page->DeleteButton()})
      EXPECT_FALSE(control->isEnabled());
    EXPECT_EQ(page->Statement()->Text(), "");
  });
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DatabaseWizardTest, SelectingATableShowsItsColumnsAndRowsOnBothSteps) {
  SqliteOdbcDatabase db({"CREATE TABLE first (a INTEGER)", "CREATE TABLE second (b INTEGER, c VARCHAR(4))",
                         "INSERT INTO second VALUES (1, 'x')", "INSERT INTO second VALUES (2, 'y')"});
  SKIP_WITHOUT(db);
  Run(db, [&](CDatabaseImportWizard& wizard) {
    CDlgDatabaseWizardPage1* page1 = wizard.Page1();
    page1->OnConnect();
    // Connecting selects the first table by itself, so its columns show without a click.
    EXPECT_EQ(Items(page1->Columns()), (std::vector<std::string>{"a"}));
    EXPECT_EQ(page1->RowCount()->text(), "0");
    page1->Tables()->SelectItem(1, true);
    EXPECT_EQ(Items(page1->Columns()), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(page1->RowCount()->text(), "2");
    wizard.PressNext();
    CDlgDatabaseWizardPage2* page2 = wizard.Page2();
    // The table chosen on step 1 is carried over to step 2.
    EXPECT_EQ(page2->Tables()->GetSelectedItem(), 1);
    EXPECT_EQ(Items(page2->Columns()), (std::vector<std::string>{"b", "c"}));
    page2->Tables()->SelectItem(0, true);
    EXPECT_EQ(Items(page2->Columns()), (std::vector<std::string>{"a"}));
    wizard.PressBack();
    // The choice travels back too: step 2 switched to table 0, and step 1 now shows it.
    EXPECT_EQ(page1->Tables()->GetSelectedItem(), 0);
    EXPECT_TRUE(Enabled(&wizard, IDC_WIZARD_NEXT));
    EXPECT_FALSE(Enabled(&wizard, IDC_WIZARD_BACK));
  });
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DatabaseWizardTest, ConnectingAgainAsksAndReconnectsOnlyAfterOk) {
  SqliteOdbcDatabase db({"CREATE TABLE t (a INTEGER)"});
  SKIP_WITHOUT(db);
  Run(db, [&](CDatabaseImportWizard& wizard) {
    CDlgDatabaseWizardPage1* page = wizard.Page1();
    page->OnConnect();
    // The answer is queued first because the question is asked and answered inside OnConnect.
    ui.queueAnswer(IDCANCEL);
    page->OnConnect();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "You are already connected to a database.  Would you like to disconnect and make a new connection?");
    // After Cancel the old connection and its table list are still in place.
    EXPECT_EQ(Items(page->Tables()), (std::vector<std::string>{"t"}));
    ui.queueAnswer(IDOK);
    page->OnConnect();
    EXPECT_TRUE(wizard.Session().connected);
    EXPECT_EQ(Items(page->Tables()), (std::vector<std::string>{"t"}));
    EXPECT_EQ(wizard.Session().queries.count, 1) << "the saved query is read again, not doubled";
    EXPECT_TRUE(Enabled(&wizard, IDC_WIZARD_NEXT));
  });
}

TEST_F(DatabaseWizardTest, ADatabaseWithoutTablesIsNamedAndGoesNoFurther) {
  // No statements, so the database can be connected to but has no tables.
  SqliteOdbcDatabase db({});
  SKIP_WITHOUT(db);
  Run(db, [&](CDatabaseImportWizard& wizard) {
    wizard.Page1()->OnConnect();
    // The connection itself succeeds and its name is shown; it is the empty table list that keeps
    // Next disabled.
    EXPECT_EQ(wizard.Page1()->ConnectedTo()->text().toStdString(), wizard.Session().databaseName);
    EXPECT_FALSE(wizard.Session().databaseName.empty());
    EXPECT_TRUE(Items(wizard.Page1()->Tables()).empty());
    EXPECT_FALSE(Enabled(&wizard, IDC_WIZARD_NEXT));
  });
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The database holds no tables to import from.");
}

TEST_F(DatabaseWizardTest, CopyAddsAtTheEndAndDeletingTheLastShowsTheOneBefore) {
  SqliteOdbcDatabase db({"CREATE TABLE t (a INTEGER)"});
  SKIP_WITHOUT(db);
  Run(db, [&](CDatabaseImportWizard& wizard) {
    ToStep2(wizard);
    CDlgDatabaseWizardPage2* page = wizard.Page2();
    // Changing the text of the list item renames the query.
    page->Queries()->item(0)->setText("Wells");
    page->Description()->SetText("the wells");
    page->Statement()->SetText("SELECT a FROM t");
    // New refills the edit fields, so the texts typed for "Wells" must be stored first. The copy
    // made below shows that they were.
    page->OnNew();
    page->Queries()->SelectItem(0, true);
    page->OnCopy();
    // The copy of query 0 goes to the end of the list, not next to its source, and becomes the
    // selected one.
    EXPECT_EQ(Items(page->Queries()), (std::vector<std::string>{"Wells", "<New Query Name>", "Wells (Copy)"}));
    EXPECT_EQ(page->Description()->Text(), "the wells");
    EXPECT_EQ(page->Statement()->Text(), "SELECT a FROM t");
    EXPECT_EQ(page->Queries()->GetSelectedItem(), 2);
    page->OnDelete();
    EXPECT_EQ(Items(page->Queries()), (std::vector<std::string>{"Wells", "<New Query Name>"}));
    // The deleted query was last, at index 2, so the selection falls back to index 1 and the
    // fields show that query's default texts.
    EXPECT_EQ(page->Queries()->GetSelectedItem(), 1);
    EXPECT_EQ(page->Statement()->Text(), "<Enter the SQL statement for the query>");
    page->Queries()->SelectItem(0, true);
    page->OnDelete();
    EXPECT_EQ(Items(page->Queries()), (std::vector<std::string>{"<New Query Name>"}));
    // One query is left, which is enough to go on.
    EXPECT_TRUE(Enabled(&wizard, IDC_WIZARD_NEXT));
  });
}

TEST_F(DatabaseWizardTest, ResultStepShowsTwentyRowsAndWritesThemAll) {
  std::vector<std::string> statements{"CREATE TABLE t (n INTEGER, x DOUBLE)", "CREATE TABLE empty (n INTEGER)"};
  // Row i holds i and i.5, so a cell's value tells which row it came from.
  for (int i = 1; i <= 35; ++i)
    statements.push_back("INSERT INTO t VALUES (" + std::to_string(i) + ", " + std::to_string(i) + ".5)");
  SqliteOdbcDatabase db(statements);
  SKIP_WITHOUT(db);
  Run(db, [&](CDatabaseImportWizard& wizard) {
    ToStep2(wizard);
    wizard.Page2()->Statement()->SetText("SELECT n, x FROM t");
    wizard.PressNext();
    ASSERT_EQ(wizard.GetActivePage(), wizard.Page3());
    CSpreadSheetZELT* grid = wizard.Page3()->Grid();
    // A heading row and twenty data rows. Column 0 holds the row numbers, so n is in column 1 and
    // x in column 2; row 20 reads 20, 20 and 20.5.
    EXPECT_EQ(grid->GetRowCount(), 21);
    EXPECT_EQ(grid->GetItemText(0, 1), "n");
    EXPECT_EQ(grid->GetItemText(20, 0), "20");
    EXPECT_EQ(grid->GetItemText(20, 2), "20.5");
    wizard.PressNext();
    // A failed ASSERT leaves the steps early, and Run then cancels the wizard.
    ASSERT_EQ(wizard.GetActivePage(), wizard.MappingPage());
    EXPECT_TRUE(Enabled(&wizard, IDC_WIZARD_FINISH));
    EXPECT_EQ(wizard.windowTitle(), "Database Import Wizard - Step 4 of 5");
    std::ifstream result(wizard.Session().resultFileName);
    int lines = 0;
    for (std::string line; std::getline(result, line);) ++lines;
    // The file holds the heading and all 35 rows; the limit of twenty applies to the grid alone.
    EXPECT_EQ(lines, 36);

    // Two steps back: from the mapping page to the result, then to the query.
    wizard.PressBack();
    wizard.PressBack();
    ASSERT_EQ(wizard.GetActivePage(), wizard.Page2());
    wizard.Page2()->Statement()->SetText("SELECT n FROM empty");
    wizard.PressNext();
    ASSERT_EQ(wizard.GetActivePage(), wizard.Page3());
    EXPECT_TRUE(Enabled(&wizard, IDC_WIZARD_BACK));
    EXPECT_FALSE(Enabled(&wizard, IDC_WIZARD_NEXT));
    // The columns of a query that matched nothing are shown, with no rows under them.
    EXPECT_EQ(grid->GetRowCount(), 1);
    // The row number column and n.
    ASSERT_EQ(grid->GetColumnCount(), 2);
    EXPECT_EQ(grid->GetItemText(0, 1), "n");
  });
  // Stops the test if no message was recorded, since back() on an empty vector is undefined.
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "The database data could not be read in or displayed.");
}

TEST_F(DatabaseWizardTest, CancelKeepsTheQueryEdits) {
  SqliteOdbcDatabase db({"CREATE TABLE t (a INTEGER)"});
  SKIP_WITHOUT(db);
  // The steps never finish the wizard, so Run rejects it and returns false.
  EXPECT_FALSE(Run(db, [&](CDatabaseImportWizard& wizard) {
    ToStep2(wizard);
    wizard.Page2()->Statement()->SetText("SELECT a\nFROM t");
    wizard.Page2()->Queries()->SelectItem(0, true);
    wizard.Page2()->OnNew();
  }));
  odquerylist saved;
  // Read from the file after the wizard is gone, so this sees what Cancel left on disk and not the
  // session's list.
  ASSERT_TRUE(odQueryListDefaults(saved, odUserQueryFileName(), false));
  ASSERT_EQ(saved.count, 2);
  // The line break typed in the statement is saved as a space.
  EXPECT_EQ(saved.head->statement, "SELECT a FROM t");
}

TEST_F(DatabaseWizardTest, QueryFilesAreAddedAtTheEndOrReplaceTheList) {
  SqliteOdbcDatabase db({"CREATE TABLE t (a INTEGER)"});
  SKIP_WITHOUT(db);
  const std::string file = WriteQueries("more.ini", {"Wells", "Heads"});
  Run(db, [&](CDatabaseImportWizard& wizard) {
    ToStep2(wizard);
    CDlgDatabaseWizardPage2* page = wizard.Page2();
    // Registered before the import, which opens the options dialog modally and waits for it to
    // end.
    whenModal([](QWidget* modal) {
      auto* options = dynamic_cast<CImportQueryOptionsDialog*>(modal);
      ASSERT_NE(options, nullptr);
      // Adding is the preset choice; pressing OK untouched keeps the queries already there.
      EXPECT_TRUE(options->AddButton()->isChecked());
      options->OnOK();
    });
    EXPECT_TRUE(page->ImportQueryFile(file));
    EXPECT_EQ(Items(page->Queries()), (std::vector<std::string>{"<New Query Name>", "Wells", "Heads"}));
    whenModal([](QWidget* modal) {
      auto* options = dynamic_cast<CImportQueryOptionsDialog*>(modal);
      ASSERT_NE(options, nullptr);
      options->ReplaceButton()->setChecked(true);
      options->OnOK();
    });
    EXPECT_TRUE(page->ImportQueryFile(file));
    EXPECT_EQ(Items(page->Queries()), (std::vector<std::string>{"Wells", "Heads"}));
    // After replacing, the first query of the file is shown in the fields.
    EXPECT_EQ(page->Statement()->Text(), "SELECT * FROM t");
    // A missing file is refused and the list stays as it was. No dialog handler is set up for this
    // call.
    EXPECT_FALSE(page->ImportQueryFile((folder_ / "missing.ini").string()));
    EXPECT_EQ(Items(page->Queries()), (std::vector<std::string>{"Wells", "Heads"}));
  });
}

}  // namespace

/*
 * Drives the table dialog through real widgets: key presses and cell edits go into its grid, and
 * the results are read from both the grid and the dialog's working table. Row 0 of the grid is the
 * header, row 1 the All row, and table row r sits at grid row r + 2. Value columns keep a series
 * id and a TIN reference in companion columns, so one choice in a cell can change several columns.
 * Modal editors block the key press that opens them, so their answers are queued beforehand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>

#include "data/attributes/TinChooser.h"
#include "data/attributes/ui/DlgTable.h"
#include "platform/RecordingUserInterface.h"
#include "plots/series/XYSeries.h"
#include "data/series/ui/DlgXYSeries.h"
#include "uikit/ControlHints.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/CurveCell.h"
#include "uikit/sheet/ui/InPlaceList.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// QApplication keeps references to argc and argv, so they must live as long as the application
// object and cannot be locals.
int argc = 1;
char name[] = "zelt-test";
char* argv[] = {name, nullptr};

constexpr const char* GUID_TEXT = "{2F1E8A44-0000-4000-8000-000000000001}";

// The lists a feature dialog gives its combo and value columns.
class FeatureDialog : public CDlgTable {
 public:
  using CDlgTable::CDlgTable;
  // The position in the list is what counts: "spring" is stored as 1 in the "Kind" column, and
  // "<TIN>" is mode 2 of the value cell. Other columns get no options.
  void GetColumnOptions(std::vector<std::string>& options, int column) override {
    const std::string name = GetWorkingTable()->GetColumnName(column);
    if (name == "Kind") options = {"well", "spring"};
    if (name == "Flow\nrate") options = {"<constant>", "<transient>", "<TIN>"};
  }
};

// "ID", "Name", "On" (toggle), "Kind" (combo), "Head" (double), "Layer" (int), the value column
// "Flow\nrate" with its series and TIN companions, and an XY-series button "Curve".
EAttTable featureTable(int rows) {
  // The companions are tied to their value column by name, its own name followed by " TS" or "
  // TIN", so renaming one of the three breaks the link.
  const AttColumnDescription columns[] = {
      {"ID", ATT_INT, ATT_EDIT_NONE, 0},      {"Name", ATT_STRING, ATT_EDIT_NONE, 0},
      {"On", ATT_INT, ATT_EDIT_TOGGLE, 0},    {"Kind", ATT_INT, ATT_EDIT_COMBOBOX, 0},
      {"Head", ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}, {"Layer", ATT_INT, ATT_EDIT_INT, 0},
      {"Flow\nrate", ATT_DOUBLE, ATT_EDIT_DOUBLEXY, 0}, {"Flow\nrate TS", ATT_INT, ATT_EDIT_NONE, 1},
      {"Flow\nrate TIN", ATT_STRING, ATT_EDIT_NONE, 0}, {"Curve", ATT_INT, ATT_EDIT_BUTTON, 1},
  };
  EAttTable t;
  for (const AttColumnDescription& d : columns) t.AddColumn(EAttColumn(d));
  for (int r = 0; r < rows; ++r) {
    // AppendRow starts the two series columns at -1, meaning no series; AppendRows would leave 0
    // there.
    t.AppendRow();
    t.SetIntValue(r, 0, r + 1);
    t.SetStringValue(r, 1, "p" + std::to_string(r + 1));
    t.SetDoubleValue(r, 4, 10.0 + r);
    t.SetIntValue(r, 5, r);
    t.SetDoubleValue(r, 6, 0.5 * r);
  }
  return t;
}

// Positions in the column list of featureTable; both must change together.
enum { C_NAME = 1, C_ON = 2, C_KIND = 3, C_HEAD = 4, C_LAYER = 5, C_FLOW = 6, C_TS = 7, C_TIN = 8, C_CURVE = 9 };

class TableDialogGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A process can have one QApplication at a time, so it is made once and left alive for later
    // suites.
    if (!qApp) new QApplication(argc, argv);
  }
  void SetUp() override { xyDeleteAllSeries(); }
  void TearDown() override {
    xyDeleteAllSeries();
    // The chooser outlives a test, and its lambdas may refer to locals of the test that set it, so
    // it is reset here.
    tnSetTinChooser({});
  }

  // Shows the dialog (which builds and fills it) without running it modally.
  void open(CDlgTable& dialog) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The helpers below act on this grid, so with several dialogs they work on the one opened
    // last.
    grid = dialog.Grid();
  }

  // Only a visible line edit counts as the open editor, since the grid may still own hidden ones.
  QLineEdit* openEditor() {
    for (QLineEdit* edit : grid->findChildren<QLineEdit*>())
      if (edit->isVisible()) return edit;
    return nullptr;
  }

  // F2 opens the editor, the old text is selected so that typing replaces it, and Return commits.
  // A failed assertion leaves this helper but not the calling test.
  void typeInto(int row, int column, const QString& text) {
    grid->SetFocusCell(row, column);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* edit = openEditor();
    ASSERT_NE(edit, nullptr) << "no editor on " << row << ", " << column;
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
  }

  void pressKey(int row, int column, Qt::Key key) {
    grid->SetFocusCell(row, column);
    grid->setFocus();
    QTest::keyClick(grid, key);
    QApplication::processEvents();
  }

  // Picks a mode of a value cell from its list (F5).
  void chooseMode(int row, int column, int mode) {
    // Closed lists wait for deferred deletion; without this, findChild below could return one from
    // an earlier choice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // lists of earlier choices
    pressKey(row, column, Qt::Key_F5);
    auto* list = grid->findChild<CInPlaceList*>();
    ASSERT_NE(list, nullptr);
    list->hidePopup();
    list->setCurrentIndex(mode);
    // Setting the index from code does not emit activated, which Qt keeps for choices by the user,
    // so the signal is sent by hand.
    emit list->activated(mode);
    QApplication::processEvents();
  }

  // Runs the step on the next modal dialog once it is open (the table dialog itself is not modal).
  static void whenModal(std::function<void(QWidget*)> step, int tries = 500) {
    // Call this before the action that opens the dialog: that action does not return until the
    // dialog closes, and the timer fires inside its event loop. It looks again every 10 ms, up to
    // 500 more times, so a dialog that never opens fails after roughly five seconds.
    QTimer::singleShot(10, [step, tries] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog && dialog->isVisible())
        step(dialog);
      else if (tries > 0)
        whenModal(step, tries - 1);
      else
        ADD_FAILURE() << "no modal dialog opened";
    });
  }

  // In the XY-series editor: types the points and ends it with OK.
  static void answerSeriesEditor(std::vector<std::pair<double, double>> points, std::string* titles = nullptr) {
    // The points are captured by value because the step runs after this function has returned. The
    // titles pointer is captured as it is, so its string must still exist then.
    whenModal([points, titles](QWidget* w) {
      auto* editor = dynamic_cast<CDlgXyseries*>(w);
      ASSERT_TRUE(editor);
      CSpreadSheetZELT* sheet = editor->Grid();
      if (titles) *titles = sheet->GetItemText(0, 1) + "|" + sheet->GetItemText(0, 2);
      // Row 0 holds the titles, so the search for an empty row starts at 1. Points already in the
      // editor stay, and new ones go below them.
      int row = 1;
      for (const auto& [x, y] : points) {
        while (!sheet->GetItemText(row, 1).empty()) ++row;
        sheet->SetFocusCell(row, 1);
        sheet->PasteText(std::to_string(x) + "\t" + std::to_string(y));
      }
      static_cast<CDialogZELT*>(editor)->OnOK();
    });
  }

  // The start value remains if the read fails, so a wrong column type or row shows up as -99 in
  // the test; the two readers below do the same with -99.0 and "?".
  int tableInt(const CDlgTable& dialog, int row, int column) {
    int value = -99;
    dialog.GetWorkingTable()->GetIntValue(row, column, value);
    return value;
  }
  double tableDouble(const CDlgTable& dialog, int row, int column) {
    double value = -99.0;
    dialog.GetWorkingTable()->GetDoubleValue(row, column, value);
    return value;
  }
  std::string tableString(const CDlgTable& dialog, int row, int column) {
    std::string value = "?";
    dialog.GetWorkingTable()->GetStringValue(row, column, value);
    return value;
  }

  // Collects the messages shown to the user. Each test has a new fixture object, so counts start
  // at zero.
  RecordingUserInterface ui;
  CSpreadSheetZELT* grid = nullptr;
};

TEST_F(TableDialogGuiTest, GridFollowsTheEditorCodesAndTheCompanionColumns) {
  EAttTable table = featureTable(3);
  table.SetIntValue(0, C_ON, 1);
  table.SetIntValue(1, C_KIND, 1);
  // No series 4 is made in this test: the mode of the cell follows from the stored id alone.
  table.SetIntValue(1, C_TS, 4);  // transient
  table.SetStringValue(2, C_TIN, GUID_TEXT);  // TIN without a series
  FeatureDialog dialog(&table);
  open(dialog);

  EXPECT_EQ(dialog.windowTitle(), "Properties");
  // The header, the All row and three table rows.
  ASSERT_EQ(grid->GetRowCount(), 1 + 1 + 3);
  ASSERT_EQ(grid->GetColumnCount(), table.GetNumColumns());
  EXPECT_EQ(grid->GetItemText(0, C_FLOW), "Flow\nrate");
  EXPECT_EQ(grid->GetItemText(1, 0), "All");
  EXPECT_EQ(grid->GetCell(1, C_HEAD)->GetBackColor(), gridRgb(255, 255, 160));
  EXPECT_TRUE(grid->GetCell(1, C_NAME)->IsDisabled());  // a text column takes no All value
  EXPECT_FALSE(grid->GetCell(1, C_HEAD)->IsDisabled());

  EXPECT_EQ(grid->GetItemText(2, 0), "1");
  EXPECT_EQ(grid->GetItemText(3, C_NAME), "p2");
  EXPECT_EQ(dynamic_cast<CGridCellCheckbox*>(grid->GetCell(2, C_ON))->GetData(), 1);
  EXPECT_EQ(grid->GetItemText(3, C_KIND), "spring");
  EXPECT_EQ(grid->GetItemText(4, C_HEAD), "12.0");
  EXPECT_EQ(grid->GetItemText(4, C_LAYER), "2");
  ASSERT_NE(dynamic_cast<CGridCellButton*>(grid->GetCell(2, C_CURVE)), nullptr);
  EXPECT_EQ(grid->GetItemText(2, C_CURVE), "...");
  auto mode = [&](int row) { return dynamic_cast<CGridCellFltXYCrv*>(grid->GetCell(row, C_FLOW))->GetMode(); };
  EXPECT_EQ(mode(2), CURVE_CONSTANT);
  EXPECT_EQ(grid->GetItemText(2, C_FLOW), "0.0");
  EXPECT_EQ(mode(3), CURVE_TRANSIENT);
  // Table row 2 has no series but a TIN reference, which selects the third option and shows its
  // text instead of the number.
  EXPECT_EQ(mode(4), 2);
  EXPECT_EQ(grid->GetItemText(4, C_FLOW), "<TIN>");
}

TEST_F(TableDialogGuiTest, AnEmptyTableShowsTheHeaderAndTheExtraRows) {
  EAttTable table = featureTable(0);
  CDlgTable dialog(&table);
  dialog.SetNewRow(true);
  dialog.SetTitle("Points");
  open(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Points");
  // The header, the All row and the extra row for new entries, which are there even without table
  // rows.
  EXPECT_EQ(grid->GetRowCount(), 3);
  EXPECT_EQ(grid->GetItemText(1, 0), "All");
  EXPECT_EQ(grid->GetItemText(2, C_HEAD), "");

  CDlgTable none(nullptr);
  open(none);
  // A dialog without a table still opens, with a grid that has no columns.
  EXPECT_EQ(grid->GetColumnCount(), 0);
}

TEST_F(TableDialogGuiTest, AllRowValuesReachOnlyVisibleEnabledRows) {
  EAttTable table = featureTable(4);
  CDlgTable dialog(&table);
  open(dialog);
  grid->setRowHeight(3, 0);  // table row 1 hidden
  // The flag is added to the present state so that the cell's other state bits survive.
  grid->SetItemState(4, C_HEAD, grid->GetItemState(4, C_HEAD) | CELL_DISABLED);  // table row 2

  typeInto(1, C_HEAD, "7.5");
  EXPECT_EQ(tableDouble(dialog, 0, C_HEAD), 7.5);
  EXPECT_EQ(tableDouble(dialog, 1, C_HEAD), 11.0);
  EXPECT_EQ(tableDouble(dialog, 2, C_HEAD), 12.0);
  EXPECT_EQ(tableDouble(dialog, 3, C_HEAD), 7.5);
  EXPECT_EQ(grid->GetItemText(5, C_HEAD), "7.5");
  // Table rows 1 and 2 still hold 11.0 and 12.0, yet the All cell keeps 7.5, because rows it
  // cannot reach do not count against it.
  EXPECT_EQ(grid->GetItemText(1, C_HEAD), "7.5");

  // A text that is no number changes no row and empties the All cell.
  typeInto(1, C_LAYER, "deep");
  EXPECT_EQ(grid->GetItemText(1, C_LAYER), "");
  EXPECT_EQ(tableInt(dialog, 0, C_LAYER), 0);

  // One visible row that differs: the All cell no longer claims a value.
  typeInto(2, C_HEAD, "3");
  EXPECT_EQ(tableDouble(dialog, 0, C_HEAD), 3.0);
  EXPECT_EQ(grid->GetItemText(1, C_HEAD), "");

  // The caller's table is untouched: the dialog edits its own copy.
  double head = 0.0;
  table.GetDoubleValue(0, C_HEAD, head);
  EXPECT_EQ(head, 10.0);
}

TEST_F(TableDialogGuiTest, TogglesAndCombosThroughTheAllRow) {
  EAttTable table = featureTable(3);
  FeatureDialog dialog(&table);
  open(dialog);
  // One key press on the All box must set all three rows, and the All box must then show the
  // common value itself.
  pressKey(1, C_ON, Qt::Key_Space);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(tableInt(dialog, r, C_ON), 1) << r;
  EXPECT_EQ(dynamic_cast<CGridCellCheckbox*>(grid->GetCell(3, C_ON))->GetData(), 1);
  EXPECT_EQ(dynamic_cast<CGridCellCheckbox*>(grid->GetCell(1, C_ON))->GetData(), 1);
  // Grid row 3 is table row 1. Once it differs from the others, the All box goes back to 0.
  pressKey(3, C_ON, Qt::Key_Space);
  EXPECT_EQ(tableInt(dialog, 1, C_ON), 0);
  EXPECT_EQ(dynamic_cast<CGridCellCheckbox*>(grid->GetCell(1, C_ON))->GetData(), 0);

  grid->SetFocusCell(1, C_KIND);
  // The pasted text is matched to the options and stored as its position, 1.
  grid->PasteText("spring");
  for (int r = 0; r < 3; ++r) EXPECT_EQ(tableInt(dialog, r, C_KIND), 1) << r;
  EXPECT_EQ(grid->GetItemText(4, C_KIND), "spring");
}

TEST_F(TableDialogGuiTest, NamesAreCleanedWithTheTreeWarnings) {
  EAttTable table = featureTable(1);
  CDlgTable dialog(&table);
  open(dialog);
  // The forbidden character is dropped and the rest kept, with one message. A name made up of such
  // characters ends up empty and brings a second message.
  typeInto(2, C_NAME, "we|ll");
  EXPECT_EQ(grid->GetItemText(2, C_NAME), "well");
  EXPECT_EQ(tableString(dialog, 0, C_NAME), "well");
  ASSERT_EQ(ui.messages.size(), 1u);
  typeInto(2, C_NAME, "**");
  EXPECT_EQ(grid->GetItemText(2, C_NAME), "");
  EXPECT_EQ(tableString(dialog, 0, C_NAME), "");
  EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(TableDialogGuiTest, ASeriesGivenThroughTheAllRowIsCopiedForEveryRow) {
  EAttTable table = featureTable(3);
  const int old = xyNewSeries(XY_NO_LIST, {0.0}, {1.0}, "Curve");
  table.SetIntValue(1, C_TS, old);
  FeatureDialog dialog(&table);
  open(dialog);
  std::string titles;
  // Queued first, because chooseMode does not return until the series editor has been closed.
  answerSeriesEditor({{0.0, 2.0}, {5.0, 3.0}}, &titles);
  chooseMode(1, C_FLOW, CURVE_TRANSIENT);

  // The line break in the column title becomes a space in the editor's heading.
  EXPECT_EQ(titles, "Time|Flow rate");
  const int ids[] = {tableInt(dialog, 0, C_TS), tableInt(dialog, 1, C_TS), tableInt(dialog, 2, C_TS)};
  // Each row needs its own series; with a shared id, editing one row would change the others too.
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_NE(ids[1], ids[2]);
  EXPECT_NE(ids[0], ids[2]);
  EXPECT_TRUE(xySeriesExists(old)) << "the row's previous series goes at OK";
  for (int id : ids) {
    std::vector<double> y;
    xyGetYValues(id, y);
    EXPECT_EQ(y, (std::vector<double>{2.0, 3.0})) << id;
  }
  EXPECT_EQ(dynamic_cast<CGridCellFltXYCrv*>(grid->GetCell(4, C_FLOW))->GetMode(), CURVE_TRANSIENT);

  // A cancelled editor on one row changes nothing and leaves no series behind.
  const int before = xyCopySeries(ids[0]);
  whenModal([](QWidget* w) { static_cast<CDialogZELT*>(w)->OnCancel(); });
  pressKey(2, C_CURVE, Qt::Key_Space);
  EXPECT_EQ(tableInt(dialog, 0, C_CURVE), -1);
  EXPECT_EQ(xyCopySeries(ids[0]), before + 2);  // the editor's new series was deleted, its id not reused
  dialog.OnOK();
  // OK is the point at which the replaced series is deleted, while those now in the rows stay.
  EXPECT_FALSE(xySeriesExists(old));
  for (int id : ids) EXPECT_TRUE(xySeriesExists(id));
}

TEST_F(TableDialogGuiTest, CancelAfterReplacingASeriesLeavesTheStoredSeriesReadable) {
  EAttTable table = featureTable(2);
  const int stored = xyNewSeries(XY_NO_LIST, {0.0}, {1.0}, "Curve");
  table.SetIntValue(0, C_TS, stored);
  table.SetIntValue(1, C_TS, xyCopySeries(stored));
  FeatureDialog dialog(&table);
  open(dialog);
  answerSeriesEditor({{0.0, 2.0}});
  chooseMode(1, C_FLOW, CURVE_TRANSIENT);
  // The working table already refers to the new series here, but the caller's table still holds
  // the stored id, so Cancel must keep the stored series and delete the new one.
  const int made = tableInt(dialog, 0, C_TS);
  ASSERT_NE(made, stored);
  dialog.OnCancel();
  EXPECT_TRUE(xySeriesExists(stored));
  std::vector<double> y;
  xyGetYValues(stored, y);
  EXPECT_EQ(y, std::vector<double>{1.0});
  EXPECT_FALSE(xySeriesExists(made)) << "made in the dialog";
}

TEST_F(TableDialogGuiTest, SeriesButtonOnOneRowStoresTheEditedIdOrNoneWithoutPoints) {
  EAttTable table = featureTable(2);
  CDlgTable dialog(&table);
  open(dialog);
  answerSeriesEditor({{1.0, 4.0}});
  pressKey(2, C_CURVE, Qt::Key_Space);
  const int id = tableInt(dialog, 0, C_CURVE);
  EXPECT_EQ(xyGetNumPoints(id), 1);

  // Emptied in the editor: the row refers to no series and the series is gone.
  whenModal([](QWidget* w) {
    auto* editor = dynamic_cast<CDlgXyseries*>(w);
    ASSERT_TRUE(editor);
    // Grid row 1 is the first point, since the titles are in row 0; it is the sole point here, so
    // the series ends up empty.
    editor->DeleteRows({1});
    static_cast<CDialogZELT*>(editor)->OnOK();
  });
  pressKey(2, C_CURVE, Qt::Key_Space);
  EXPECT_EQ(tableInt(dialog, 0, C_CURVE), -1);
  dialog.OnOK();
  EXPECT_FALSE(xySeriesExists(id));
}

TEST_F(TableDialogGuiTest, TinReferencesNeedATinAndACancelClearsThem) {
  EAttTable table = featureTable(2);
  table.SetStringValue(0, C_TIN, GUID_TEXT);
  FeatureDialog dialog(&table);
  open(dialog);
  chooseMode(2, C_FLOW, 2);
  // The row holds a TIN reference and is in mode 2 already, so choosing mode 2 again asks nothing.
  // F6 asks for a TIN each time.
  ASSERT_EQ(ui.messages.size(), 0u);
  pressKey(2, C_FLOW, Qt::Key_F6);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Currently, there are no TINs in KVX.");
  EXPECT_EQ(tableString(dialog, 0, C_TIN), GUID_TEXT);

  std::string preselected = "?";
  // An empty optional stands for a cancelled chooser, which clears the row's reference; with no
  // TINs at all, the reference stays as it was.
  std::optional<std::string> answer;
  tnSetTinChooser({[] { return true; }, [&](const std::string& guid) {
                     preselected = guid;
                     return answer;
                   }});
  pressKey(2, C_FLOW, Qt::Key_F6);
  EXPECT_EQ(preselected, GUID_TEXT);
  EXPECT_EQ(tableString(dialog, 0, C_TIN), "");
  answer = "{other}";
  chooseMode(1, C_FLOW, 2);  // the All row: one choice for every row
  // The chooser opens with nothing preselected for the All row, and its one answer goes to both
  // rows.
  EXPECT_EQ(preselected, "");
  EXPECT_EQ(tableString(dialog, 0, C_TIN), "{other}");
  EXPECT_EQ(tableString(dialog, 1, C_TIN), "{other}");
}

TEST_F(TableDialogGuiTest, TheDialogFitsItsGridWithinLimits) {
  EAttTable wide;
  for (int c = 0; c < 30; ++c) wide.AddColumn(EAttColumn({"Column number " + std::to_string(c), ATT_DOUBLE, ATT_EDIT_DOUBLE, 0}));
  wide.AppendRows(60);
  CDlgTable big(&wide);
  open(big);
  // Thirty columns and sixty rows would need more room than this, so both sides stop at the upper
  // limit of 600.
  EXPECT_EQ(big.width(), 600);
  EXPECT_EQ(big.height(), 600);
  // The grid and the buttons followed the size.
  EXPECT_GT(big.Grid()->width(), 500);
  // QRect::right() is left + width - 1, so a button ending 7 pixels before the edge of a 600 wide
  // dialog gives 592.
  EXPECT_EQ(kitDialogItem(&big, IDC_KIT_CANCEL)->geometry().right(), 600 - 7 - 1);

  EAttTable narrow;
  narrow.AddColumn(EAttColumn({"ID", ATT_INT, ATT_EDIT_NONE, 0}));
  CDlgTable small(&narrow);
  open(small);
  // A single column and no rows would need less, so the lower limits of 200 by 300 apply.
  EXPECT_EQ(small.width(), 200);
  EXPECT_EQ(small.height(), 300);
}

}  // namespace

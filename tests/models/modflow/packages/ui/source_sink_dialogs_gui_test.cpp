// The list-package dialogs on screen: the no-data refusal, the columns of each kind, the period
// controls and "Use previous", display modes, OK and Cancel, and the stream dialog's locks.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>

#include "PackageFixture.h"
#include "geom/grid/ModelDisplayOptions.h"
#include "models/modflow/packages/ui/CDlgMFStreams.h"
#include "models/modflow/packages/ui/SourceSinkDialogs.h"
#include "models/modflow/packages/ui/SourceSinkLaunchers.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// Drives the source/sink dialogs and the stream dialog through their own widgets and compares what
// the sheets show with what the simulation stores. A test first builds a simulation with
// transient(), then adds boundary cells or a stream, because a package without cells opens no
// dialog. Dialogs are either constructed directly and closed through OnCancel() or a button, or
// started by a launcher, in which case whenModal() must be given its callback before the launch.
// Results are read back from the stored cells and flows, the message list and the dirty flags.
class SourceSinkDialogsTest : public PackageFixture {
 protected:
  // Qt widgets need an application object, so it has to exist before a test constructs a dialog.
  static void SetUpTestSuite() { ensureApplication(); }

  // Matches the whole button text and stops at the first hit. A missing button is recorded as a
  // failure, but the caller carries on.
  static void click(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == text) return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
  }
  // Row 0 of a sheet holds its headers, so data rows count from 1 and a sheet without data still
  // has one row.
  static std::vector<std::string> headers(const CSpreadSheetZELT* sheet) {
    std::vector<std::string> out;
    for (int c = 0; c < sheet->GetColumnCount(); ++c) out.push_back(sheet->GetItemText(0, c));
    return out;
  }
  static bool editable(const CSpreadSheetZELT* sheet, int row, int column) {
    return isEditableCell(*sheet->GetCell(row, column));
  }
  // Types the text into the cell's in-place editor and commits it with Return.
  static void typeInto(CSpreadSheetZELT* sheet, int row, int column, const QString& text) {
    // The focus cell is set before the keyboard focus, so that F2 opens the editor on the intended
    // cell.
    sheet->SetFocusCell(row, column);
    sheet->setFocus();
    QTest::keyClick(sheet, Qt::Key_F2);
    QLineEdit* edit = nullptr;
    // The sheet can have more than one line edit among its children; the visible one is taken as
    // the open editor.
    for (QLineEdit* e : sheet->findChildren<QLineEdit*>())
      if (e->isVisible()) edit = e;
    // A locked cell opens no editor and ends here. The assertion leaves this helper, not the
    // calling test, which goes on with the cell unchanged.
    ASSERT_NE(edit, nullptr) << "no editor on " << row << ", " << column;
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    // Lets queued events run, so the caller reads the sheet after the edit has been taken or
    // refused.
    QApplication::processEvents();
  }
  // Replaces the text in one step. setText() emits textChanged but not editingFinished, so the
  // tests rely on the dialog switching period as soon as the text changes. The stream dialog is
  // driven through the same control id.
  static void typePeriod(QWidget* dialog, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(kitDialogItem(dialog, CDlgMFSourceSink::IDC_PERIOD));
    ASSERT_TRUE(edit);
    edit->setText(text);
  }
  static QWidget* item(QWidget* dialog, int id) { return kitDialogItem(dialog, id); }
};

TEST_F(SourceSinkDialogsTest, APackageWithoutCellsShowsTheNoDataMessageAndNoDialog) {
  transient(3, 2, 2, 2);
  // Cleared first, so that the check below shows that the refused launch did not set it.
  gdModflowDisp.rivers.SetDirty(0);
  EXPECT_FALSE(mfEditRivers());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "No data exists for this boundary condition. Unable to open dialog.");
  EXPECT_FALSE(gdModflowDisp.rivers.IsDirty());
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 0);

  ui.messages.clear();
  // The grid has 3 x 2 x 2 = 12 cells, so id 500 lies outside it while id 1 is valid: one bad cell
  // is enough to refuse the package.
  addCells(0, {1, 500});
  mfEditSourceSinkPackage(0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The package holds cells outside the grid.");
  EXPECT_EQ(testProjectModifiedFlags(PM_DATA), 0);
}

TEST_F(SourceSinkDialogsTest, EachKindNamesItsWindowAndColumnsAndOnlyWellsShowNames) {
  transient(3, 2, 2, 1);
  for (int type : {0, 1, 2, 3, 5}) addCells(type, {1, 2});
  struct Case {
    // A factory rather than a dialog, so that each one is built inside the loop and destroyed
    // before the next.
    std::function<CDlgMFSourceSink*()> make;
    const char* title;
    std::vector<std::string> values;
  } cases[] = {
      {[] { return new CDlgMFRivers; }, "MODFLOW River Package", {"Stage (ft)", "conductance (ft^2/d)", "elevation (ft)"}},
      {[] { return new CDlgMFDrains; }, "MODFLOW Drain Package", {"Conductance (ft^2/d)", "Elevation (ft)"}},
      {[] { return new CDlgMFGenHead; }, "MODFLOW General Head Package", {"Head (ft)", "Conductance (ft^2/d)"}},
      {[] { return new CDlgMFWells; }, "MODFLOW Well Package", {"flow (ft^3/d)"}},
      {[] { return new CDlgMFSpecHead; }, "MODFLOW Time Var. Head Package", {"Start Head (ft)", "End Head (ft)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    std::unique_ptr<CDlgMFSourceSink> dialog(c.make());
    dialog->show();
    EXPECT_EQ(dialog->windowTitle().toStdString(), c.title);
    // Six leading columns come before the values, so the first value of every kind is column 6.
    // The name column is present for all kinds; for those other than wells it has an empty header
    // and is hidden.
    std::vector<std::string> expected = {"", "cell ID", "i", "j", "k", dialog->Edit().Type() == 3 ? "Name" : ""};
    expected.insert(expected.end(), c.values.begin(), c.values.end());
    EXPECT_EQ(headers(dialog->Sheet()), expected);
    EXPECT_EQ(dialog->Sheet()->isColumnHidden(CDlgMFSourceSink::COLUMN_NAME), dialog->Edit().Type() != 3);
    dialog->OnCancel();
  }
}

TEST_F(SourceSinkDialogsTest, UsePreviousIsOffInPeriodOneAndShowsTheEffectivePeriodReadOnly) {
  transient(3, 2, 2, 3);
  addCells(0, {1, 2});
  // Period indexes count from 0 here: 1 and 2 are the dialog's periods 2 and 3. Both reuse the one
  // before, so period 3 resolves through period 2 to the values of period 1.
  mfModelData()->SetBcUseLast(1, 0, true);
  mfModelData()->SetBcUseLast(2, 0, true);
  CDlgMFRivers dialog;
  dialog.show();
  QWidget* usePrevious = item(&dialog, CDlgMFSourceSink::IDC_USE_PREVIOUS);
  EXPECT_FALSE(usePrevious->isEnabled());
  EXPECT_TRUE(editable(dialog.Sheet(), 1, 6));
  typePeriod(&dialog, "3");
  EXPECT_EQ(dialog.Edit().CurrentPeriod(), 3);
  EXPECT_TRUE(usePrevious->isEnabled());
  EXPECT_TRUE(static_cast<QCheckBox*>(usePrevious)->isChecked());
  EXPECT_EQ(dialog.Sheet()->GetItemText(2, 6), "10.0");
  EXPECT_FALSE(editable(dialog.Sheet(), 2, 6));
  EXPECT_FALSE(editable(dialog.Sheet(), 2, CDlgMFSourceSink::COLUMN_ID));
  // Clearing it leaves the shown values editable as period 3's.
  static_cast<QCheckBox*>(usePrevious)->click();
  EXPECT_TRUE(editable(dialog.Sheet(), 2, 6));
  // Numbers outside the range are clamped: with three periods, 0 gives 1 and 9 gives 3.
  typePeriod(&dialog, "0");
  EXPECT_EQ(dialog.Edit().CurrentPeriod(), 1);
  typePeriod(&dialog, "9");
  EXPECT_EQ(dialog.Edit().CurrentPeriod(), 3);
  dialog.OnCancel();

  // The three periods still exist, but a steady simulation offers just the first, so a typed 2
  // falls back to 1.
  mfSimulation()->steadyState = 1;
  CDlgMFRivers steady;
  steady.show();
  typePeriod(&steady, "2");
  EXPECT_EQ(steady.Edit().CurrentPeriod(), 1);
  steady.OnCancel();
}

TEST_F(SourceSinkDialogsTest, CellEditsDisplayModesAndDeleteAll) {
  transient(3, 2, 2, 1);
  addCells(0, {1});
  {
    CDlgMFRivers dialog;
    dialog.show();
    CSpreadSheetZELT* sheet = dialog.Sheet();
    EXPECT_FALSE(sheet->isColumnHidden(CDlgMFSourceSink::COLUMN_ID));
    EXPECT_TRUE(sheet->isColumnHidden(CDlgMFSourceSink::COLUMN_K));
    static_cast<QAbstractButton*>(item(&dialog, CDlgMFSourceSink::IDC_SHOW_IJK))->click();
    EXPECT_TRUE(sheet->isColumnHidden(CDlgMFSourceSink::COLUMN_ID));
    EXPECT_FALSE(sheet->isColumnHidden(CDlgMFSourceSink::COLUMN_K));
    typeInto(sheet, 1, CDlgMFSourceSink::COLUMN_I, "3");  // past the two rows
    EXPECT_EQ(sheet->GetItemText(1, CDlgMFSourceSink::COLUMN_I), "1");
    // The id follows from i, j and k, so a new layer changes it although its column is hidden in
    // this mode.
    typeInto(sheet, 1, CDlgMFSourceSink::COLUMN_K, "2");
    EXPECT_EQ(sheet->GetItemText(1, CDlgMFSourceSink::COLUMN_ID), std::to_string(id(1, 1, 2)));
    // Ids start at 1, so 0 is refused and the cell keeps the id it got from the layer edit.
    typeInto(sheet, 1, CDlgMFSourceSink::COLUMN_ID, "0");
    EXPECT_EQ(sheet->GetItemText(1, CDlgMFSourceSink::COLUMN_ID), std::to_string(id(1, 1, 2)));
    click(&dialog, "Delete All");
    // The header row is what remains.
    EXPECT_EQ(sheet->GetRowCount(), 1);
    EXPECT_FALSE(item(&dialog, CDlgMFSourceSink::IDC_DELETE_ALL)->isEnabled());
    EXPECT_FALSE(item(&dialog, CDlgMFSourceSink::IDC_PERIOD)->isEnabled());
    click(&dialog, "Cancel");
  }
  // Neither the layer edit nor Delete All reached the store, since the dialog was cancelled.
  EXPECT_EQ(storedIds(0), (std::vector<int>{1}));
  CDlgMFRivers dialog;
  dialog.show();
  click(&dialog, "Delete All");
  click(&dialog, "OK");
  EXPECT_EQ(mfModelData()->GetNumBcs(0), 0);
}

TEST_F(SourceSinkDialogsTest, StreamsLockStageAndFlowsWhileTheStageIsCalculated) {
  transient(3, 2, 2, 2);
  // The first list gives the segment of each cell: rows 1 to 3 are segment 1, rows 4 and 5 segment
  // 2, row 6 segment 3. The second gives the tributaries by segment: none for 1, segments 1 and 3
  // for 2, segment 2 for 3.
  addStream({1, 1, 1, 2, 2, 3}, {{}, {1, 3}, {2}});
  ASSERT_TRUE(mfPackages().stream);
  // Starts with the stage entered by hand, so the click on the check box further down turns the
  // calculation on.
  mfPackages().stream->computeStage = false;
  whenModal([&](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgMFStreams*>(w);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "MODFLOW Streams Package");
    CSpreadSheetZELT* sheet = dialog->Sheet();
    CSpreadSheetZELT* segments = dialog->SegmentSheet();
    EXPECT_EQ(sheet->GetItemText(0, CDlgMFStreams::COLUMN_SEGMENT), "Seg");
    // Reaches are numbered within their segment: row 6 is the first of segment 3, row 3 the third
    // of segment 1.
    EXPECT_EQ(sheet->GetItemText(6, CDlgMFStreams::COLUMN_REACH), "1");
    EXPECT_EQ(sheet->GetItemText(3, CDlgMFStreams::COLUMN_REACH), "3");
    EXPECT_EQ(headers(segments), (std::vector<std::string>{"Seg", "Flow (ft^3/d)", "Trib1", "Trib2", "Upseg"}));
    EXPECT_EQ(segments->GetItemText(1, 2), "");
    // Row 2, column 3 is the second tributary of segment 2.
    EXPECT_EQ(segments->GetItemText(2, 3), "3");
    EXPECT_TRUE(editable(sheet, 1, CDlgMFStreams::COLUMN_STAGE));
    EXPECT_FALSE(editable(sheet, 1, CDlgMFStreams::COLUMN_REACH));
    EXPECT_TRUE(editable(segments, 1, 1));
    static_cast<QAbstractButton*>(item(dialog, CDlgMFStreams::IDC_CALCULATE_STAGE))->click();
    // The locks must survive a change of period, which shows other values in the same sheets.
    for (const char* period : {"1", "2"}) {
      typePeriod(dialog, period);
      EXPECT_FALSE(editable(sheet, 1, CDlgMFStreams::COLUMN_STAGE)) << period;
      EXPECT_FALSE(editable(segments, 1, 1)) << period;
      EXPECT_TRUE(editable(sheet, 1, CDlgMFStreams::COLUMN_STAGE + 1)) << period;
    }
    click(dialog, "Cancel");
  });
  // The launcher runs the callback above and returns false for Cancel. The next dialog depends on
  // the calculation still being off, as its flow column would otherwise be locked.
  EXPECT_FALSE(mfEditStreams());
  EXPECT_FALSE(mfPackages().stream->computeStage);

  // A flow typed in period 2 reaches only period 2 of that segment; a text that is no number
  // leaves the stored flow.
  whenModal([&](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgMFStreams*>(w);
    ASSERT_TRUE(dialog);
    typePeriod(dialog, "2");
    typeInto(dialog->SegmentSheet(), 2, 1, "42");
    // Taken from the sheet itself, so the comparison does not depend on how the number is
    // formatted.
    const std::string stored = dialog->SegmentSheet()->GetItemText(1, 1);
    typeInto(dialog->SegmentSheet(), 1, 1, "abc");
    EXPECT_EQ(dialog->SegmentSheet()->GetItemText(1, 1), stored);
    click(dialog, "OK");
  });
  gdModflowDisp.streams.SetDirty(0);
  EXPECT_TRUE(mfEditStreams());
  EXPECT_TRUE(gdModflowDisp.streams.IsDirty());
  // One list per segment, one flow per period. Segment 2 keeps 10 in period 1 and has 42 in period
  // 2; segment 1 still has 1 in period 2, where "abc" was refused.
  EXPECT_EQ(storedFlows(), (std::vector<std::vector<double>>{{0, 1}, {10, 42}, {20, 21}}));

  mfDeleteStream();
  EXPECT_FALSE(mfEditStreams());
}

TEST_F(SourceSinkDialogsTest, DeleteAllEmptiesTheSegmentSheetAndOkLeavesNoStreamCells) {
  transient(3, 2, 2, 2);
  addStream({1, 1, 2}, {{}, {1}});
  whenModal([&](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgMFStreams*>(w);
    ASSERT_TRUE(dialog);
    // The header and two segments.
    ASSERT_EQ(dialog->SegmentSheet()->GetRowCount(), 3);
    click(dialog, "Delete All");
    EXPECT_EQ(dialog->Sheet()->GetRowCount(), 1);
    EXPECT_EQ(dialog->SegmentSheet()->GetRowCount(), 1);
    click(dialog, "OK");
  });
  EXPECT_TRUE(mfEditStreams());
  EXPECT_EQ(mfModelData()->GetNumBcs(4), 0);
  EXPECT_FALSE(mfEditStreams()) << "without cells the dialog is no longer offered";
}

// The stream dialog grows to the right: its segment sheet, top right, takes all of the extra width.
TEST_F(SourceSinkDialogsTest, WideningTheStreamDialogWidensItsSegmentSheetAsMuch) {
  transient(3, 2, 2, 1);
  addStream({1, 1, 2}, {{}, {1}});
  CDlgMFStreams dialog;
  dialog.show();
  // Lets the first layout finish, so that the width taken next is the settled one.
  QApplication::processEvents();
  const QWidget* segments = dialog.SegmentSheet();
  const int before = segments->width();
  constexpr int kWider = 200;
  dialog.resize(dialog.width() + kWider, dialog.height());
  // The new size may reach the layout some events later, so the loop waits for the width to
  // change. The limit of five seconds turns a sheet that does not grow into a failed comparison
  // instead of a hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (segments->width() == before && std::chrono::steady_clock::now() < deadline) QApplication::processEvents();
  EXPECT_EQ(segments->width() - before, kWider);
  dialog.OnCancel();
}

}  // namespace

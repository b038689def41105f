/*
 * Drives the value editor, the activity editor and the information dialog with key presses and
 * clicks, then checks which data set the project holds afterwards. A test hands a callback to
 * whenModal before it makes the blocking call, because that callback works the open dialog and
 * closes it so that the call can return. An accepted edit yields a new data set in the old one's
 * place, while a cancelled one returns nullptr and leaves the old one standing. In the value sheet
 * the headers fill row 0, so value index i is in row i + 1.
 */
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "DialogFixture.h"
#include "DataSetEditingFixture.h"
#include "core/project/ProjectState.h"
#include "data/tools/items/DataSetItemCommands.h"
#include "data/tools/ui/DataSetEditors.h"
#include "data/tools/ui/DlgFnDataSetInfo.h"
#include "data/tools/ui/DlgFnEditDataSet.h"
#include "data/tools/ui/DlgFnInactiveFlags.h"
#include "support/ModifiedFlagsFrame.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"

namespace {
class DataSetEditorsGuiTest : public DialogFixture<DataSetEditingFixture> {
 protected:
  void SetUp() override {
    DataSetEditingFixture::SetUp();
    fnInstallDataSetEditors();
  }
  // Matches the whole label, so "Edit Values..." needs its dots. It returns at the first match and
  // does not touch the dialog again, since the click may have closed it. A missing button is
  // reported without ending the test.
  static void click(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == text) return button->click();
    ADD_FAILURE() << "no button " << text.toStdString();
  }
  // Looks through header row 0 and gives -1 for a header that is not shown; tests also use that
  // result to prove that a column is absent.
  static int columnOf(const CSpreadSheetZELT* sheet, const std::string& header) {
    for (int c = 0; c < sheet->GetColumnCount(); ++c)
      if (sheet->GetItemText(0, c) == header) return c;
    return -1;
  }
  // Visibility decides, because a line edit can exist below the sheet without being in use. A
  // nullptr means that no cell is being edited, which the read-only test relies on.
  static QLineEdit* openEditor(CSpreadSheetZELT* sheet) {
    for (QLineEdit* edit : sheet->findChildren<QLineEdit*>())
      if (edit->isVisible()) return edit;
    return nullptr;
  }
  // Types the text into the cell's in-place editor and commits it with Return.
  static void typeInto(CSpreadSheetZELT* sheet, int row, int column, const QString& text) {
    sheet->SetFocusCell(row, column);
    sheet->setFocus();
    QTest::keyClick(sheet, Qt::Key_F2);
    QLineEdit* edit = openEditor(sheet);
    // A fatal assertion leaves only this helper. The calling callback goes on, so it can still
    // press the button that closes the dialog.
    ASSERT_NE(edit, nullptr) << "no editor on " << row << ", " << column;
    // With the old text selected, the typed characters replace it instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    // Lets work queued by the commit run before the caller reads the cell again.
    QApplication::processEvents();
  }
};

TEST_F(DataSetEditorsGuiTest, TypedValuesAreWrittenOnOkAndNothingOnCancel) {
  functionrec* d = scalar("head", root, {{1, 2, 3}});
  int labelDiscards = 0;
  std::vector<int> relabelled;
  // Starts from the installed services and replaces two callbacks only, so editValues still opens
  // the real dialog while the counters record the side effects.
  DataSetItemServices services = fnGetDataSetItemServices();
  services.discardContourLabels = [&] { ++labelDiscards; };
  services.relabelEditedValues = [&](int moduleKind) { relabelled.push_back(moduleKind); };
  fnSetDataSetItemServices(services);
  whenModal([&](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgFnEditDataSet*>(w);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Edit Data Set Values");
    EXPECT_FALSE(dialog->DisplayChoice()->isVisible());
    const int f = columnOf(dialog->Sheet(), "f");
    // Rules out both -1 for a missing header and column 0, which the read-only test below also
    // leaves out of its cell loop.
    ASSERT_GT(f, 0);
    // Row 2 holds value index 1, so 2 becomes 7.5. The bad entry in row 3 concerns index 2, which
    // must still be 3 in the result.
    typeInto(dialog->Sheet(), 2, f, "7.5");
    typeInto(dialog->Sheet(), 3, f, "oops");
    EXPECT_EQ(dialog->Sheet()->GetItemText(2, f), "7.5");
    EXPECT_EQ(dialog->Sheet()->GetItemText(3, f), "");  // not a number: emptied, the value stays
    click(dialog, "OK");
  });
  functionrec* edited = fnGetDataSetItemServices().editValues(*d, 1000, 3, 3, true);
  ASSERT_NE(edited, nullptr);
  EXPECT_EQ(valuesOf(edited, 0), (std::vector<float>{1, 7.5f, 3}));
  // The step's maximum has to be worked out anew: it was 3 and is 7.5 for the values 1, 7.5 and 3.
  EXPECT_EQ(edited->GetTimestepMax(0), 7.5);
  EXPECT_EQ(grid.scalars.head(), edited);
  EXPECT_EQ(labelDiscards, 1) << "labels placed on the old values go";
  EXPECT_EQ(relabelled, std::vector<int>{node(edited)->GetModuleKind()}) << "the object's value labels follow";

  whenModal([&](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgFnEditDataSet*>(w);
    ASSERT_TRUE(dialog);
    typeInto(dialog->Sheet(), 1, columnOf(dialog->Sheet(), "f"), "99");
    click(dialog, "Cancel");
  });
  // The typed 99 is dropped with the dialog. The counters below stay at one call, so a cancelled
  // edit must not reach the label callbacks either.
  EXPECT_EQ(fnGetDataSetItemServices().editValues(*edited, 1000, 3, 3, true), nullptr);
  EXPECT_EQ(node(edited)->GetDataSet(), edited);
  EXPECT_EQ(valuesOf(edited, 0), (std::vector<float>{1, 7.5f, 3}));
  EXPECT_EQ(labelDiscards, 1);
  EXPECT_EQ(relabelled.size(), 1u);
}

TEST_F(DataSetEditorsGuiTest, ViewValuesFromTheExplorerShowsEveryCellReadOnly) {
  functionrec* d = scalar("head", root, {{1, 2, 3}});
  const std::string file = d->GetFilePath();
  // The command takes no data set as an argument, so the tree selection tells it what to show.
  ptTree().Select(node(d));
  whenModal([&](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgFnEditDataSet*>(w);
    ASSERT_TRUE(dialog);
    CSpreadSheetZELT* sheet = dialog->Sheet();
    EXPECT_EQ(sheet->GetRowCount(), 4);
    // Starts at 1 in both directions to pass over the header row and the leading column. The four
    // rows are one header and three values.
    for (int r = 1; r < sheet->GetRowCount(); ++r)
      for (int c = 1; c < sheet->GetColumnCount(); ++c) EXPECT_FALSE(isEditableCell(*sheet->GetCell(r, c)));
    sheet->SetFocusCell(1, columnOf(sheet, "f"));
    // The same key opens an editor in typeInto, so finding none here shows that the keyboard
    // cannot get round the read-only cells.
    QTest::keyClick(sheet, Qt::Key_F2);
    EXPECT_EQ(openEditor(sheet), nullptr);
    click(dialog, "OK");
  });
  EXPECT_TRUE(fnRunDataSetItemCommand(CMD_DATASET_VIEW_VALUES));
  // Even after OK the node keeps the same object and file path: viewing must not go through the
  // replacement that editing does.
  EXPECT_EQ(node(d)->GetDataSet(), d);
  EXPECT_EQ(d->GetFilePath(), file);
  EXPECT_EQ(valuesOf(d, 0), (std::vector<float>{1, 2, 3}));
}

TEST_F(DataSetEditorsGuiTest, GridWithNodeValuesOffersTheActivityDisplayAndKeepsTypedValues) {
  // One by one cell in the plane has 2 x 2 = 4 nodes but a single cell. With values at the nodes,
  // four values face one flag, so the two cannot share rows.
  grid.shape = {.numPoints = 4, .numCells = 1, .isGrid = true, .cellCentred = false, .ni = 1, .nj = 1, .nk = 0};
  EDataSetList::ScalarSteps s;
  s.name = "top";
  s.nc = 1;
  s.values = {{1, 2, 3, 4}};
  s.flags = {{1}};
  s.times = {0};
  s.minima = {1};
  s.maxima = {4};
  functionrec* d = fnNewFunctionToScalarList(&grid.scalars, MK_GRID3D, s, root, pool.Make(false), nullptr);
  ASSERT_NE(d, nullptr);
  whenModal([&](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgFnEditDataSet*>(w);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->DisplayChoice()->isVisible());
    EXPECT_TRUE(dialog->ValuesChoice()->isChecked());
    CSpreadSheetZELT* sheet = dialog->Sheet();
    EXPECT_EQ(columnOf(sheet, "Active"), -1);  // the cell flags do not stand beside node values
    typeInto(sheet, 4, columnOf(sheet, "f"), "40");
    // Switching the display rebuilds the rows and columns. The 40 typed before must outlast the
    // trip to the flags and back, although no OK has stored it yet.
    dialog->ActivityChoice()->click();
    EXPECT_EQ(sheet->GetRowCount(), 2);  // one row per cell
    EXPECT_EQ(columnOf(sheet, "f"), -1);
    EXPECT_EQ(sheet->GetItemText(1, columnOf(sheet, "Active")), "1");
    dialog->ValuesChoice()->click();
    EXPECT_EQ(sheet->GetItemText(4, columnOf(sheet, "f")), "40.0");
    click(dialog, "OK");
  });
  functionrec* edited = fnGetDataSetItemServices().editValues(*d, 1000, 4, 1, true);
  ASSERT_NE(edited, nullptr);
  EXPECT_EQ(valuesOf(edited, 0), (std::vector<float>{1, 2, 3, 40}));
}

TEST_F(DataSetEditorsGuiTest, ActivityEditorListsInactiveValuesAndRebuildsTheFlags) {
  // Only -1 is flagged inactive, at index 0 of the first step, so the list opens with one entry
  // below its header. Two steps make the choice between the current and all steps available.
  functionrec* d = flagged("conc", {{-1, 2, 5}, {5, 5, 5}}, {{0, 1, 1}, {1, 1, 1}});
  whenModal([&](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgFnInactiveFlags*>(w);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Active/Inactive Flags");
    CSpreadSheetZELT* sheet = dialog->Sheet();
    EXPECT_TRUE(dialog->AllStepsChoice()->isEnabled());
    EXPECT_EQ(sheet->GetItemText(0, 1), "Value");
    ASSERT_EQ(sheet->GetRowCount(), 2);
    EXPECT_EQ(sheet->GetItemText(1, 1), "-1.0");
    // The new entry goes in above the existing one with 0.0, which moves -1 down to row 2.
    dialog->InsertRow()->trigger();
    ASSERT_EQ(sheet->GetRowCount(), 3);
    EXPECT_EQ(sheet->GetItemText(1, 1), "0.0");
    typeInto(sheet, 1, 1, "2");
    typeInto(sheet, 2, 1, "x");  // not a number: the entry stays
    EXPECT_EQ(sheet->GetItemText(2, 1), "-1.0");
    EXPECT_EQ(dialog->Lists().Shown(), (std::vector<float>{2, -1}));
    click(dialog, "OK");
  });
  functionrec* edited = fnGetDataSetItemServices().editActivity(*d, 3, 3);
  ASSERT_NE(edited, nullptr);
  // The sheet showed 2 before -1, yet the stored list reads -1, 2: compare it in this order, not
  // in the order of entry.
  EXPECT_EQ(fnInactiveValues().values, (std::vector<double>{-1, 2}));
  EXPECT_TRUE(fnInactiveValues().use);
  std::vector<unsigned char> flags;
  valuesOf(edited, 0, &flags);
  // Flags are rebuilt from the values: -1 and 2 are listed and become 0, 5 stays 1. The minimum
  // counts active values only, hence 5 and not -1.
  EXPECT_EQ(flags, (std::vector<unsigned char>{0, 0, 1}));
  EXPECT_EQ(edited->GetTimestepMin(0), 5);

  // With one step there is nothing to choose between, so both step choices are off, and without
  // inactive values only the header row remains.
  functionrec* single = scalar("single", root, {{1, 2, 3}});
  whenModal([&](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgFnInactiveFlags*>(w);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->CurrentStepChoice()->isEnabled());
    EXPECT_FALSE(dialog->AllStepsChoice()->isEnabled());
    EXPECT_EQ(dialog->Sheet()->GetRowCount(), 1);
    click(dialog, "Cancel");
  });
  EXPECT_EQ(fnGetDataSetItemServices().editActivity(*single, 3, 3), nullptr);
  EXPECT_EQ(node(single)->GetDataSet(), single);
}

TEST_F(DataSetEditorsGuiTest, TheInformationDialogGoesOnWithTheEditedDataset) {
  functionrec* d = scalar("head", root, {{1, 2, 3}});
  ModifiedFlagsFrame frame;
  CDlgFnDataSetInfo info(d, 1000, 3, 3);
  whenModal([&](QWidget*) {
    // The inner callback must be waiting before the click below, because that click does not
    // return until the editor has closed.
    whenModal([&](QWidget* w) {
      auto* editor = dynamic_cast<CDlgFnEditDataSet*>(w);
      ASSERT_TRUE(editor);
      typeInto(editor->Sheet(), 3, columnOf(editor->Sheet(), "f"), "42");
      click(editor, "OK");
    });
    click(&info, "Edit Values...");
    EXPECT_NE(info.GetDataSet(), d);
    EXPECT_EQ(info.Properties()->item(5, 1)->text(), "42.0");  // the maximum of the edited dataset
    // Closes with 2, not with the 1 that OK gives. The edit still holds, since the editor's own OK
    // has already put the new data set in the list.
    info.EndDialog(2);
  });
  info.DoModal();
  // Edited values are project data: the bit of data changes, not the one of the MODFLOW simulation.
  EXPECT_EQ(frame.modified, static_cast<unsigned>(PM_DATA));
  // Reads the list head rather than d, whose place the edited data set has taken.
  ASSERT_NE(grid.scalars.head(), nullptr);
  EXPECT_EQ(valuesOf(grid.scalars.head(), 0), (std::vector<float>{1, 2, 42}));
}

}  // namespace

// The XY Series Editor and the curve button in a running window: list-mode edits undone by Cancel,
// the table read in row order, the growing table, fixed x values, import and export through the
// file dialogs, and the button's picture of the curve the editor made.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/series/ui/ButtonXYSeries.h"
#include "data/series/ui/DlgXYSeries.h"
#include "plots/series/TimeSeriesDatabase.h"
#include "plots/series/XYSeries.h"
#include "plots/widget/EPlot.h"
#include "plots/widget/ui/PlotServices.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "wingui/dialogs/FileNames.h"

namespace {

namespace fs = std::filesystem;

// Answers the file dialogs with one file of the test's folder and notes what was proposed.
struct FileAnswer : FileNameAsker {
  // Returning true stands for a user who accepted the dialog, so no real file window opens. The
  // request is kept for the test to look at after the import or export.
  bool askFileNames(const FileNameRequest& request, std::string& folder, std::vector<std::string>& names) override {
    asked = request;
    // The parameter hides the member of the same name, so this-> is needed to hand out the test's
    // folder.
    folder = this->folder;
    names = {name};
    return true;
  }
  FileNameRequest asked;
  std::string folder, name;
};

// Everything Cancel must bring back: ids, lists, names, flags, file ids and points, in order.
std::string storeText() {
  // The last id given out is part of the text, so a store with the same curves but an advanced id
  // counter compares as different. Point values are written with six decimals, and smaller
  // differences do not show.
  std::string text = std::to_string(xyGlobalDatabase().LastId()) + ";";
  for (const auto& c : xyGlobalDatabase().Curves()) {
    text += std::to_string(c->id) + c->listName + "/" + c->name + "/" + std::to_string(c->flags) + "/" +
            std::to_string(c->fileId) + (c->isDateTime ? "d" : "n");
    for (int i = 0; i < c->NumPoints(); ++i) text += " " + std::to_string(c->xValues[i]) + "," + std::to_string(c->yValues[i]);
    text += ";";
  }
  return text;
}

// Draws the widget off screen and counts the pixels that are exactly pure red. Pixels blended with
// another colour are not counted, so the result tells whether red was drawn, not how much of the
// curve is visible.
int redPixels(QWidget& widget) {
  const QImage image = widget.grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == QColor(255, 0, 0);
  return count;
}

// The application and the plot services are set up once for the suite, while the curve store, the
// folder and the file answers are fresh for each test. The store is global, so it is emptied on
// both sides of a test.
class XYEditorGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ensureApplication();
    plInstallPlotServices(true);
  }
  static void TearDownTestSuite() { plInstallPlotServices(false); }
  void SetUp() override {
    xyDeleteAllSeries();
    // The process id in the name keeps test processes running side by side out of each other's
    // files.
    folder = fs::temp_directory_path() / ("zelt-xys-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    answer.folder = folder.string();
    setFileNameAsker(&answer);
  }
  void TearDown() override {
    // The asker is a pointer to a member of this fixture, so it is taken back before the fixture
    // is destroyed.
    setFileNameAsker(nullptr);
    xyDeleteAllSeries();
    fs::remove_all(folder);
  }
  // The window must really be shown before cells are pasted or checked. A failed ASSERT leaves
  // only this helper, not the test that called it.
  void open(CDlgXyseries& dialog) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }
  // Pastes from the x column on, as column 0 holds the row numbers. Tabs part the columns and line
  // breaks the rows, so "1\t10\n2\t20" at row 1 fills two points.
  static void paste(CDlgXyseries& dialog, int row, const std::string& text) {
    dialog.Grid()->SetFocusCell(row, 1);
    dialog.Grid()->PasteText(text);
  }
  fs::path folder;
  FileAnswer answer;
  RecordingUserInterface ui;
};

TEST_F(XYEditorGuiTest, CancelAfterNewDeleteAndRenameLeavesTheStoreAsItWas) {
  const int a = xyNewSeries("K", {0, 1}, {1, 2}, "alpha");
  xyNewSeries("K", {5}, {6}, "beta");
  xyNewSeries(XY_NO_LIST, {7}, {8}, "other");
  // The file id and the flag are set away from their defaults so that storeText() would show it if
  // Cancel lost them.
  xySetFileId(a, 4);
  xySetSeriesFlags(a, XY_WRITE_WITH_FILE, 1);
  const std::string before = storeText();
  XYEditArgs args;
  args.listName = "K";
  args.curveId = a;
  CDlgXyseries dialog(args);
  open(dialog);
  // Only the two curves of list K are offered; the third one belongs to no list.
  EXPECT_EQ(dialog.CurveCombo()->count(), 2);
  dialog.OnNew();
  EXPECT_EQ(xyGetSeriesName(dialog.CurrentId()), "Curve 1");
  paste(dialog, 1, "3\t4");
  EXPECT_EQ(xyGetNumPoints(dialog.CurrentId()), 1);
  dialog.OnDelete();
  dialog.OnRename("renamed");
  // Proves that the edits reached the store while the dialog was open. Without this check, a
  // dialog that changed nothing would pass the comparison after Cancel.
  EXPECT_NE(storeText(), before);
  dialog.OnCancel();
  EXPECT_EQ(storeText(), before);
}

TEST_F(XYEditorGuiTest, RowsAreReadInOrderSkippingEmptyOnesAndTheTableGrowsNearItsEnd) {
  const int id = xyNewSeries(XY_NO_LIST, {}, {}, "c");
  XYEditArgs args;
  args.curveId = id;
  CDlgXyseries dialog(args);
  open(dialog);
  // The count includes the title row 0, so there are 999 rows for points.
  EXPECT_EQ(dialog.Grid()->GetRowCount(), 1000);
  paste(dialog, 1, "1\t10\n2\t20\n\t\n4\t40\n\t\n6\t60");
  std::vector<double> x;
  xyGetXValues(id, x);
  EXPECT_EQ(x, (std::vector<double>{1, 2, 4, 6}));
  // Row 990 is the last one that can be filled without growth; filling row 991 adds 100 rows,
  // which also get their numbers in column 0.
  paste(dialog, 990, "9\t9");
  EXPECT_EQ(dialog.Grid()->GetRowCount(), 1000);
  paste(dialog, 991, "10\t10");
  EXPECT_EQ(dialog.Grid()->GetRowCount(), 1100);
  EXPECT_EQ(dialog.Grid()->GetItemText(1099, 0), "1099");
  // The table's menu: an empty row before row 2, then rows 1 and 2 removed.
  dialog.InsertRows({2});
  EXPECT_EQ(dialog.Grid()->GetRowCount(), 1101);
  EXPECT_EQ(dialog.Grid()->GetItemText(2, 1), "");
  EXPECT_EQ(dialog.Grid()->GetItemText(3, 1), "2.0");
  dialog.DeleteRows({1, 2});
  EXPECT_EQ(dialog.Grid()->GetRowCount(), 1099);
  xyGetXValues(id, x);
  EXPECT_EQ(x.front(), 2.0);
  // Column 0 is numbered afresh after a removal, so row 3 reads "3" although its contents came
  // from row 5.
  EXPECT_EQ(dialog.Grid()->GetItemText(3, 0), "3");
  dialog.OnOK();
  // Of the six points pasted, 1 went with row 1, which leaves 2, 4, 6, 9 and 10. The row inserted
  // and removed again held no point.
  EXPECT_EQ(xyGetNumPoints(id), 5);
}

TEST_F(XYEditorGuiTest, FixedXGivesEveryCurveTheDefaultXAndRepeatsTheLastY) {
  const int id = xyNewSeries(XY_NO_LIST, {1, 2}, {5, 7}, "c");
  const std::vector<double> defaultX{0, 10, 20};
  XYEditArgs args;
  args.curveId = id;
  args.options = XY_EDIT_FIXED_X;
  args.defaultX = defaultX;
  args.numRows = 3;
  CDlgXyseries dialog(args);
  open(dialog);
  EXPECT_EQ(dialog.Grid()->GetRowCount(), 4);
  std::vector<double> x, y;
  // The curve in the store already has the fixed x values here, before OK or Cancel.
  xyGetXValues(id, x);
  xyGetYValues(id, y);
  EXPECT_EQ(x, defaultX);
  // Three default x values meet two y values: 5 and 7 keep their places and the third x gets the
  // last y, 7.
  EXPECT_EQ(y, (std::vector<double>{5, 7, 7}));
  EXPECT_TRUE(dialog.Grid()->GetItemState(1, 1) & 0x108);
  dialog.OnCancel();
}

TEST_F(XYEditorGuiTest, DatesSwitchedOffCountFromTheFirstDateInTheCurrentUnits) {
  const double january1 = 37987.0;  // 1 January 2004
  const int id = xyNewSeries(XY_NO_LIST, {january1, january1 + 1, january1 + 2}, {5, 6, 7}, "c");
  xySetDateTimeFlag(id, true);
  XYEditArgs args;
  args.curveId = id;
  args.options = XY_EDIT_DATES;
  args.xTitle = "Time";
  CDlgXyseries dialog(args);
  open(dialog);
  EXPECT_TRUE(dialog.DatesCheck()->isChecked());
  EXPECT_EQ(dialog.Grid()->GetItemText(1, 1), "1/1/2004 12:00:00 AM");
  dialog.DatesCheck()->setChecked(false);
  // In Qt, setChecked emits toggled but not clicked, so the handler is called directly.
  dialog.OnUseDates();
  EXPECT_FALSE(xyGetDateTimeFlag(id));
  std::vector<double> x;
  xyGetXValues(id, x);
  // The first date becomes zero: 37987, 37988 and 37989 less 37987 give 0, 1 and 2 days.
  EXPECT_EQ(x, (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(dialog.Grid()->GetItemText(0, 1), "Time (d)");
  dialog.OnCancel();
  EXPECT_TRUE(xyGetDateTimeFlag(id));
}

TEST_F(XYEditorGuiTest, ImportShowsTheCurveInTableAndPlotAndExportProposesTableXys) {
  answer.name = "three.xys";
  // The header holds the id, the number of points and the quoted name. The temporary stream closes
  // the file at the end of this statement, so the import finds it complete.
  std::ofstream(folder / answer.name) << "XYS 7 3 \"imported\"\n0 1\n1 4\n2 9\n";
  int id = -1;
  // Set up ahead of xyEditSeries, which does not return until the dialog has ended; the checks run
  // while it waits.
  whenModal([this](QWidget* w) {
    auto* dialog = dynamic_cast<CDlgXyseries*>(w);
    ASSERT_NE(dialog, nullptr);
    // The dialog ends whatever the checks find, so that a failure cannot hold the test up.
    const std::unique_ptr<CDlgXyseries, void (*)(CDlgXyseries*)> ending(dialog, [](CDlgXyseries* d) {
      // This deleter does not free the dialog, it only presses OK if the window is still open. It
      // also runs when an ASSERT leaves the lambda early, and it gives the result 1 expected from
      // xyEditSeries.
      if (d->isVisible()) d->OnOK();
    });
    dialog->OnImport();
    EXPECT_EQ(answer.asked.title, "Open File");
    int rows = 0;
    // Counting starts behind the title row; each filled x cell adds one.
    for (int row = 1; row < dialog->Grid()->GetRowCount(); ++row) rows += !dialog->Grid()->GetItemText(row, 1).empty();
    EXPECT_EQ(rows, 3);
    std::vector<std::vector<double>> x(1), y(1);
    ASSERT_NE(dialog->Plot(), nullptr);
    dialog->Plot()->GetData(x, y);
    EXPECT_EQ(x.size(), 1u);
    EXPECT_EQ(x[0], (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(y[0], (std::vector<double>{1, 4, 9}));
    EXPECT_EQ(dialog->Plot()->GetXAxisTitle(), "Time");
    EXPECT_EQ(dialog->Plot()->GetYAxisTitle(), "Flow");
    answer.name = "out.xys";
    dialog->OnExport();
    EXPECT_EQ(answer.asked.title, "Save File");
    EXPECT_EQ(answer.asked.initialName, "table.xys");
  });
  EXPECT_EQ(xyEditSeries(XY_NO_LIST, &id, 0, "Time", "Flow", -1, nullptr, nullptr), 1);
  // The run started without a curve, and the import leaves just the imported one, with no empty
  // curve beside it.
  EXPECT_EQ(xyGlobalDatabase().NumCurves(), 1);
  EXPECT_EQ(xyGetSeriesName(id), "imported");
  std::ifstream written(folder / "out.xys");
  std::string header;
  std::getline(written, header);
  // The exported header carries the id that the curve has in the store, which is why it is built
  // from id and not from the 7 in the imported file.
  EXPECT_EQ(header, "XYS " + std::to_string(id) + " 3 \"imported\"");
}

TEST_F(XYEditorGuiTest, ACancelledRunDropsTheCurveItMadeAndTheValidatorHoldsOk) {
  int id = -1;
  whenModal([](QWidget* w) { static_cast<CDlgXyseries*>(w)->OnCancel(); });
  EXPECT_EQ(xyEditSeries(XY_NO_LIST, &id, 0, "x", "y", -1, nullptr, nullptr), 0);
  EXPECT_EQ(id, -1);
  EXPECT_EQ(xyGlobalDatabase().NumCurves(), 0);
  const XYSeriesValidator refuse = [](int, const int*) { return false; };
  whenModal([](QWidget* w) {
    auto* dialog = static_cast<CDlgXyseries*>(w);
    dialog->OnOK();
    // A refusing validator makes OK leave the dialog open, so the run has to be ended with Cancel;
    // otherwise xyEditSeries would never return.
    EXPECT_TRUE(dialog->isVisible());
    dialog->OnCancel();
  });
  EXPECT_EQ(xyEditSeries(XY_NO_LIST, &id, 0, "x", "y", -1, refuse, nullptr), 0);
}

TEST_F(XYEditorGuiTest, TheButtonShowsTheCurveTheEditorMade) {
  CButtonXYSeries button(2000, nullptr);
  button.resize(120, 80);
  button.SetSeries(-1, "press. head", "moist. content", XY_NO_LIST, 0, -1, nullptr, nullptr);
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
  // With no series there is no red at all, so red found after the click comes from the curve.
  EXPECT_EQ(redPixels(button), 0);
  whenModal([](QWidget* w) {
    auto* dialog = static_cast<CDlgXyseries*>(w);
    dialog->Grid()->SetFocusCell(1, 1);
    dialog->Grid()->PasteText("0\t0\n1\t1\n2\t4");
    dialog->OnOK();
  });
  // click() returns only after the callback has ended the dialog, so the series id and picture can
  // be checked at once.
  button.click();
  EXPECT_NE(button.SeriesId(), -1);
  EXPECT_EQ(xyGetNumPoints(button.SeriesId()), 3);
  EXPECT_GT(redPixels(button), 0);
}

}  // namespace

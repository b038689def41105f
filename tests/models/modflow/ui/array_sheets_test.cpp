// The array sheet and the material ID editor on small arrays: inactive cells, refused text, the
// single-layer controls, the materials an OK brings into the list, the dataset commands on a grid,
// the constant commands, the view-only sheet and resizing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <chrono>
#include <filesystem>
#include <optional>

#include "base/text/FormatReal.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/materials/MaterialList.h"
#include "data/tools/ui/DlgFnSelectDataset.h"
#include "data/tree/Questions.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/simulation/ArrayGridExchange.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/simulation/ui/DlgGridMaterialSpreadSheet.h"
#include "models/modflow/simulation/ui/DlgMf2kSpreadSheet.h"
#include "platform/Profile.h"
#include "support/ModalDialogs.h"
#include "support/SheetTyping.h"
#include "support/TextAnswers.h"
#include "uikit/sheet/GridCell.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

// Drives the array sheet dialogs without a user: a test fills an ArrayEditRequest, opens the
// dialog on it with show(), works its controls by number and then checks the request, the sheet or
// the grid's datasets. Request arrays are indexed [layer][column][row] from 0, while the sheet is
// addressed by row and then column from 1. Questions and pickers that a command opens are answered
// by objects or callbacks installed beforehand, since a click runs the command before it returns.
// The profile, the material list and the installed question objects are shared between tests, so
// the fixtures reset them.
class ArraySheetsTest : public ::testing::Test {
 protected:
  // Qt needs its application object before the first widget is made.
  static void SetUpTestSuite() { ensureApplication(); }
  // Each test starts from an empty profile: a sheet's remembered size would open it larger.
  void SetUp() override {
    profile = std::filesystem::path(::testing::TempDir()) / "array-sheets-profile.ini";
    std::filesystem::remove(profile);
    ouSetProfileFile(profile.string());
  }
  // Materials added by an OK would otherwise still be in the list when the next test starts.
  void TearDown() override {
    mlDeleteAllMaterials();
    ouSetProfileFile("");
    std::filesystem::remove(profile);
  }
  std::filesystem::path profile;
  // Null when control 1783 is missing or is not a sheet.
  static CSpreadSheetZELT* sheetOf(QWidget* dialog) {
    return dynamic_cast<CSpreadSheetZELT*>(kitDialogItem(dialog, 1783));
  }
  // One layer of two columns by two rows; the cell at column 1, row 2 is inactive.
  static ArrayEditRequest twoByTwo() {
    // The inner lists are columns: 1.5 and 2.5 are rows 1 and 2 of column 1, so activity 0 falls
    // on the 2.5 and -1 on the 4.5.
    ArrayEditRequest r;
    r.title = "Specific Storage";
    r.units = "1/m";
    r.reals = {{{1.5, 2.5}, {3.5, 4.5}}};
    r.constants = {1.0};
    r.activity = {{{1, 0}, {1, -1}}};
    return r;
  }
};

TEST_F(ArraySheetsTest, InactiveCellsStayBlankAndRefusedTextKeepsTheValue) {
  ArrayEditRequest request = twoByTwo();
  CDlgMf2kSpreadSheet dialog(request);
  dialog.show();
  CSpreadSheetZELT* sheet = sheetOf(&dialog);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(dialog.windowTitle(), "Specific Storage");
  // With one layer there is nothing to choose, so the layer edit is off.
  EXPECT_FALSE(kitDialogItem(&dialog, 1853)->isEnabled());
  EXPECT_EQ(sheet->GetItemText(2, 1), "");
  EXPECT_NE(sheet->GetItemState(2, 1) & CELL_DISABLED, 0u);
  EXPECT_EQ(sheet->GetItemState(1, 2) & CELL_DISABLED, 0u);
  // Row 1, column 2 of the sheet is reals[0][1][0], the 3.5. Text that is no number must leave it
  // as it was.
  typeIntoSheet(sheet, 1, 2, "abc");
  // This cell has activity -1: unlike the one with 0, it can be edited.
  typeIntoSheet(sheet, 2, 2, "9");
  dialog.OnOK();
  EXPECT_EQ(request.reals[0][0][1], 2.5);  // the inactive cell
  EXPECT_EQ(request.reals[0][1][0], 3.5);  // "abc"
  EXPECT_EQ(request.reals[0][1][1], 9.0);
}

TEST_F(ArraySheetsTest, AnIdTypedInTheMaterialEditorAddsThatMaterial) {
  mlEnsureMaterial(1);
  // One layer with one column of two rows, both holding material 1.
  ArrayEditRequest request = CDlgGridMaterialSpreadSheet::materialRequest({{{1, 1}}}, 1);
  CDlgGridMaterialSpreadSheet dialog(request);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Material ID Editor");
  EXPECT_FALSE(kitDialogItem(&dialog, 1856)->isVisible());
  typeIntoSheet(sheetOf(&dialog), 2, 1, "42");
  dialog.OnOK();
  EXPECT_EQ(request.integers[0][0][1], 42);
  // Only material 1 was made beforehand, so 42 must have been added to the list by the OK.
  EXPECT_NE(mlFindMaterialById(42), nullptr);
}

// Two layers of one cell each, with their multipliers: a typed layer number shows that layer, and one
// outside the layers puts the shown layer back in the edit, so that OK is not refused for it.
TEST_F(ArraySheetsTest, ATypedLayerOutsideTheLayersFallsBackToTheShownOne) {
  ArrayEditRequest request;
  request.title = "Specific Storage";
  request.reals = {{{1.5}}, {{7.5}}};
  request.constants = {1.0, 3.0};
  CDlgMf2kSpreadSheet dialog(request);
  dialog.show();
  auto* edit = qobject_cast<QLineEdit*>(kitDialogItem(&dialog, 1853));
  ASSERT_NE(edit, nullptr);
  const struct {
    const char* typed;
    const char* shown;  // the edit's text afterwards
    const char* cell;
    const char* multiplier;
  } cases[] = {{"2", "2", "7.5", "3.0"}, {"5", "2", "7.5", "3.0"}, {"0", "2", "7.5", "3.0"}, {"1", "1", "1.5", "1.0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    edit->setText(c.typed);
    // No events are processed between setting and reading, so the dialog has to correct the text
    // while it handles the change.
    EXPECT_EQ(edit->text().toStdString(), c.shown);
    EXPECT_EQ(sheetOf(&dialog)->GetItemText(1, 1), c.cell);
    EXPECT_EQ(qobject_cast<QLineEdit*>(kitDialogItem(&dialog, 1855))->text().toStdString(), c.multiplier);
  }
}

// Answers the cell question with the choice it is given; nullopt cancels.
class CellChoice : public QuestionDialogs {
 public:
  bool askYesNoDontAskAgain(const std::string&, bool&) override { return false; }
  bool askRadioGroup(const std::string& title, const std::string&, const std::string& second, int& selected,
                     const std::string&) override {
    asked = title + " / " + second;
    // A cancelled question leaves the selection as the caller passed it.
    if (choice) selected = *choice;
    return choice.has_value();
  }
  bool askComboBox(const std::string&, const std::string&, const std::vector<std::string>&, int&) override {
    return false;
  }
  std::optional<int> choice;
  std::string asked;
};

// A grid of 2 rows x 3 columns x 2 layers; its arrays are [layer][column][row].
class ArraySheetDataSetsTest : public ModflowFixture {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  void SetUp() override {
    ModflowFixture::SetUp();
    build3D(3, 2, 2);
    // The dialogs reach these members through plain pointers, so TearDown takes them out again
    // before the fixture is destroyed.
    utSetQuestionDialogs(&choice);
    setQuestionAsker(&names);
  }
  void TearDown() override {
    utSetQuestionDialogs(nullptr);
    setQuestionAsker(nullptr);
    ModflowFixture::TearDown();
  }
  // The value tells the cell: layer 2, column 3, row 2 holds 100 + 20 + 1 = 121, the largest; the
  // smallest is 0 in the first cell.
  static mfrealarray3d counting() {
    mfrealarray3d a(2, std::vector<std::vector<double>>(3, std::vector<double>(2)));
    for (int k = 0; k < 2; ++k)
      for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) a[k][c][r] = 100 * k + 10 * c + r;
    return a;
  }
  // The same activity for the whole grid; tests then overwrite single layers or columns.
  static mfintarray3d activity(int value) {
    return mfintarray3d(2, std::vector<std::vector<int32_t>>(3, std::vector<int32_t>(2, value)));
  }
  // The request edits the counting values, as integers or as reals.
  static void fillCounting(ArrayEditRequest& request, bool integer) {
    request.integer = integer;
    const mfrealarray3d start = counting();
    if (!integer) {
      request.reals = start;
      return;
    }
    // Taken for its shape; the zeros are replaced below.
    request.integers = activity(0);
    for (int k = 0; k < 2; ++k)
      for (int col = 0; col < 3; ++col)
        for (int r = 0; r < 2; ++r) request.integers[k][col][r] = static_cast<int32_t>(start[k][col][r]);
  }
  static void click(QWidget* dialog, int id) { qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id))->click(); }
  // The dataset picker the next command opens chooses the dataset's first step.
  static void pickWhenAsked(functionrec* dataset) {
    whenModal([dataset](QWidget* picker) {
      auto* select = dynamic_cast<CDlgFnSelectDataset*>(picker);
      ASSERT_NE(select, nullptr);
      select->m_dataset = dataset;
      select->m_step = 0;
      // Ends the picker with result 1, as a confirmed choice.
      select->EndDialog(1);
    });
  }
  // The scalar dataset of the 3D grid with the name: its first step's values, flags and range.
  struct Made {
    std::vector<float> values;
    std::vector<unsigned char> flags;
    double low = 0, high = 0;
  };
  // No value when the grid has no dataset of that name, which tells a command that made nothing
  // from one that made a wrong dataset.
  static std::optional<Made> made(const std::string& name) {
    functionrec* d = fnFindDataSetByName(&ge3DGrid().scalarData, name);
    if (!d) return std::nullopt;
    Made m;
    d->GetScalarValues(0, m.values, m.flags);
    m.low = d->GetTimestepMin(0), m.high = d->GetTimestepMax(0);
    return m;
  }

  CellChoice choice;
  TextAnswers names;
};

TEST_F(ArraySheetDataSetsTest, GridToDataSetTakesTheRangeOfTheActiveCells) {
  // With no active cell there are no values to take a range from, and 0 to 1 is expected instead.
  // Activity -1 counts as active: its flag is 1 and its values enter the range.
  struct Case {
    const char* name;
    int activity;
    double low, high;
    unsigned char flag;
  } cases[] = {
      {"all inactive", 0, 0.0, 1.0, 0},
      {"all active", 1, 0.0, 121.0, 1},
      {"constant head", -1, 0.0, 121.0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArrayEditRequest request;
    request.title = "Specific Storage";
    request.reals = counting();
    request.activity = activity(c.activity);
    // The case's name becomes the dataset's name, so later cases cannot find an earlier result.
    names.answer = c.name;
    CDlgMf2kSpreadSheet dialog(request);
    dialog.show();
    click(&dialog, 1849);
    const std::optional<Made> m = made(c.name);
    ASSERT_TRUE(m);
    EXPECT_EQ(names.prompts.back(), "Input new dataset name:");
    EXPECT_DOUBLE_EQ(m->low, c.low);
    EXPECT_DOUBLE_EQ(m->high, c.high);
    ASSERT_EQ(m->values.size(), 12u);
    for (unsigned char flag : m->flags) EXPECT_EQ(flag, c.flag);
    // Each value sits at the id of its cell.
    const gridcellrec* cell = geGet3DCell(2, 3, 2);
    ASSERT_NE(cell, nullptr);
    // Row 2, column 3, layer 2 holds 121. The value is stored even when the cells are inactive;
    // just the flag and the range differ.
    EXPECT_EQ(m->values[cell->id() - 1], 121.0f);
    dialog.OnCancel();
  }
  // Without an answer the name question counts as cancelled.
  names.answer.reset();
  ArrayEditRequest request;
  request.reals = counting();
  CDlgMf2kSpreadSheet dialog(request);
  dialog.show();
  const int before = ge3DGrid().scalarData.count();
  click(&dialog, 1849);
  EXPECT_EQ(ge3DGrid().scalarData.count(), before);  // a cancelled name makes nothing
  dialog.OnCancel();
}

// Cells: IBOUND 1 at layer 1, 0 at layer 2 row 1, -1 at layer 2 row 2; the dataset holds -(the counting value).
TEST_F(ArraySheetDataSetsTest, DataSetToGridKeepsToTheChosenCells) {
  // The added fraction shows how reals become integers: 101 turns into -101.75, which must give
  // -101 by truncation, where rounding would give -102.
  mfrealarray3d source = counting();
  for (auto& layer : source)
    for (auto& column : layer)
      for (double& v : column) v = -v - 0.75;
  ASSERT_NE(mfArrayTo3DGridDataSet(source, {}, "source"), nullptr);
  functionrec* dataset = fnFindDataSetByName(&ge3DGrid().scalarData, "source");
  // The three numbers are the expected values in column 1 of layer 1 row 1, layer 2 row 1 and
  // layer 2 row 2. They start as 0, 100 and 101, so a cell left alone keeps that number. Without a
  // question the command behaves like choice 1 and fills constant-head cells too. Without an
  // activity array it fills the inactive cell as well, even under choice 0.
  struct Case {
    const char* name;
    bool integer, ask;
    std::optional<int> choice;
    double layer1, inactive, constantHead;
    bool activityArray = true;
  } cases[] = {
      {"variable head only", false, true, 0, -0.75, 100.0, 101.0},
      {"variable and constant head", false, true, 1, -0.75, 100.0, -101.75},
      {"not asked", false, false, std::nullopt, -0.75, 100.0, -101.75},
      {"cancelled", false, true, std::nullopt, 0.0, 100.0, 101.0},
      {"integers truncated", true, false, std::nullopt, 0.0, 100.0, -101.0},
      {"no activity array: every cell", false, true, 0, -0.75, -100.75, -101.75, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArrayEditRequest request;
    request.askWhichCells = c.ask;
    if (c.activityArray) {
      request.activity = activity(1);
      for (auto& column : request.activity[1]) column = {0, -1};
    }
    fillCounting(request, c.integer);
    choice.choice = c.choice;
    choice.asked.clear();
    CDlgMf2kSpreadSheet dialog(request);
    dialog.show();
    // A cancelled cell question must end the command before the picker opens, so no answer is
    // prepared for that case.
    if (!c.ask || c.choice) pickWhenAsked(dataset);
    click(&dialog, 1848);
    if (c.ask) { EXPECT_EQ(choice.asked, "Constant to Layer / Apply to variable and constant head cells only"); }
    // Reads the request in whichever array the case uses. This happens while the dialog is open,
    // because the command writes to the request without waiting for OK.
    auto at = [&](int k, int col, int r) {
      return c.integer ? static_cast<double>(request.integers[k][col][r]) : request.reals[k][col][r];
    };
    EXPECT_DOUBLE_EQ(at(0, 0, 0), c.layer1);
    EXPECT_DOUBLE_EQ(at(1, 0, 0), c.inactive);
    EXPECT_DOUBLE_EQ(at(1, 0, 1), c.constantHead);
    dialog.OnCancel();
  }
}

TEST_F(ArraySheetDataSetsTest, TwoDCommandsNeedAMatchingTwoDGridAndGoByItsCells) {
  ArrayEditRequest request;
  request.reals = counting();
  {
    // Without a 2D grid both 2D commands are off, while the 3D one stays available.
    CDlgMf2kSpreadSheet dialog(request);
    dialog.show();
    EXPECT_FALSE(kitDialogItem(&dialog, 1851)->isEnabled());  // no 2D grid
    EXPECT_FALSE(kitDialogItem(&dialog, 1852)->isEnabled());
    EXPECT_TRUE(kitDialogItem(&dialog, 1848)->isEnabled());
    dialog.OnCancel();
  }
  // It has six cells, just as a layer does, so comparing cell counts alone would wrongly accept
  // it.
  build2D(2, 3);  // 3 rows x 2 columns: the other way round
  {
    CDlgMf2kSpreadSheet dialog(request);
    dialog.show();
    EXPECT_FALSE(kitDialogItem(&dialog, 1851)->isEnabled());
    dialog.OnCancel();
  }
  // The mismatched grid has to go before one with 3 columns and 2 rows is built.
  daDelete2DGridData();
  build2D(3, 2);
  // Layers count from 1 here, so this is index 1 of the arrays. It is set before the dialog is
  // made, which opens on that layer.
  request.layer = 2;
  CDlgMf2kSpreadSheet dialog(request);
  dialog.show();
  ASSERT_TRUE(kitDialogItem(&dialog, 1852)->isEnabled());
  names.answer = "layer two";
  click(&dialog, 1852);
  functionrec* layer = fnFindDataSetByName(&ge2DGrid().scalarData, "layer two");
  ASSERT_NE(layer, nullptr);
  std::vector<float> values;
  std::vector<unsigned char> flags;
  layer->GetScalarValues(0, values, flags);
  ASSERT_EQ(values.size(), 6u);
  // Row 2, column 3 of layer 2 is 121. Layer 1 would have given 21.
  EXPECT_EQ(values[ge2DGrid().CellIdFromIJ(2, 3, -1, -1) - 1], 121.0f);
  // The smallest value of layer 2 alone; 0 would mean that layer 1 had been mixed in.
  EXPECT_DOUBLE_EQ(layer->GetTimestepMin(0), 100.0);

  // Back into layer 2 after clearing it: every cell of that layer, none of layer 1.
  for (auto& column : request.reals[1])
    for (double& v : column) v = 0.0;
  // The request was cleared while the dialog is open on it, so the values checked next can come
  // from the dataset alone.
  pickWhenAsked(layer);
  click(&dialog, 1851);
  EXPECT_DOUBLE_EQ(request.reals[1][2][1], 121.0);
  EXPECT_DOUBLE_EQ(request.reals[1][0][0], 100.0);
  // Layer 1 keeps its own 0 + 20 + 1.
  EXPECT_DOUBLE_EQ(request.reals[0][2][1], 21.0);
  dialog.OnCancel();
}

TEST_F(ArraySheetsTest, AViewOnlySheetChangesNothingButExportsToATwoDDataSet) {
  ArrayEditRequest request = twoByTwo();
  request.viewOnly = true;
  CDlgMf2kSpreadSheet dialog(request);
  dialog.show();
  for (int id : {1848, 1849, 1850, 1855, 1857}) EXPECT_FALSE(kitDialogItem(&dialog, id)->isEnabled()) << id;
  // The cell is active, so it is the view-only request that makes it read-only.
  EXPECT_NE(sheetOf(&dialog)->GetItemState(1, 1) & CELL_READONLY, 0u);
  dialog.OnCancel();
}

TEST_F(ArraySheetsTest, TheSheetGrowsWithTheDialogAndTheCommandsKeepToTheRightEdge) {
  ArrayEditRequest request = twoByTwo();
  CDlgMf2kSpreadSheet dialog(request);
  dialog.show();
  QWidget* sheet = sheetOf(&dialog);
  QWidget* command = kitDialogItem(&dialog, 1852);
  const QSize initial = dialog.size(), sheetBefore = sheet->size();
  const int rightGap = dialog.width() - command->geometry().right();
  // The dialog can grow but not shrink below its first size.
  EXPECT_EQ(dialog.minimumSize(), initial);
  dialog.resize(initial + QSize(120, 80));
  // The new layout may arrive with later events, so they are processed until the sheet changes
  // size. The limit turns a layout that never comes into a failed check instead of an endless
  // wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline && sheet->size() == sheetBefore)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // The sheet takes the whole growth, 120 wide and 80 high, while the command button keeps its
  // size of gap to the right edge.
  EXPECT_EQ(sheet->width(), sheetBefore.width() + 120);
  EXPECT_EQ(sheet->height(), sheetBefore.height() + 80);
  EXPECT_EQ(dialog.width() - command->geometry().right(), rightGap);
  dialog.OnCancel();
}

}  // namespace

// Layer 2 of the activity: row 1 inactive, row 2 constant head; the 2D dataset holds layer 1's values.
TEST_F(ArraySheetDataSetsTest, TwoDDataSetToLayerFillsTheCellsOfTheChoice) {
  build2D(3, 2);
  ArrayEditRequest source;
  source.reals = counting();
  {
    // Makes the 2D dataset from layer 1 through the export command; the request names no layer, so
    // the sheet opens on the first.
    CDlgMf2kSpreadSheet dialog(source);
    dialog.show();
    names.answer = "layer one";
    click(&dialog, 1852);
    dialog.OnCancel();
  }
  functionrec* layer = fnFindDataSetByName(&ge2DGrid().scalarData, "layer one");
  ASSERT_NE(layer, nullptr);
  // Layer 2 starts at -1, a value the dataset does not hold, so -1 means untouched. It has no
  // variable-head cells here, so choice 0 changes nothing. Choice 1 covers inactive cells too,
  // unlike in the 3D command, and brings in 0 and 1 from rows 1 and 2 of column 1.
  struct Case {
    const char* name;
    bool ask;
    std::optional<int> choice;
    double inactive, constantHead;
  } cases[] = {
      {"variable head only", true, 0, -1.0, -1.0},
      {"all cells", true, 1, 0.0, 1.0},
      {"not asked: all cells", false, std::nullopt, 0.0, 1.0},
      {"cancelled", true, std::nullopt, -1.0, -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArrayEditRequest request;
    request.reals = counting();
    for (auto& column : request.reals[1])
      for (double& v : column) v = -1.0;
    request.activity = activity(1);
    for (auto& column : request.activity[1]) column = {0, -1};
    request.askWhichCells = c.ask;
    request.layer = 2;
    choice.choice = c.choice;
    choice.asked.clear();
    CDlgMf2kSpreadSheet dialog(request);
    dialog.show();
    // As with the 3D command, a cancelled question opens no picker.
    if (!c.ask || c.choice) pickWhenAsked(layer);
    click(&dialog, 1851);
    if (c.ask) { EXPECT_EQ(choice.asked, "Constant to Grid / Apply to all cells"); }
    EXPECT_DOUBLE_EQ(request.reals[1][0][0], c.inactive);
    EXPECT_DOUBLE_EQ(request.reals[1][0][1], c.constantHead);
    EXPECT_DOUBLE_EQ(request.reals[0][0][1], 1.0);  // layer 1 untouched
    dialog.OnCancel();
  }
}

namespace {

// Answers the value question of the constant commands with a set number (none: cancelled) and keeps
// what it was asked.
class ConstantAnswer : public QuestionAsker {
 public:
  bool askText(const std::string&, const std::string&, std::string&) override { return false; }
  bool askInt(const std::string& title, const std::string& prompt, int& value, int minimum, int maximum) override {
    asked = title + " / " + prompt;
    low = minimum, high = maximum;
    // A cancelled question leaves the caller's value alone. Integer commands come through here and
    // real ones through askReal, both recording into the same fields.
    if (answer) value = static_cast<int>(*answer);
    return answer.has_value();
  }
  bool askReal(const std::string& title, const std::string& prompt, double& value, int, double minimum,
               double maximum, int) override {
    asked = title + " / " + prompt;
    low = minimum, high = maximum;
    if (answer) value = *answer;
    return answer.has_value();
  }
  std::optional<double> answer;
  std::string asked;
  double low = 0, high = 0;
};

}  // namespace

// Layer 2 of the activity: row 1 inactive, row 2 constant head, except column 3 whose cells are
// variable head. The cells checked: layer 1 column 1 row 1, layer 2 column 1 rows 1 and 2, and
// layer 2 column 3 row 1.
TEST_F(ArraySheetDataSetsTest, ConstantCommandsFillTheCellsOfTheChoice) {
  ConstantAnswer value;
  // Replaces the fixture's name answers for this test; they are put back at the end, before the
  // local object is gone.
  setQuestionAsker(&value);
  constexpr double kLimit = 3.4028234663852886e38;
  // Command 1857 works on the whole grid and 1850 on the shown layer, so layer 1 keeps its 0 under
  // 1850. The inactive cell stays at 100 throughout. Cancelling either question leaves the
  // starting values 0, 100, 101 and 120.
  struct Case {
    const char* name;
    int command;
    bool integer, ask;
    std::optional<int> choice;
    std::optional<double> answer;
    double layer1, inactive, constantHead, variableLayer2;
  } cases[] = {
      {"grid, variable head only", 1857, false, true, 0, 2.5, 2.5, 100.0, 101.0, 2.5},
      {"grid, variable and constant head", 1857, false, true, 1, 2.5, 2.5, 100.0, 2.5, 2.5},
      {"grid, not asked", 1857, false, false, std::nullopt, 2.5, 2.5, 100.0, 2.5, 2.5},
      {"grid, question cancelled", 1857, false, true, std::nullopt, 2.5, 0.0, 100.0, 101.0, 120.0},
      {"grid, value cancelled", 1857, false, false, std::nullopt, std::nullopt, 0.0, 100.0, 101.0, 120.0},
      {"grid, integers", 1857, true, false, std::nullopt, -7.0, -7.0, 100.0, -7.0, -7.0},
      {"layer, variable head only", 1850, false, true, 0, 2.5, 0.0, 100.0, 101.0, 2.5},
      {"layer, variable and constant head", 1850, false, true, 1, 2.5, 0.0, 100.0, 2.5, 2.5},
      {"layer, integers", 1850, true, false, std::nullopt, 7.0, 0.0, 100.0, 7.0, 7.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArrayEditRequest request;
    request.askWhichCells = c.ask;
    request.activity = activity(1);
    for (auto& column : request.activity[1]) column = {0, -1};
    // Column 3 gets variable-head cells, so that layer 2 has something to fill when constant head
    // is left out.
    request.activity[1][2] = {1, 1};
    request.layer = 2;
    fillCounting(request, c.integer);
    choice.choice = c.choice;
    choice.asked.clear();
    value.answer = c.answer;
    value.asked.clear();
    CDlgMf2kSpreadSheet dialog(request);
    dialog.show();
    click(&dialog, c.command);
    // Both commands put the cell question in the same words; they differ in the value question.
    if (c.ask) { EXPECT_EQ(choice.asked, "Constant to Layer / Apply to variable and constant head cells only"); }
    // The cell question comes first, and the value is asked for only if that one was answered or
    // not needed.
    if (!c.ask || c.choice) {
      EXPECT_EQ(value.asked, c.command == 1857 ? "Grid Value / Constant value for grid:"
                                               : "Layer Value / Constant value for layer:");
      // Integer arrays accept the full 32-bit range, reals the same limit on both sides of zero.
      EXPECT_DOUBLE_EQ(value.low, c.integer ? -2147483648.0 : -kLimit);
      EXPECT_DOUBLE_EQ(value.high, c.integer ? 2147483647.0 : kLimit);
    } else {
      EXPECT_EQ(value.asked, "") << "a cancelled question asks for no value";
    }
    auto at = [&](int k, int col, int r) {
      return c.integer ? static_cast<double>(request.integers[k][col][r]) : request.reals[k][col][r];
    };
    EXPECT_DOUBLE_EQ(at(0, 0, 0), c.layer1);
    EXPECT_DOUBLE_EQ(at(1, 0, 0), c.inactive);
    EXPECT_DOUBLE_EQ(at(1, 0, 1), c.constantHead);
    EXPECT_DOUBLE_EQ(at(1, 2, 0), c.variableLayer2);
    // The shown layer (2) is refilled: its variable-head cell at row 1, column 3.
    auto* sheet = dynamic_cast<CSpreadSheetZELT*>(kitDialogItem(&dialog, 1783));
    ASSERT_NE(sheet, nullptr);
    // After a cancelled question the sheet must still show the starting 120. Reals are compared in
    // the program's own number format, integers as plain digits.
    EXPECT_EQ(sheet->GetItemText(1, 3),
              c.integer ? std::to_string(static_cast<int>(c.variableLayer2)) : ouFormatReal(c.variableLayer2, -1, 15, 0));
    dialog.OnCancel();
  }
  setQuestionAsker(&names);
}

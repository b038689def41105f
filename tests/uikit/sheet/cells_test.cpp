#include <gtest/gtest.h>

#include "base/text/FormatReal.h"
#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/CurveCell.h"
#include "uikit/sheet/DateTimeText.h"
#include "uikit/sheet/NumberCells.h"
#include "uikit/sheet/PickerFormat.h"
#include "uikit/sheet/RowHeightFit.h"
#include "uikit/sheet/StyleCells.h"
#include "uikit/sheet/TimeCell.h"

namespace {

const GridButtonMetrics metrics{16, 16};

TEST(IntCell, ParsesAndClampsEntries) {
  struct Case {
    const char* entry;
    const char* shown;
  };
  const Case cases[] = {{"1e10", "2147483647"}, {"-5e9", "-2147483648"}, {"  42  ", "42"},
                        {"12abc", "12"},        {"3.9", "3"},            {"abc", "7"},
                        {"", ""}};
  for (const Case& c : cases) {
    CGridCellIntCtrl cell;
    cell.SetText("7");
    cell.SetText(c.entry);
    EXPECT_EQ(cell.GetText(), c.shown) << c.entry;
  }
}

TEST(IntCell, DataIsTheShownInteger) {
  CGridCellIntCtrl cell;
  EXPECT_FALSE(cell.GetData());
  cell.SetData(-12);
  EXPECT_EQ(cell.GetText(), "-12");
  EXPECT_EQ(cell.GetData(), -12);
  cell.SetData(std::nullopt);
  EXPECT_EQ(cell.GetText(), "");
}

TEST(RealCell, FormatsWithTheCellsNumberFormat) {
  CGridCellFltCtrl cell;
  cell.SetNumberFormat(3, false, -1);
  cell.SetText("2.5");
  EXPECT_EQ(cell.GetText(), ouFormatReal(2.5, 3, 15, 0));
  EXPECT_EQ(cell.GetData(), 2.5);

  cell.SetNumberFormat(-1, false, 2);
  cell.SetData(2.5);
  EXPECT_EQ(cell.GetText(), ouFormatReal(2.5, 2, 15, FORMAT_MAX_DIGITS));

  cell.SetText("x1");
  EXPECT_EQ(cell.GetText(), "");
  EXPECT_FALSE(cell.GetData());
}

TEST(RealCell, SinglePrecisionRoundsToFloat) {
  CGridCellFltCtrl cell;
  cell.SetNumberFormat(-1, true, -1);
  cell.SetText("0.1");
  ASSERT_TRUE(cell.GetData());
  EXPECT_EQ(*cell.GetData(), double(0.1f));
}

TEST(ComboCell, DropDownListTakesOnlyOptions) {
  CGridCellCombo cell;
  cell.SetOptions({"Yes", "No"});
  cell.SetText("Yes");
  cell.SetText("Maybe");
  EXPECT_EQ(cell.GetText(), "Yes");
  cell.SetData(1);
  EXPECT_EQ(cell.GetText(), "No");
  EXPECT_EQ(cell.GetData(), 1);
  cell.SetData(5);
  EXPECT_EQ(cell.GetText(), "No");
  cell.SetData(-1);
  EXPECT_EQ(cell.GetText(), "");
  EXPECT_EQ(cell.GetData(), -1);

  cell.SetStyle(COMBO_DROPDOWN);
  cell.SetText("Maybe");
  EXPECT_EQ(cell.GetText(), "Maybe");
  EXPECT_EQ(cell.GetData(), -1);
}

TEST(ComboCell, MouseOpensTheListOnlyByItsButtonOrADoubleClick) {
  CGridCellCombo cell;
  EXPECT_EQ(cell.OnClickDown(10, 5, 100, 20, metrics).action, CellClick::NotHandled);
  EXPECT_FALSE(cell.Edit(GRID_KEY_MOUSE));
  EXPECT_EQ(cell.OnClickDown(90, 5, 100, 20, metrics).action, CellClick::OpenEditor);
  EXPECT_TRUE(cell.Edit(GRID_KEY_MOUSE));
  EXPECT_TRUE(cell.OnDblClick());
  EXPECT_TRUE(cell.Edit(GRID_KEY_MOUSE));
  EXPECT_TRUE(cell.Edit('a'));  // typing always opens it

  cell.SetState(CELL_DISABLED);
  EXPECT_EQ(cell.OnClickDown(90, 5, 100, 20, metrics).action, CellClick::NotHandled);
  EXPECT_FALSE(cell.OnDblClick());
}

TEST(CheckboxCell, BoxFitsTheCellAndOnlyItsClicksToggle) {
  CGridCellCheckbox cell;
  EXPECT_EQ(CGridCellCheckbox::BoxSide(40, 10), 8);
  EXPECT_EQ(cell.OnClickDown(9, 3, 40, 10, metrics).action, CellClick::NotHandled);
  const CellClickAction press = cell.OnClickDown(5, 5, 40, 10, metrics);
  ASSERT_EQ(press.action, CellClick::PressButton);
  EXPECT_EQ(press.area.right, 9);
  EXPECT_TRUE(cell.OnButtonClicked());
  EXPECT_EQ(cell.GetData(), 1);
  cell.SetData(5);
  cell.Toggle();
  EXPECT_EQ(cell.GetData(), 0);
  EXPECT_FALSE(cell.Edit('a'));

  cell.SetState(CELL_DISABLED);
  EXPECT_EQ(cell.OnClickDown(5, 5, 40, 10, metrics).action, CellClick::NotHandled);
}

TEST(ButtonCells, PressOnlyInsideTheirButtons) {
  CGridCellButton button;
  EXPECT_EQ(button.OnClickDown(4, 5, 60, 20, metrics).action, CellClick::NotHandled);
  EXPECT_EQ(button.OnClickDown(30, 5, 60, 20, metrics).action, CellClick::PressButton);

  CGridCellTextAndButton text;
  EXPECT_EQ(text.OnClickDown(30, 5, 60, 20, metrics).action, CellClick::NotHandled);
  EXPECT_EQ(text.OnClickDown(50, 5, 60, 20, metrics).action, CellClick::PressButton);
  EXPECT_EQ(text.GetEditRect(60, 20, metrics).right, 60 - 16 - 4);
  text.SetState(CELL_DISABLED);
  EXPECT_EQ(text.OnClickDown(50, 5, 60, 20, metrics).action, CellClick::NotHandled);
  EXPECT_FALSE(text.Edit(GRID_KEY_MOUSE));
}

TEST(StyleCells, AClickOpensThePickerOnlyOnAnEnabledCellWithAStyle) {
  CGridCellColorCtrl colour;
  CGridCellLineCtrl line;
  line.SetData(LineStyle{0, 1, 3});
  CGridCellLineCtrl bare;
  CGridCellPointCtrl disabled;
  disabled.SetData(PointStyle{0, 2});
  disabled.SetState(CELL_DISABLED);
  struct Case {
    const char* name;
    GridPickerCell* cell;
    bool opens;
  } cases[] = {
      {"colour", &colour, true}, {"line", &line, true}, {"no record", &bare, false}, {"disabled", &disabled, false}};
  for (const Case& c : cases) {
    EXPECT_FALSE(c.cell->Edit(GRID_KEY_MOUSE)) << c.name << ": the mouse opens it only through a click";
    const CellClickAction click = c.cell->OnClickDown(3, 3, 60, 20, metrics);
    EXPECT_EQ(click.action == CellClick::OpenEditor, c.opens) << c.name;
    EXPECT_EQ(c.cell->Edit(GRID_KEY_MOUSE), c.opens) << c.name;
    EXPECT_FALSE(c.cell->Edit(GRID_KEY_MOUSE)) << c.name << ": one click, one picker";
  }
  line.SetText("ignored");
  EXPECT_EQ(line.GetText(), "");
}

TEST(ButtonMetrics, NarrowCellsGetNarrowerButtons) {
  EXPECT_EQ(metrics.buttonWidth(40), 16);
  EXPECT_EQ(metrics.buttonWidth(10), 9);
  EXPECT_EQ(metrics.buttonHeight(12), 11);
}

TEST(DateText, FormatsAndParsesAutomationDates) {
  struct Case {
    double date;
    const char* text;
  };
  const Case cases[] = {{0.0, "12/30/1899 12:00:00 AM"},
                        {2.75, "1/1/1900 6:00:00 PM"},
                        {45000.5, "3/15/2023 12:00:00 PM"},
                        {36585.0, "2/29/2000 12:00:00 AM"}};
  for (const Case& c : cases) {
    EXPECT_EQ(formatGridDateTime(c.date, true), c.text);
    ASSERT_TRUE(parseGridDateTime(c.text)) << c.text;
    EXPECT_DOUBLE_EQ(*parseGridDateTime(c.text), c.date) << c.text;
  }
  EXPECT_EQ(formatGridDateTime(45000.5, false), "3/15/2023");
  EXPECT_DOUBLE_EQ(*parseGridDateTime("3/15/2023 13:30"), 45000.0 + 13.5 / 24);
  for (const char* bad : {"2/30/2023", "13/1/2023", "tomorrow", "1/1/2000 25:00", "1/1/2000 1:00 XM"})
    EXPECT_FALSE(parseGridDateTime(bad)) << bad;
}

TEST(TimeCell, CaretMeansNowAndBadTextKeepsTheValue) {
  CGridCellTimeCtrl cell;
  const double before = currentGridDateTime();
  cell.SetText("^");
  ASSERT_TRUE(cell.GetData());
  EXPECT_NEAR(cell.GetData()->date, before, 2.0 / 86400);
  EXPECT_EQ(cell.GetText(), formatGridDateTime(cell.GetData()->date, true));

  cell.SetText("1/2/2003");
  const double set = cell.GetData()->date;
  cell.SetText("no date");
  EXPECT_EQ(cell.GetText(), "no date");
  EXPECT_EQ(cell.GetData()->date, set);

  cell.SetText("");
  EXPECT_FALSE(cell.GetData());
  EXPECT_EQ(cell.GetText(), "no date");
  EXPECT_TRUE(cell.Edit('1'));  // an edit gives a cell without value the current date
  EXPECT_TRUE(cell.GetData());
}

TEST(CurveCell, TextsSwitchModesAsTheUserExpects) {
  CGridCellFltXYCrv cell;
  cell.SetText("");
  EXPECT_EQ(cell.GetText(), ouFormatReal(0.0, -1, 15, 0));
  cell.SetConstant(2.5);
  EXPECT_EQ(cell.GetText(), ouFormatReal(2.5, -1, 15, 0));
  EXPECT_EQ(cell.GetTextColor(), GRID_BLACK);

  cell.SetText("<transient>");  // typed, not chosen from the list: stays constant
  EXPECT_EQ(cell.GetMode(), CURVE_CONSTANT);
  EXPECT_EQ(cell.GetText(), "");
  EXPECT_EQ(cell.GetTextColor(), GRID_BLUE);

  EXPECT_EQ(cell.OnClickDown(95, 15, 100, 20, metrics).action, CellClick::OpenList);
  cell.SetText("<transient>");  // chosen from the list
  EXPECT_EQ(cell.GetMode(), CURVE_TRANSIENT);
  EXPECT_EQ(cell.GetText(), "<transient>");
  EXPECT_EQ(cell.GetTextColor(), GRID_BLUE);
  cell.SetCurveId(4);
  EXPECT_EQ(cell.GetCurveId(), 4);

  cell.SetText("neither");
  EXPECT_EQ(cell.GetMode(), CURVE_TRANSIENT);
  EXPECT_EQ(cell.GetText(), ouFormatReal(2.5, -1, 15, 0));
  EXPECT_EQ(cell.GetTextColor(), GRID_BLACK);

  cell.SetText("7");
  EXPECT_EQ(cell.GetMode(), CURVE_CONSTANT);
  EXPECT_EQ(cell.GetConstant(), 7.0);
  EXPECT_EQ(cell.GetText(), ouFormatReal(7.0, -1, 15, 0));
}

TEST(CurveCell, ModesAndButtons) {
  CGridCellFltXYCrv cell;
  cell.SetMode(3);
  EXPECT_EQ(cell.GetMode(), CURVE_CONSTANT);
  EXPECT_EQ(cell.SetModeByName("<data set>"), 2);
  EXPECT_EQ(cell.GetText(), "<data set>");
  cell.SetDatasetName("heads");
  cell.SetConstant(9.0);  // not the current mode: ignored
  EXPECT_EQ(cell.GetDatasetName(), "heads");
  EXPECT_EQ(cell.GetConstant(), 0.0);
  EXPECT_EQ(cell.SetModeByName("<other>"), -1);

  EXPECT_EQ(cell.OnClickDown(95, 3, 100, 20, metrics).action, CellClick::PressButton);
  EXPECT_EQ(cell.OnClickDown(50, 3, 100, 20, metrics).action, CellClick::NotHandled);
  cell.SetState(CELL_DISABLED);
  EXPECT_EQ(cell.OnClickDown(95, 3, 100, 20, metrics).action, CellClick::NotHandled);
  EXPECT_FALSE(cell.Edit(GRID_KEY_MOUSE));
}

TEST(RowHeight, FitsAWholeNumberOfRows) {
  const RowHeightFit fit = fitRowHeight(100, 17);
  EXPECT_EQ(fit.height, 20);
  EXPECT_EQ(fit.remainder, 0);
  EXPECT_EQ(fitRowHeight(42, 21).height, 21);  // h divides: nothing beats it
  // A tie keeps the earlier candidate: 23 % 10 = 3, % 9 = 5, % 11 = 1, % 12 = 11, % 13 = 10.
  EXPECT_EQ(fitRowHeight(23, 10).height, 11);
  EXPECT_EQ(fitRowHeight(24, 10).height, 12);  // 4, 6, 2, 0
  EXPECT_EQ(fitRowHeight(36, 10).height, 9);   // 6, 0 first, 12 later ties at 0
}

TEST(PickerFormat, QuotesEverythingButLetters) {
  EXPECT_EQ(datePickerFormat("M/d/yyyy", "h:mm:ss tt", false), "M'/'d'/'yyyy ");
  EXPECT_EQ(datePickerFormat("M/d/yyyy", "h:mm:ss tt", true), "M'/'d'/'yyyy h':'mm':'ss' 'tt");
  EXPECT_EQ(datePickerFormat("yyyy-MM-dd.", "", false), "yyyy'-'MM'-'dd'. ");
}

}  // namespace

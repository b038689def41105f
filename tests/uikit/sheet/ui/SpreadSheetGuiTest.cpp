#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLocale>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <tuple>
#include <vector>

#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/CurveCell.h"
#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/sheet/ui/InPlaceList.h"
#include "uikit/sheet/ui/SpreadSheetZELT.h"

namespace {

int argc = 1;
char name[] = "zelt-test";
char* argv[] = {name, nullptr};

class TableDialog : public QDialog, public GridNotifyHandler {
 public:
  int OnGridNotify(QWidget*, int code, int row, int column) override {
    heard.emplace_back(code, row, column);
    return 0;
  }
  int count(int code) const {
    int n = 0;
    for (const auto& h : heard) n += std::get<0>(h) == code;
    return n;
  }
  std::vector<std::tuple<int, int, int>> heard;
};

std::unique_ptr<SpreadSheetCellKind> kindOf(int column, int kind) {
  auto descriptor = std::make_unique<SpreadSheetCellKind>();
  descriptor->column = column;
  descriptor->kind = kind;
  return descriptor;
}

// A dialog with a spreadsheet: header row, columns integer, check box, list, curve.
class SpreadSheetGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(argc, argv);
  }
  void SetUp() override {
    dialog.resize(500, 300);
    sheet = new CSpreadSheetZELT(&dialog);
    sheet->setGeometry(10, 10, 480, 200);
    sheet->SetColumnCount(4);
    sheet->SetRowCount(4);
    sheet->SetFixedRowCount(1);
    sheet->SetColumnKind(kindOf(0, SHEET_INT));
    auto checkbox = kindOf(1, SHEET_CHECKBOX);
    checkbox->label = "active";
    sheet->SetColumnKind(std::move(checkbox));
    auto combo = kindOf(2, SHEET_COMBO);
    combo->options = {"Confined", "Unconfined"};
    sheet->SetColumnKind(std::move(combo));
    sheet->SetColumnKind(kindOf(3, SHEET_CURVE));
    for (int c = 0; c < 4; ++c) sheet->SetColumnWidth(c, 110);
    sheet->SetItemText(0, 0, "Layer");
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }

  // The open text editor (closed ones linger until their deferred deletion).
  QLineEdit* openEditor() {
    for (QLineEdit* edit : sheet->findChildren<QLineEdit*>())
      if (edit->isVisible()) return edit;
    return nullptr;
  }

  QRect cellRect(int row, int column) { return sheet->visualRect(sheet->model()->index(row, column)); }

  // Types the text into the cell's editor and commits it with Return.
  void typeInto(int row, int column, const QString& text) {
    sheet->SetFocusCell(row, column);
    sheet->setFocus();
    QTest::keyClick(sheet, Qt::Key_F2);
    QLineEdit* edit = openEditor();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    if (text.isEmpty())
      QTest::keyClick(edit, Qt::Key_Backspace);
    else
      QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();  // the delegate commits through a queued call
  }

  TableDialog dialog;
  CSpreadSheetZELT* sheet = nullptr;
};

TEST_F(SpreadSheetGuiTest, TypedNumbersAreParsedAndAnEmptyEntryKeepsThem) {
  typeInto(1, 0, "12abc");
  EXPECT_EQ(sheet->GetItemText(1, 0), "12");
  EXPECT_EQ(dialog.count(GRID_BEGIN_EDIT), 1);
  EXPECT_EQ(dialog.count(GRID_END_EDIT), 1);
  typeInto(1, 0, "");
  EXPECT_EQ(sheet->GetItemText(1, 0), "12");
  EXPECT_EQ(dialog.count(GRID_END_EDIT), 1);
  // Typing a character on a cell opens its editor with that character.
  sheet->SetFocusCell(2, 0);
  QTest::keyClicks(sheet, "7");
  ASSERT_NE(openEditor(), nullptr);
  QTest::keyClick(openEditor(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(sheet->GetItemText(2, 0), "7");
}

TEST_F(SpreadSheetGuiTest, CheckBoxClicksAndSpaceReachTheDialog) {
  const QRect rect = cellRect(1, 1);
  const QPoint box = rect.topLeft() + QPoint(5, 5);
  QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, box);
  EXPECT_EQ(dynamic_cast<CGridCellCheckbox*>(sheet->GetCell(1, 1))->GetData(), 1);
  EXPECT_EQ(dialog.heard.back(), std::make_tuple(int(GRID_CELL_CHANGED), 1, 1));

  // Pressed on the box but released elsewhere: nothing.
  QTest::mousePress(sheet->viewport(), Qt::LeftButton, {}, box);
  QTest::mouseRelease(sheet->viewport(), Qt::LeftButton, {}, rect.center() + QPoint(30, 0));
  EXPECT_EQ(dynamic_cast<CGridCellCheckbox*>(sheet->GetCell(1, 1))->GetData(), 1);

  sheet->SetFocusCell(2, 1);
  QTest::keyClick(sheet, Qt::Key_Space);
  EXPECT_EQ(dynamic_cast<CGridCellCheckbox*>(sheet->GetCell(2, 1))->GetData(), 1);
  EXPECT_EQ(dialog.count(GRID_CELL_CHANGED), 2);
  EXPECT_EQ(sheet->GetItemText(2, 1), "active");
}

// Check box and button cells write their labels in the cell's text colour, as the other cells write
// their text.
TEST_F(SpreadSheetGuiTest, CheckBoxAndButtonLabelsTakeTheCellsTextColour) {
  for (const int kind : {SHEET_CHECKBOX, SHEET_BUTTON}) {
    auto descriptor = kindOf(1, kind);
    descriptor->label = "active";
    sheet->SetColumnKind(std::move(descriptor));
    sheet->GetCell(1, 1)->SetTextColor(0x0000FF);
    sheet->viewport()->update();
    QApplication::processEvents();
    const QImage shown = sheet->viewport()->grab().toImage();
    const QRect cell = cellRect(1, 1);
    int red = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x) {
        const QColor c = shown.pixelColor(x, y);
        red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
      }
    EXPECT_GT(red, 0) << "the label in red, cell kind " << kind;
  }
}

TEST_F(SpreadSheetGuiTest, ListOpensFromItsButtonAndAChoiceEndsTheEdit) {
  const QRect rect = cellRect(1, 2);
  QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, rect.topLeft() + QPoint(10, 5));
  EXPECT_EQ(sheet->findChild<CInPlaceList*>(), nullptr);  // left of the button: no list
  QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 3, rect.top() + 4));
  auto* list = sheet->findChild<CInPlaceList*>();
  ASSERT_NE(list, nullptr);
  list->hidePopup();
  list->setCurrentIndex(1);
  emit list->activated(1);
  QApplication::processEvents();
  EXPECT_EQ(sheet->GetItemText(1, 2), "Unconfined");
  EXPECT_EQ(dynamic_cast<CGridCellCombo*>(sheet->GetCell(1, 2))->GetData(), 1);
}

// A fixed list ends its edit when its drop-down closes, chosen or not; without a choice the cell
// keeps its text, also a text the list does not offer.
TEST_F(SpreadSheetGuiTest, ClosingAFixedListsDropDownEndsTheEditOnce) {
  enum Close { Escape, ClickOutside, ChooseNext };
  const struct {
    std::vector<std::string> options;
    Close close;
    const char* stored;
    int endEdits;  // the grid announces only a changed text
  } cases[] = {
      {{"Confined", "Unconfined"}, Escape, "Confined", 0},
      {{"Confined", "Unconfined"}, ClickOutside, "Confined", 0},
      {{"Leaky", "Unconfined"}, Escape, "Confined", 0},        // no option matches: the text stays
      {{"Leaky", "Unconfined"}, ClickOutside, "Confined", 0},
      {{"Confined layer", "Unconfined"}, Escape, "Confined layer", 1},  // the option the text began
      {{"Confined", "Unconfined"}, ChooseNext, "Unconfined", 1},
  };
  // An edit ended twice makes the view warn of an editor it no longer holds.
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) warnings << text;
      });
  for (const auto& c : cases) {
    const std::string label = c.options[0] + " / " + std::to_string(c.close);
    sheet->SetItemText(1, 2, "Confined");
    dynamic_cast<CGridCellCombo*>(sheet->GetCell(1, 2))->SetOptions(c.options);
    dialog.heard.clear();
    const QRect rect = cellRect(1, 2);
    QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 3, rect.top() + 4));
    auto* list = qobject_cast<CInPlaceList*>(sheet->indexWidget(sheet->model()->index(1, 2)));
    ASSERT_NE(list, nullptr) << label;
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) << label;
    QWidget* popup = QApplication::activePopupWidget();
    if (c.close == Escape) {
      QTest::keyClick(list->view(), Qt::Key_Escape);
    } else if (c.close == ClickOutside) {
      const QPoint outside = popup->mapFromGlobal(dialog.mapToGlobal(QPoint(5, dialog.height() - 5)));
      ASSERT_FALSE(popup->rect().contains(outside)) << label;
      QTest::mouseClick(popup, Qt::LeftButton, {}, outside);
    } else {
      QTest::keyClick(list->view(), Qt::Key_Down);
      QTest::keyClick(list->view(), Qt::Key_Return);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet->indexWidget(sheet->model()->index(1, 2)) == nullptr; }))
        << "the edit ends: " << label;
    QApplication::processEvents();
    EXPECT_EQ(sheet->GetItemText(1, 2), c.stored) << label;
    EXPECT_EQ(dialog.count(GRID_END_EDIT), c.endEdits) << label;
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << label;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  qInstallMessageHandler(previous);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join("; ").toStdString();
}

TEST_F(SpreadSheetGuiTest, CurveCellModeListAndEditRequest) {
  sheet->SetFocusCell(1, 3);
  sheet->setFocus();
  QTest::keyClick(sheet, Qt::Key_F5);
  auto* list = sheet->findChild<CInPlaceList*>();
  ASSERT_NE(list, nullptr);
  list->hidePopup();
  list->setCurrentIndex(1);
  emit list->activated(1);
  QApplication::processEvents();
  auto* curve = dynamic_cast<CGridCellFltXYCrv*>(sheet->GetCell(1, 3));
  EXPECT_EQ(curve->GetMode(), CURVE_TRANSIENT);
  EXPECT_EQ(sheet->GetItemText(1, 3), "<transient>");

  const int before = dialog.count(GRID_CELL_CHANGED);
  QTest::keyClick(sheet, Qt::Key_F6);
  EXPECT_EQ(dialog.count(GRID_CELL_CHANGED), before + 1);
}

// The "..." of a curve cell is written in the cell's text colour, the blue of its curve or dataset
// label, and greyed while the cell holds a constant.
TEST_F(SpreadSheetGuiTest, CurveCellDotsTakeTheLabelsBlueOutsideConstantMode) {
  auto* curve = dynamic_cast<CGridCellFltXYCrv*>(sheet->GetCell(1, 3));
  ASSERT_NE(curve, nullptr);
  const QRect cell = cellRect(1, 3);
  const GridRect upper = CGridCellFltXYCrv::UpperButton(cell.width(), cell.height(), sheet->ButtonMetrics());
  const QRect button(cell.left() + upper.left, cell.top() + upper.top, upper.width(), upper.height());
  const struct {
    int mode;
    bool blue;
  } cases[] = {{CURVE_TRANSIENT, true}, {CURVE_DATASET, true}, {CURVE_CONSTANT, false}};
  for (const auto& c : cases) {
    curve->SetMode(c.mode);
    sheet->Refresh();
    sheet->viewport()->update();
    QApplication::processEvents();
    const QImage shown = sheet->viewport()->grab().toImage();
    int blue = 0;
    for (int y = button.top(); y <= button.bottom(); ++y)
      for (int x = button.left(); x <= button.right(); ++x) {
        const QColor p = shown.pixelColor(x, y);
        blue += p.blue() > 150 && p.red() < 100 && p.green() < 100;
      }
    EXPECT_EQ(blue > 0, c.blue) << "mode " << c.mode;
  }
}

TEST(InPlaceListGuiTest, InitialTextSelectsTheFirstOptionBeginningWithItInEitherCase) {
  if (!qApp) new QApplication(argc, argv);
  const struct {
    const char* text;
    bool editable;
    const char* shown;
  } cases[] = {
      {"Specified head", false, "Specified head"},
      {"specified", false, "Specified head"},  // a prefix in another case
      {"FLUX", false, "Flux"},
      {"none", false, ""},                     // no option: nothing selected
      {"none", true, "none"},                  // an editable list keeps the text in its field
  };
  for (const auto& c : cases) {
    QWidget parent;
    CInPlaceList list(&parent, {"Specified head", "Specified flow", "Flux"}, c.editable);
    list.SetInitialText(c.text);
    EXPECT_EQ(list.currentText().toStdString(), c.shown) << c.text;
  }
}

// A dialog only places its spreadsheet in its layout; showing it fits the rows.
TEST(SpreadSheetRowHeightGuiTest, ShownSpreadSheetHoldsWholeRows) {
  if (!qApp) new QApplication(argc, argv);
  for (const int dialogHeight : {203, 250, 317}) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* table = new CSpreadSheetZELT(&dialog);
    layout->addWidget(table);
    table->SetColumnCount(2);
    table->SetRowCount(30);
    const int styleHeight = table->GetDefaultRowHeight();
    dialog.resize(300, dialogHeight);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const int rowHeight = table->GetDefaultRowHeight();
    EXPECT_GE(rowHeight, styleHeight - 1) << dialogHeight;
    EXPECT_LE(rowHeight, styleHeight + 3) << dialogHeight;
    EXPECT_EQ(table->viewport()->height() % rowHeight, 0) << dialogHeight;
  }
}

// Sizing a column to its contents leaves room for a cell's buttons, so that its longest text
// still shows whole beside them.
TEST(SpreadSheetColumnFitGuiTest, ColumnsFittedToTheirTextLeaveRoomForTheButtons) {
  if (!qApp) new QApplication(argc, argv);
  QDialog dialog;
  dialog.resize(700, 200);
  auto* table = new CSpreadSheetZELT(&dialog);
  table->setGeometry(10, 10, 680, 150);
  enum { kList, kTextAndButton, kCurve, kPlain, kColumns };
  table->SetColumnCount(kColumns);
  table->SetRowCount(2);
  table->SetFixedRowCount(1);
  auto list = kindOf(kList, SHEET_COMBO);
  list->dropDownList = false;
  table->SetColumnKind(std::move(list));
  table->SetColumnKind(kindOf(kTextAndButton, SHEET_TEXT_AND_BUTTON));
  table->SetColumnKind(kindOf(kCurve, SHEET_CURVE));
  const std::string text = "123456789.125";
  for (int column = 0; column < kColumns; ++column) table->SetItemText(1, column, text);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  for (int column = 0; column < kColumns; ++column) {
    ASSERT_EQ(table->GetItemText(1, column), text) << column;
    table->resizeColumnToContents(column);
  }
  const int plain = table->columnWidth(kPlain);
  for (const int column : {kList, kTextAndButton, kCurve})
    EXPECT_EQ(table->columnWidth(column) - plain, table->ButtonMetrics().buttonWidth(plain)) << column;
}

// A character that opens a free-text list replaces the cell's text; Escape puts the text back.
TEST_F(SpreadSheetGuiTest, FirstCharacterOfAFreeTextListReplacesTheText) {
  auto combo = kindOf(2, SHEET_COMBO);
  combo->options = {"Confined", "Unconfined"};
  combo->dropDownList = false;
  sheet->SetColumnKind(std::move(combo));
  sheet->SetItemText(1, 2, "Confined");
  sheet->SetFocusCell(1, 2);
  sheet->setFocus();
  QTest::keyClick(sheet, Qt::Key_5);
  auto* list = sheet->findChild<CInPlaceList*>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->currentText(), "5");
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  QApplication::activePopupWidget()->close();
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_EQ(sheet->GetItemText(1, 2), "Confined");
}

// Backspace on a cell opens its text or list editor and takes the text's last character.
TEST_F(SpreadSheetGuiTest, BackspaceStartsAnEditThatTakesTheLastCharacter) {
  auto combo = kindOf(2, SHEET_COMBO);
  combo->options = {"Confined", "Unconfined"};
  combo->dropDownList = false;
  sheet->SetColumnKind(std::move(combo));
  const struct {
    int column;
    const char* text;
    const char* edited;
  } cases[] = {{0, "12", "1"}, {2, "Confined", "Confine"}};
  for (const auto& c : cases) {
    sheet->SetItemText(1, c.column, c.text);
    sheet->SetFocusCell(1, c.column);
    sheet->setFocus();
    QTest::keyClick(sheet, Qt::Key_Backspace);
    QWidget* editor = sheet->indexWidget(sheet->model()->index(1, c.column));
    ASSERT_NE(editor, nullptr) << c.text;
    auto* field = qobject_cast<QLineEdit*>(editor);
    if (auto* list = qobject_cast<CInPlaceList*>(editor)) field = list->lineEdit();
    ASSERT_NE(field, nullptr) << c.text;
    EXPECT_EQ(field->text(), c.edited);
    if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(sheet->GetItemText(1, c.column), c.text) << "Escape keeps the text";
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->indexWidget(sheet->model()->index(1, c.column)) == nullptr; }));
  }
}

// Ctrl with an arrow in an open list ends its edit; the grid moves on and opens the next cell's list.
TEST_F(SpreadSheetGuiTest, CtrlArrowInAListMovesOnToTheNextCellsList) {
  sheet->SetItemText(1, 2, "Confined");
  QTest::mouseDClick(sheet->viewport(), Qt::LeftButton, {}, sheet->visualRect(sheet->model()->index(1, 2)).center());
  auto* list = qobject_cast<CInPlaceList*>(sheet->indexWidget(sheet->model()->index(1, 2)));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  list->setCurrentIndex(1);
  QTest::keyClick(list->view(), Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(sheet->GetItemText(1, 2), "Unconfined") << "the list's choice is kept";
  EXPECT_EQ(sheet->GetFocusRow(), 2);
  EXPECT_NE(qobject_cast<CInPlaceList*>(sheet->indexWidget(sheet->model()->index(2, 2))), nullptr)
      << "the next cell's list is open";
}

// The same for a date picker: Ctrl+Down ends its edit and the next date cell's picker opens.
TEST_F(SpreadSheetGuiTest, CtrlArrowInADatePickerMovesOnToTheNextCellsPicker) {
  auto date = kindOf(0, SHEET_TIME);
  date->text = "^";
  sheet->SetColumnKind(std::move(date));
  QTest::mouseDClick(sheet->viewport(), Qt::LeftButton, {}, sheet->visualRect(sheet->model()->index(1, 0)).center());
  QWidget* picker = sheet->indexWidget(sheet->model()->index(1, 0));
  ASSERT_NE(picker, nullptr);
  QTest::keyClick(picker, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(sheet->GetFocusRow(), 2);
  EXPECT_NE(sheet->indexWidget(sheet->model()->index(2, 0)), nullptr) << "the next cell's picker is open";
}

// One click on a date cell's drop button opens the picker with its month calendar already down; a
// double click opens the picker alone.
TEST_F(SpreadSheetGuiTest, ADateCellsDropButtonOpensThePickersCalendar) {
  auto date = kindOf(0, SHEET_TIME);
  date->text = "^";
  sheet->SetColumnKind(std::move(date));
  const QModelIndex cell = sheet->model()->index(1, 0);
  const auto calendarShown = [&] {
    auto* picker = qobject_cast<QDateTimeEdit*>(sheet->indexWidget(cell));
    return picker && picker->calendarWidget() && picker->calendarWidget()->isVisible();
  };

  QTest::mouseDClick(sheet->viewport(), Qt::LeftButton, {}, cellRect(1, 0).center());
  ASSERT_NE(sheet->indexWidget(cell), nullptr);
  QApplication::processEvents();
  EXPECT_FALSE(calendarShown());
  sheet->SetFocusCell(2, 0);
  sheet->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->indexWidget(cell) == nullptr; }));

  const QRect rect = cellRect(1, 0);
  QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 3, rect.top() + 4));
  ASSERT_NE(sheet->indexWidget(cell), nullptr);
  EXPECT_TRUE(QTest::qWaitFor(calendarShown));
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// A date cell with time opens a picker that shows and edits the seconds of the desktop's time format.
TEST_F(SpreadSheetGuiTest, DatePickerWithTimeShowsSeconds) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  auto date = kindOf(0, SHEET_TIME);
  date->text = "^";
  date->withTime = true;
  sheet->SetColumnKind(std::move(date));
  QTest::mouseDClick(sheet->viewport(), Qt::LeftButton, {}, sheet->visualRect(sheet->model()->index(1, 0)).center());
  auto* picker = qobject_cast<QDateTimeEdit*>(sheet->indexWidget(sheet->model()->index(1, 0)));
  QLocale::setDefault(previous);
  ASSERT_NE(picker, nullptr);
  const QString format = picker->displayFormat();
  EXPECT_TRUE(format.contains("ss")) << format.toStdString();
  EXPECT_FALSE(format.contains('t')) << "no time zone: " << format.toStdString();
  EXPECT_TRUE(picker->displayedSections() & QDateTimeEdit::SecondSection);
}

TEST_F(SpreadSheetGuiTest, RowHeightFitsTheWindow) {
  sheet->SetDefaultRowHeight(17);
  sheet->PreSubclassWindow();
  const int rows = sheet->viewport()->height() / sheet->GetDefaultRowHeight();
  EXPECT_EQ(sheet->viewport()->height(), rows * sheet->GetDefaultRowHeight());
}

}  // namespace

// Tab or Enter in an open list ends its edit with the option moved to, Escape in an editable one
// with the text it began with; after Tab the grid moves to the next cell and opens its editor with
// Tab, after the others it stays.
TEST_F(SpreadSheetGuiTest, TabEnterOrEscapeInAnOpenListEndsTheEdit) {
  const struct {
    bool editable;
    Qt::Key key;
    const char* stored;
    int focusColumn;
  } cases[] = {{false, Qt::Key_Tab, "Unconfined", 3},
               {true, Qt::Key_Tab, "Unconfined", 3},
               {true, Qt::Key_Return, "Unconfined", 2},
               {true, Qt::Key_Escape, "Confined", 2}};
  for (const auto& c : cases) {
    auto combo = kindOf(2, SHEET_COMBO);
    combo->options = {"Confined", "Unconfined"};
    combo->dropDownList = !c.editable;
    sheet->SetColumnKind(std::move(combo));
    sheet->SetItemText(1, 2, "Confined");
    sheet->SetItemText(1, 3, "4.5");
    sheet->SetFocusCell(1, 2);
    QTest::mouseDClick(sheet->viewport(), Qt::LeftButton, {}, cellRect(1, 2).center());
    auto* list = qobject_cast<CInPlaceList*>(sheet->indexWidget(sheet->model()->index(1, 2)));
    ASSERT_NE(list, nullptr) << c.key;
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), c.key);
    QApplication::processEvents();
    EXPECT_EQ(sheet->GetItemText(1, 2), c.stored) << c.key;
    EXPECT_EQ(sheet->GetFocusColumn(), c.focusColumn) << c.key;
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->indexWidget(sheet->model()->index(1, 2)) == nullptr; }))
        << "the list has closed";
    if (c.focusColumn == 3) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return openEditor() != nullptr; })) << "the next cell's editor is open";
      EXPECT_EQ(openEditor()->selectedText(), "4.5") << "opened with Tab, the whole text is selected";
      QTest::keyClick(openEditor(), Qt::Key_Escape);
    }
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QApplication::processEvents();
  }
}

// Tab or Enter in a date picker ends its edit; after Tab the grid moves on to the next cell's editor.
TEST_F(SpreadSheetGuiTest, TabOrEnterInADatePickerEndsTheEdit) {
  const struct {
    Qt::Key key;
    int focusColumn;
  } cases[] = {{Qt::Key_Tab, 1}, {Qt::Key_Return, 0}};
  for (const auto& c : cases) {
    auto date = kindOf(0, SHEET_TIME);
    date->text = "^";
    sheet->SetColumnKind(std::move(date));
    sheet->SetFocusCell(1, 0);
    QTest::mouseDClick(sheet->viewport(), Qt::LeftButton, {}, cellRect(1, 0).center());
    QWidget* picker = sheet->indexWidget(sheet->model()->index(1, 0));
    ASSERT_NE(picker, nullptr) << c.key;
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : picker, c.key);
    QApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet->indexWidget(sheet->model()->index(1, 0)) == nullptr; }))
        << "the picker has closed, key " << c.key;
    EXPECT_EQ(sheet->GetFocusColumn(), c.focusColumn) << c.key;
  }
}

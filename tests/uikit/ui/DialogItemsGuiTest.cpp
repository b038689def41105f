// The dialog item helpers by control id: enabling and showing (single, inverse and over ranges with
// gaps), the numeric exchange through the kit's edits or plain text, check boxes, radio groups and
// moving a control.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <string>

#include "support/ModalDialogs.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

class DialogItems : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
};

// Makes a control of any widget class, gives it the id the helpers search for and returns it. The
// parent owns it, so the pointer lasts as long as the dialog.
template <class Control>
Control* control(QWidget* dialog, int id) {
  auto* made = new Control(dialog);
  setKitControlId(made, id);
  return made;
}

TEST_F(DialogItems, EnableAndShowAnswerWhetherTheControlExistsAndRangesCountOnlyTheFound) {
  QWidget dialog;
  QLineEdit* first = control<QLineEdit>(&dialog, 10);
  QLineEdit* third = control<QLineEdit>(&dialog, 12);  // no control 11
  EXPECT_TRUE(dlgEnableItem(&dialog, 10, false));
  EXPECT_FALSE(first->isEnabled());
  EXPECT_FALSE(dlgEnableItem(&dialog, 11, false));
  EXPECT_TRUE(dlgDisableItem(&dialog, 10, 0));
  EXPECT_TRUE(first->isEnabled()) << "a zero flag enables";
  EXPECT_TRUE(dlgSetItemEnabled(&dialog, 12, 0));
  EXPECT_FALSE(third->isEnabled());
  EXPECT_TRUE(dlgEnableItemOn(&dialog, 12));
  EXPECT_TRUE(third->isEnabled());

  // Both ends of the range belong to it. Ids 10 and 12 exist and 11 does not, so the answer is 2
  // and the gap does not stop the walk.
  EXPECT_EQ(dlgEnableItemRange(&dialog, 10, 12, 0), 2);
  EXPECT_FALSE(first->isEnabled() || third->isEnabled());
  EXPECT_EQ(dlgDisableItemRange(&dialog, 9, 13, 0), 2);
  EXPECT_TRUE(first->isEnabled() && third->isEnabled());
  EXPECT_EQ(dlgEnableItemRange(&dialog, 20, 30, 1), 0);

  EXPECT_EQ(dlgShowItemRange(&dialog, 10, 12, 0), 2);
  // isHidden() reads the control's own flag. isVisible() would be false for every control here,
  // since the dialog itself is never shown.
  EXPECT_TRUE(first->isHidden() && third->isHidden());
  EXPECT_TRUE(dlgShowItemOn(&dialog, 12));
  EXPECT_FALSE(third->isHidden());
  EXPECT_FALSE(dlgShowItem(&dialog, 11, 1));
}

TEST_F(DialogItems, EnablingSetsTheControlsOwnStateWhateverItsGroupShows) {
  QWidget dialog;
  QWidget* group = control<QWidget>(&dialog, 20);
  QLineEdit* inside = control<QLineEdit>(group, 21);
  QLineEdit* other = control<QLineEdit>(group, 22);
  // Starts with its own state off, the opposite of the control beside it, so each of the two calls
  // below has something to change.
  other->setEnabled(false);
  // While the group is disabled both children report disabled whatever their own state, so the
  // result can be seen only after the group is enabled again.
  dlgEnableItem(&dialog, 20, false);
  EXPECT_TRUE(dlgEnableItem(&dialog, 21, false));
  EXPECT_TRUE(dlgEnableItem(&dialog, 22, true));
  dlgEnableItem(&dialog, 20, true);
  EXPECT_FALSE(inside->isEnabled()) << "disabled while its group was: stays disabled with the group back";
  EXPECT_TRUE(other->isEnabled()) << "enabled while its group was disabled: comes back with the group";
}

TEST_F(DialogItems, NumbersGoThroughTheKitEditsAndOtherwiseThroughText) {
  QWidget dialog;
  auto* real = new CEditZELTFloat(20, &dialog);
  auto* whole = new CEditZELTInt(21, &dialog);
  QLineEdit* plain = control<QLineEdit>(&dialog, 22);
  // The flag gives the direction: true copies from the controls into the variables, false from the
  // variables into the controls.
  CDataExchange save{&dialog, true};
  CDataExchange load{&dialog, false};

  // A real edit saved into an int truncates toward zero.
  for (auto [shown, saved] : {std::pair{-2.7, -2}, std::pair{2.7, 2}, std::pair{-0.5, 0}}) {
    real->SetDouble(shown, 1);
    // A start value that no case produces, so an exchange that did nothing would show. The next
    // numbers are traced as -2.7 to -2 and -0.5 to 0, where rounding down would give -3 and -1.
    int value = 99;
    dlgDDXInt(save, 20, value);
    EXPECT_EQ(value, saved) << shown;
  }
  whole->SetInt(7);
  double fromWhole = 0.0;
  dlgDDXDouble(save, 21, fromWhole, 3);
  EXPECT_EQ(fromWhole, 7.0);

  double value = 3.25;
  dlgDDXDouble(load, 20, value, 2);
  EXPECT_DOUBLE_EQ(real->GetDouble(), 3.25);
  dlgDDXDouble(load, 22, value, 2);
  EXPECT_EQ(plain->text().trimmed(), "3.25");
  plain->setText("42");
  int fromText = 0;
  dlgDDXInt(save, 22, fromText);
  EXPECT_EQ(fromText, 42);
  EXPECT_FALSE(save.failed);

  int untouched = 5;
  // No control has id 23, so the variable must keep its value instead of being set to zero.
  dlgDDXInt(save, 23, untouched);
  EXPECT_EQ(untouched, 5) << "no control, no exchange";
}

// A text given to a kit numeric edit by id passes its number filter, as any text the edit is given:
// a text that is not a number leaves the shown value.
TEST_F(DialogItems, TextsGivenToNumericEditsPassTheirFilter) {
  QWidget dialog;
  auto* real = new CEditZELTFloat(20, &dialog);
  auto* whole = new CEditZELTInt(21, &dialog);
  QLineEdit* plain = control<QLineEdit>(&dialog, 22);
  CDataExchange load{&dialog, false};
  // Run before each of the two ways of setting the text, so that a result left by the first cannot
  // pass for the second's.
  const auto showStart = [&] {
    real->SetDouble(2.5, 1);
    whole->SetInt(4);
    plain->setText("0");
  };
  struct Case {
    int id;
    const char* text;
    const char* shown;
  };
  // For the real edit, 1e3 is a number and is shown as typed, while 1-2 is refused and 2.5 stays.
  // The whole-number edit refuses 1.5 and keeps 4. The plain edit has no filter and takes abc.
  for (const Case& c : {Case{20, "abc", "2.5"}, Case{20, "1-2", "2.5"}, Case{20, "1e3", "1e3"}, Case{21, "1.5", "4"},
                        Case{21, "12", "12"}, Case{22, "abc", "abc"}}) {
    showStart();
    EXPECT_TRUE(dlgSetItemText(&dialog, c.id, c.text));
    // The text is read as a Qt property, so one line serves all three edit classes. Trimming
    // allows for padding around a number.
    EXPECT_EQ(kitDialogItem(&dialog, c.id)->property("text").toString().trimmed(), c.shown) << c.id << " " << c.text;
    showStart();
    std::string text = c.text;
    dlgDDXText(load, c.id, text);
    EXPECT_EQ(kitDialogItem(&dialog, c.id)->property("text").toString().trimmed(), c.shown) << "exchange " << c.text;
  }
}

TEST_F(DialogItems, ChecksRadiosAndMoves) {
  QWidget dialog;
  QCheckBox* box = control<QCheckBox>(&dialog, 30);
  box->setTristate(true);
  CDataExchange save{&dialog, true};
  CDataExchange load{&dialog, false};
  // Each state with what the two exchanges save. They differ only for the partly checked box: the
  // first keeps the three states apart and gives 2, the second gives 1 for anything but unchecked.
  const std::pair<Qt::CheckState, std::pair<int, int>> checks[]{
      {Qt::Unchecked, {0, 0}}, {Qt::Checked, {1, 1}}, {Qt::PartiallyChecked, {2, 1}}};
  for (const auto& [state, saved] : checks) {
    box->setCheckState(state);
    unsigned char plain = 9, byte = 9;
    dlgDDXBoolCheck(save, 30, plain);
    dlgDDXCheckByte(save, 30, byte);
    EXPECT_EQ(plain, saved.first) << state;
    EXPECT_EQ(byte, saved.second) << state;
  }
  unsigned char indeterminate = 2;
  dlgDDXBoolCheck(load, 30, indeterminate);
  EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);

  QRadioButton* radios[] = {control<QRadioButton>(&dialog, 40), control<QRadioButton>(&dialog, 41),
                            control<QRadioButton>(&dialog, 42)};
  control<QCheckBox>(&dialog, 43);  // ends the group
  int choice = 1;
  // The value is a position counted from the group's first button, so 1 checks id 41.
  dlgDDXRadio(load, 40, choice);
  EXPECT_TRUE(radios[1]->isChecked());
  radios[2]->setChecked(true);
  dlgDDXRadio(save, 40, choice);
  EXPECT_EQ(choice, 2);

  QLineEdit* edit = control<QLineEdit>(&dialog, 50);
  edit->setGeometry(5, 6, 20, 10);
  dlgMoveItem(&dialog, 50, 0, 0, 0, 0);
  EXPECT_EQ(edit->geometry(), QRect(5, 6, 20, 10));
  // Traced through: left 5 + 3 = 8, top 6 - 2 = 4, width 20 + 10 = 30 and height 10 + 4 = 14.
  dlgMoveItem(&dialog, 50, 3, -2, 10, 4);  // right and bottom move by (dx + dw, dy + dh)
  EXPECT_EQ(edit->geometry(), QRect(8, 4, 30, 14));
  // No control has id 51 and the call below has no dialog; neither may move the edit.
  dlgMoveItem(&dialog, 51, 3, 3, 3, 3);
  EXPECT_FALSE(dlgMoveControl(nullptr, edit, 1, 1, 0, 0));
  EXPECT_EQ(edit->geometry(), QRect(8, 4, 30, 14));
}

// Groups whose ids follow on: each takes only the buttons Qt makes exclusive with its first one.
TEST_F(DialogItems, ARadioGroupEndsWhereTheNextGroupsButtonsBegin) {
  QWidget dialog;
  QWidget* firstBox = new QWidget(&dialog);
  QWidget* secondBox = new QWidget(&dialog);
  // The ids run from 60 to 65 without a gap, so the numbers cannot show where a group ends.
  // Buttons with one parent exclude each other, which parts 61 from 62.
  QRadioButton* radios[] = {control<QRadioButton>(firstBox, 60), control<QRadioButton>(firstBox, 61),
                            control<QRadioButton>(secondBox, 62), control<QRadioButton>(secondBox, 63),
                            control<QRadioButton>(&dialog, 64), control<QRadioButton>(secondBox, 65)};
  // A button group makes 64 and 65 one group across two parents.
  QButtonGroup spanning;
  spanning.addButton(radios[4]);
  spanning.addButton(radios[5]);
  CDataExchange load{&dialog, false};
  CDataExchange save{&dialog, true};
  // Positions within each group: 1 from id 60 is 61, 0 from 62 is 62 itself, and 1 from 64 is 65,
  // which has another parent but the same button group.
  int first = 1, second = 0, third = 1;
  dlgDDXRadio(load, 60, first);
  dlgDDXRadio(load, 62, second);
  dlgDDXRadio(load, 64, third);
  EXPECT_TRUE(radios[1]->isChecked());
  EXPECT_TRUE(radios[2]->isChecked());
  EXPECT_TRUE(radios[5]->isChecked());
  radios[0]->setChecked(true);
  // Overwrites the loaded values, so the checks below see what saving wrote.
  first = second = third = 9;
  dlgDDXRadio(save, 60, first);
  dlgDDXRadio(save, 62, second);
  dlgDDXRadio(save, 64, third);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0) << "loading the first group left the second one's choice alone";
  EXPECT_EQ(third, 1);
}

// A group given by its ids follows the list's order, not the ids'; an id with no button keeps its
// place; with none checked saving gives -1.
TEST_F(DialogItems, ARadioGroupByIdsTakesTheOrderOfItsList) {
  QWidget dialog;
  QRadioButton* radios[] = {control<QRadioButton>(&dialog, 75), control<QRadioButton>(&dialog, 71),
                            control<QRadioButton>(&dialog, 90)};
  CDataExchange load{&dialog, false};
  CDataExchange save{&dialog, true};
  int none = 9;
  // Nothing is checked yet. The positions are 0 for id 75, 1 for 71, 2 for 80, which has no
  // button, and 3 for 90.
  dlgDDXRadio(save, {75, 71, 80, 90}, none);
  EXPECT_EQ(none, -1);
  // Position 2 is left out because it has no button to check. Position 3 shows that the missing
  // one still counts: 90 is the third button but the fourth in the list.
  for (int value : {0, 1, 3}) {
    SCOPED_TRACE(value);
    dlgDDXRadio(load, {75, 71, 80, 90}, value);
    EXPECT_EQ(radios[0]->isChecked(), value == 0);
    EXPECT_EQ(radios[1]->isChecked(), value == 1);
    EXPECT_EQ(radios[2]->isChecked(), value == 3);
    int saved = 9;
    dlgDDXRadio(save, {75, 71, 80, 90}, saved);
    EXPECT_EQ(saved, value);
  }
}

}  // namespace

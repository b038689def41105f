/*
 * Drives the general-purpose modal dialogs through their real widgets: value entry, list
 * selection, text display and the duplicate options. Opening a dialog blocks, so each test first
 * hands whenModal a function that inspects the open dialog, changes it and presses a button, and
 * then makes the call that opens it. Button 1 is OK and button 2 is Cancel. After the call
 * returns, the tests compare the caller's data and the frame's project-modified bits with what
 * that button should have committed.
 */
#include <QAbstractButton>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include "uikit/ui/KitControl.h"
#include "wingui/legacy/GetData.h"
#include "wingui/legacy/ui/DlgDuplicate.h"
#include "wingui/legacy/ui/DlgGetData.h"
#include "wingui/legacy/ui/DlgSelectFromList.h"
#include "wingui/legacy/ui/DlgShowText.h"
#include "wingui/legacy/ui/GuiTestSupport.h"

namespace {

// Finds a control by its dialog item number and checks its widget type. Both an unknown number and
// another type give null and a recorded failure; EXPECT is used because ASSERT cannot return from
// a function that has a result.
template <typename T>
T* item(QWidget* dialog, int id) {
  auto* control = qobject_cast<T*>(kitDialogItem(dialog, id));
  EXPECT_NE(control, nullptr) << "control " << id;
  return control;
}

void press(QWidget* dialog, int id) { item<QAbstractButton>(dialog, id)->click(); }

// Types into the value edit and leaves it, as moving to another control would.
QString typeAndLeave(QWidget* dialog, const QString& text) {
  QLineEdit* edit = item<QLineEdit>(dialog, 3);
  edit->setText(text);
  // The focus-out event is sent directly, so the edit need not hold the real keyboard focus.
  // sendEvent delivers it at once, and the text returned is therefore already the clamped and
  // reformatted one.
  QFocusEvent leave(QEvent::FocusOut);
  QApplication::sendEvent(edit, &leave);
  return edit->text();
}

class GenericDialogs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
  // The duplicate options are shared by the whole program, so each test resets them to their
  // defaults.
  void SetUp() override { gnDuplicateOptions() = {}; }
  RecordingFrame frame;
};

}  // namespace

// Text without a number reads as 0 and is then clamped: in 0..1, "5" gives 1 and "-3" gives 0.
TEST_F(GenericDialogs, DecimalEntryIsClampedWhenTheEditIsLeftAndKeptOnCancel) {
  struct Case {
    const char* typed;
    const char* shown;
    double value;
  } cases[] = {{"5", "1.0", 1.0}, {"abc", "0.0", 0.0}, {"-3", "0.0", 0.0}, {"0.25", "0.25", 0.25}};
  for (const Case& c : cases) {
    EGetDouble value("Caption", "Value:", false, 0.5, 0.0, 1.0);
    CDlgGetData dialog(value);
    whenModal([&](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), "Caption");
      EXPECT_EQ(item<QLabel>(d, 2439)->text(), "Value:");
      EXPECT_EQ(item<QLineEdit>(d, 3)->text(), "0.5");
      EXPECT_EQ(typeAndLeave(d, c.typed), c.shown) << c.typed;
      // Leaving an emptied edit neither fills it again nor changes the item, so the value read
      // just before is the one checked after Cancel.
      EXPECT_EQ(typeAndLeave(d, ""), "") << "empty text is never read";
      press(d, 2);
    });
    EXPECT_EQ(dialog.DoModal(), 2);
    EXPECT_DOUBLE_EQ(value.value(), c.value) << c.typed << ": the item keeps what was read, within the bounds";
  }
}

TEST_F(GenericDialogs, WrappersWriteTheValueOnlyOnOkWithAValue) {
  double real = 7.0;
  // The item opens blank despite the 7.0 passed in, so OK without typing has no value to return.
  whenModal([](QWidget* d) { press(d, 1); });
  EXPECT_FALSE(gnGetDouble("Get", "Value:", real, true, 0.0, 10.0)) << "OK on a blank item";
  EXPECT_EQ(real, 7.0);
  whenModal([](QWidget* d) {
    EXPECT_EQ(typeAndLeave(d, "3"), "3.0");
    typeAndLeave(d, "");
    press(d, 1);
  });
  EXPECT_FALSE(gnGetDouble("Get", "Value:", real, true, 0.0, 10.0)) << "a value typed and erased again on a blank item";
  EXPECT_EQ(real, 7.0);

  whenModal([](QWidget* d) {
    QLineEdit* edit = item<QLineEdit>(d, 3);
    edit->setFocus();
    // The edit is not left here: Enter alone has to read the text before the dialog closes.
    edit->setText("2.5");
    QTest::keyClick(edit, Qt::Key_Return);
  });
  EXPECT_TRUE(gnGetDouble("Get", "Value:", real, true, 0.0, 10.0)) << "Enter presses OK with the typed value";
  EXPECT_EQ(real, 2.5);

  int whole = 4;
  whenModal([](QWidget* d) {
    EXPECT_EQ(typeAndLeave(d, "99"), "20");
    press(d, 2);
  });
  EXPECT_FALSE(gnGetInt("Get", "Count:", whole, false, 1, 20));
  EXPECT_EQ(whole, 4) << "Cancel leaves the caller's value";
  whenModal([](QWidget* d) {
    // Reading stops at the first character that is no digit, so "12abc" counts as 12.
    EXPECT_EQ(typeAndLeave(d, "12abc"), "12");
    press(d, 1);
  });
  EXPECT_TRUE(gnGetInt("Get", "Count:", whole, false, 1, 20));
  EXPECT_EQ(whole, 12);

  std::string name = "old";
  whenModal([](QWidget* d) {
    typeAndLeave(d, "   ");
    press(d, 1);
  });
  // Unlike the numeric wrappers, this one stores the text even when it returns false, so the
  // result alone tells a caller whether a name was entered.
  EXPECT_FALSE(gnGetString("Get", "Name:", name, false)) << "blanks only";
  EXPECT_EQ(name, "   ");
  EXPECT_EQ(frame.modified, 0u);
}

TEST_F(GenericDialogs, ListTicksAndChoiceAreWrittenBackOnlyOnOk) {
  // With an empty title the dialog calls itself "Select". The ticks are held one per row in a
  // vector beside the names.
  SelectFromListRecord solids{"", {"Solid 1", "Solid 2", "Solid 3"}, -1, true, {0, 1, 0}};
  whenModal([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Select");
    QListWidget* list = item<QListWidget>(d, 2277);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    list->item(1)->setCheckState(Qt::Unchecked);
    list->item(2)->setCheckState(Qt::Checked);
    press(d, 2);
  });
  EXPECT_FALSE(gnSelectFromList(solids));
  EXPECT_EQ(solids.ticked, (std::vector<unsigned char>{0, 1, 0}));
  EXPECT_EQ(frame.modified, 0u) << "Cancel leaves the project-modified flags";

  // The same edits as before, now closed with OK, so the pressed button is the sole difference
  // between the two outcomes.
  whenModal([](QWidget* d) {
    QListWidget* list = item<QListWidget>(d, 2277);
    list->item(1)->setCheckState(Qt::Unchecked);
    list->item(2)->setCheckState(Qt::Checked);
    press(d, 1);
  });
  EXPECT_TRUE(gnSelectFromList(solids));
  EXPECT_EQ(solids.ticked, (std::vector<unsigned char>{0, 0, 1}));
  EXPECT_EQ(frame.modified, 1u);

  // In single-choice mode the row comes from the list selection and not from check marks: selected
  // goes in as 1 and comes back as 2.
  SelectFromListRecord one{"Pick a layer", {"Top", "Middle", "Bottom"}, 1, false, {}};
  whenModal([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Pick a layer");
    QListWidget* list = item<QListWidget>(d, 2277);
    EXPECT_TRUE(list->item(1)->isSelected());
    list->item(1)->setSelected(false);
    list->item(2)->setSelected(true);
    press(d, 1);
  });
  EXPECT_TRUE(gnSelectFromList(one));
  EXPECT_EQ(one.selected, 2);

  // OK on a list without rows still counts as accepted and leaves the ticks empty.
  SelectFromListRecord empty{"", {}, -1, true, {}};
  whenModal([](QWidget* d) {
    EXPECT_EQ(item<QListWidget>(d, 2277)->count(), 0);
    press(d, 1);
  });
  EXPECT_TRUE(gnSelectFromList(empty));
  EXPECT_TRUE(empty.ticked.empty());
}

TEST_F(GenericDialogs, TextWindowShowsTheTextReadOnly) {
  whenModal([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "Errors");
    QPlainTextEdit* text = item<QPlainTextEdit>(d, 2133);
    EXPECT_EQ(text->toPlainText(), "line 1\nline 2");
    EXPECT_TRUE(text->isReadOnly());
    // Compares with the system's fixed font instead of a named family, which differs between
    // machines.
    EXPECT_EQ(text->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    EXPECT_EQ(item<QLabel>(d, 2648)->text(), "2 failures");
    EXPECT_EQ(item<QAbstractButton>(d, 56565)->text(), "Help...");
    press(d, 1);
  });
  EXPECT_EQ(gnShowText("line 1\nline 2", "Errors", "2 failures"), 1);
}

TEST_F(GenericDialogs, DuplicateOptionsChangeOnlyOnOk) {
  // Opens the dialog once, enters a tolerance and an action, and closes it with the given button.
  // The return value is the dialog's own, true for OK.
  const auto edit = [](double tolerance, int button, int close) {
    whenModal([=](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), "Node Duplicate Options");
      // Radio buttons are numbered from 6 by action, so button 7 stands for action 1. As the first
      // run is cancelled, the second must open on button 6 again.
      EXPECT_TRUE(item<QRadioButton>(d, 6 + gnDuplicateOptions().action)->isChecked());
      item<QLineEdit>(d, 4)->setText(QString::number(tolerance));
      item<QRadioButton>(d, button)->setChecked(true);
      press(d, close);
    });
    return gnDoDuplicateDialog();
  };
  EXPECT_FALSE(edit(0.5, 7, 2));
  EXPECT_EQ(gnDuplicateOptions().tolerance, 0.0);
  EXPECT_EQ(gnDuplicateOptions().action, 0);
  EXPECT_EQ(frame.modified, 0u);
  EXPECT_TRUE(edit(0.5, 7, 1));
  EXPECT_EQ(gnDuplicateOptions().tolerance, 0.5);
  EXPECT_EQ(gnDuplicateOptions().action, 1);
  EXPECT_EQ(frame.modified, 1u);
}

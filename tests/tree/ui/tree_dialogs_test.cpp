/*
 * Runs the tree's dialogs, mostly through the functions that open them, and checks what comes back
 * on OK and on Cancel. A modal call blocks until its dialog closes, so a test first queues a step
 * with whenModal and then makes the call; the step runs inside the dialog's event loop, works its
 * controls and closes it. One queued step serves one dialog, so another has to be queued before
 * the next call. Controls are found by number: button 1 is OK or Yes, button 2 is Cancel or No.
 * Plain message boxes are answered from the queue in ui instead.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <functional>
#include <map>

#include "tree/DateOf.h"
#include "data/tree/Questions.h"
#include "data/tree/ui/DialogChooseTextEditor.h"
#include "data/tree/ui/DlgComboBox.h"
#include "data/tree/ui/DlgRadioGroup.h"
#include "data/tree/ui/DlgRefTime.h"
#include "data/tree/ui/TreeDialogs.h"
#include "platform/RecordingUserInterface.h"
#include "uikit/DialogPlacement.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/KitControl.h"

namespace {
int treeDialogsArgc = 1;
char treeDialogsName[] = "zelt-test";
char* treeDialogsArgv[] = {treeDialogsName, nullptr};

class TreeDialogsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(treeDialogsArgc, treeDialogsArgv);
    // Has to run before the first question is asked, so that the ut functions open these dialogs.
    ptInstallTreeDialogs();
  }
  // Runs the step on the modal dialog once it is up.
  static void whenModal(std::function<void(QWidget*)> step) {
    // The zero timer cannot fire before events are processed again, which happens once the dialog
    // runs its own loop. The step is captured by value because whenModal has returned by then.
    QTimer::singleShot(0, [step] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_TRUE(dialog);
      step(dialog);
    });
  }
  static void click(QWidget* dialog, int id) {
    // The cast gives null for a control that is not a button, so a wrong number is reported with
    // its value instead of crashing.
    auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id));
    ASSERT_TRUE(button) << id;
    button->click();
  }

  RecordingUserInterface ui;
};

TEST_F(TreeDialogsTest, DontAskAgainIsTakenOnEitherAnswer) {
  struct Case {
    bool tick;
    int button;
    bool answer, ask;
  };
  // With the tick set, ask becomes false after No as well as after Yes; without it, ask stays
  // true.
  const Case cases[] = {{true, 2, false, false}, {true, 1, true, false}, {false, 2, false, true}, {false, 1, true, true}};
  for (const Case& c : cases) {
    whenModal([c](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), "Inquiry");
      static_cast<QCheckBox*>(kitDialogItem(dialog, 17954))->setChecked(c.tick);
      click(dialog, c.button);
    });
    // answer starts as the opposite of what is expected, so a call that leaves it untouched fails.
    bool answer = !c.answer, ask = true;
    utAskYesNo(1, "Replace the file?", &answer, &ask);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(ask, c.ask);
  }
  // The questions were put by the dialog, so none of them reached the recording interface.
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TreeDialogsTest, PlainYesNoHasNoIconForOtherTypes) {
  ui.queueAnswer(IDYES);
  bool answer = false;
  // A null ask pointer means there is no "don't ask again" choice to offer, so a plain message box
  // is used and takes the queued IDYES.
  utAskYesNo(7, "Go on?", &answer, nullptr);
  EXPECT_TRUE(answer);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::None);
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
}

TEST_F(TreeDialogsTest, RadioGroupWithoutPromptStartsWithTheFirstOption) {
  // The sizes compared are the dialogs' own, not a place remembered from an earlier use of the dialog.
  dlgWritePlacement(319, POS_MEMORY_POSITION_AND_SIZE, KitRect{});
  CDlgRadioGroup withPrompt("Pick", "One", "Two", 1, "Which one?");
  CDlgRadioGroup without("Pick", "One", "Two", 1, "");
  withPrompt.show();
  without.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&without));
  auto* first = static_cast<QRadioButton*>(kitDialogItem(&without, 2266));
  EXPECT_FALSE(kitDialogItem(&without, 2439)->isVisible());
  // The first button sits right at the top margin, so the hidden prompt leaves no gap behind.
  EXPECT_EQ(first->y(), without.layout()->contentsMargins().top());
  EXPECT_LT(without.height(), withPrompt.height());
  // The initial value 1 checks the second button; the first option is first in place, not in
  // choice.
  EXPECT_TRUE(static_cast<QRadioButton*>(kitDialogItem(&without, 2267))->isChecked());
  EXPECT_EQ(first->text(), "One");
  EXPECT_EQ(without.windowTitle(), "Pick");
}

TEST_F(TreeDialogsTest, RadioGroupAnswersOnOkOnly) {
  whenModal([](QWidget* dialog) {
    static_cast<QRadioButton*>(kitDialogItem(dialog, 2267))->setChecked(true);
    click(dialog, 1);
  });
  int selected = 0;
  // A null prompt is accepted. Option 2267 is the second, so OK changes selected from 0 to 1.
  EXPECT_TRUE(utAskRadioGroup("Pick", "One", "Two", &selected, nullptr));
  EXPECT_EQ(selected, 1);
  whenModal([](QWidget* dialog) {
    static_cast<QRadioButton*>(kitDialogItem(dialog, 2266))->setChecked(true);
    click(dialog, 2);
  });
  // The step checks the first option and then cancels, so selected must stay 1 and not become 0.
  EXPECT_FALSE(utAskRadioGroup("Pick", "One", "Two", &selected, "Which?"));
  EXPECT_EQ(selected, 1);
}

TEST_F(TreeDialogsTest, ComboBoxAnswersOnOkAndKeepsTheChoiceOnCancel) {
  const std::vector<std::string> choices{"alpha", "beta", "gamma"};
  whenModal([](QWidget* dialog) {
    auto* combo = static_cast<CComboBoxZELT*>(kitDialogItem(dialog, 1015));
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(dialog->windowTitle(), "Layer");
    // Moves the choice before cancelling, so that the test can tell whether a cancelled choice
    // leaks into selected.
    combo->setCurrentIndex(2);
    click(dialog, 2);
  });
  int selected = 1;
  EXPECT_FALSE(utAskComboBox("Layer", "Choose a layer", choices, &selected));
  EXPECT_EQ(selected, 1);
  whenModal([](QWidget* dialog) {
    static_cast<CComboBoxZELT*>(kitDialogItem(dialog, 1015))->setCurrentIndex(2);
    click(dialog, 1);
  });
  EXPECT_TRUE(utAskComboBox("Layer", "Choose a layer", choices, &selected));
  EXPECT_EQ(selected, 2);
}

TEST_F(TreeDialogsTest, ReferenceTimeTakesDateAndTimeFromTheirPickers) {
  whenModal([](QWidget* w) {
    auto* dialog = static_cast<CDlgRefTime*>(w);
    EXPECT_EQ(dialog->DateControl()->date(), QDate(2004, 3, 5));
    dialog->DateControl()->setDate(QDate(2010, 7, 1));
    dialog->TimeControl()->setTime(QTime(6, 30, 15));
    click(dialog, 1);
  });
  EDate value = dateOf(2004, 3, 5, 12, 0, 0);
  utChooseReferenceTime(value);
  const reftimerec r = fnRefTimeFromDate(value);
  // Seconds are stored as a floating-point number, so they are cast to fit the list of integers.
  EXPECT_EQ((std::vector<int>{r.year, r.month, r.day, r.hour, r.minute, static_cast<int>(r.seconds)}),
            (std::vector<int>{2010, 7, 1, 6, 30, 15}));
}

TEST_F(TreeDialogsTest, ReferenceTimeWithoutDateStartsFromToday) {
  whenModal([](QWidget* w) {
    auto* dialog = static_cast<CDlgRefTime*>(w);
    EXPECT_EQ(dialog->DateControl()->date(), QDate::currentDate());
    // Closes without OK, yet the value ends up in the current year: the fallback to today does not
    // depend on the answer.
    w->close();
  });
  // 30 December 1899 is day zero of Windows automation dates, and it is treated here as having no
  // date.
  EDate value = dateOf(1899, 12, 30, 12, 0, 0);
  utChooseReferenceTime(value);
  EXPECT_EQ(fnRefTimeFromDate(value).year, QDate::currentDate().year());
}

// The record opens at its date and whole second; OK takes the choice and keeps the used flag, Cancel
// keeps the record.
TEST_F(TreeDialogsTest, EditingAReferenceTimeTakesTheChoiceOnOkOnly) {
  // With 59.7 seconds the picker shows 59, so the fraction is cut off and not rounded up into the
  // next minute. Cancel must then leave 59.7 in the record, not the 59 that was shown.
  reftimerec record{2004, 3, 5, 12, 0, 59.7, false};
  whenModal([](QWidget* w) {
    auto* dialog = static_cast<CDlgRefTime*>(w);
    EXPECT_EQ(dialog->TimeControl()->time(), QTime(12, 0, 59));
    w->close();
  });
  EXPECT_FALSE(fnEditRefTime(record));
  EXPECT_EQ(record.seconds, 59.7);
  whenModal([](QWidget* w) {
    auto* dialog = static_cast<CDlgRefTime*>(w);
    dialog->DateControl()->setDate(QDate(2010, 7, 1));
    dialog->TimeControl()->setTime(QTime(6, 30, 15));
    click(dialog, 1);
  });
  EXPECT_TRUE(fnEditRefTime(record));
  EXPECT_EQ(record, (reftimerec{2010, 7, 1, 6, 30, 15.0, false}));
}

TEST_F(TreeDialogsTest, ClearedTimePickerGivesAnInvalidTime) {
  CDlgRefTime dialog(dateOf(2004, 3, 5, 12, 0, 0));
  whenModal([&dialog](QWidget*) {
    // Clearing the box disables the picker. OK still closes with 1, but the resulting value is
    // marked as not valid.
    dialog.TimeSet()->setChecked(false);
    EXPECT_FALSE(dialog.TimeControl()->isEnabled());
    click(&dialog, 1);
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_FALSE(dialog.m_value.valid);
}

// Makes a program lookup from a table of extensions. The table is copied into the function, so it
// outlives the argument; for an unknown extension the function returns false and leaves both
// outputs alone.
ProgramLookup lookupOf(std::map<std::string, std::string> programs) {
  return [programs](const std::string& ext, std::string& program, std::string& description) {
    auto it = programs.find(ext);
    if (it == programs.end()) return false;
    program = it->second;
    description = "";
    return true;
  };
}

TEST_F(TreeDialogsTest, EditorChooserListsProgramsAndReturnsTheChoice) {
  CDialogChooseTextEditor dialog("/tmp/data file.txt", "/opt/vi", true);
  dialog.SetLookup(lookupOf({{".txt", "/usr/bin/gedit"}, {".htm", "/usr/bin/gedit"}}),
                   [](const std::string&) { return std::string(); });
  whenModal([&dialog](QWidget*) {
    EXPECT_EQ(dialog.windowTitle(), "View Data File");
    // Both extensions lead to the same program, which is listed once; with the current editor
    // /opt/vi that makes two entries.
    EXPECT_EQ(dialog.Combo()->count(), 2);
    EXPECT_EQ(dialog.Combo()->currentText(), "/opt/vi");
    EXPECT_TRUE(static_cast<QCheckBox*>(kitDialogItem(&dialog, 21))->isChecked());
    dialog.Combo()->setCurrentIndex(0);
    static_cast<QCheckBox*>(kitDialogItem(&dialog, 21))->setChecked(false);
    click(&dialog, 1);
  });
  EXPECT_EQ(dialog.DoModal(), 1);
  EXPECT_EQ(dialog.m_chosenEditor, "/usr/bin/gedit");
  // The box starts ticked, from the true passed to the constructor, and the step clears it, which
  // gives 0.
  EXPECT_EQ(dialog.m_neverAsk, 0);
}

TEST_F(TreeDialogsTest, EditorChooserWithNothingToOfferTakesNoEditor) {
  CDialogChooseTextEditor dialog("/tmp/a.txt", "", false);
  dialog.SetLookup(lookupOf({}), [](const std::string&) { return std::string(); });
  whenModal([&dialog](QWidget*) {
    // The empty table finds no program for any extension, so there is nothing to accept and the
    // test leaves through Cancel.
    EXPECT_FALSE(kitDialogItem(&dialog, 1)->isEnabled());
    click(&dialog, 2);
  });
  EXPECT_EQ(dialog.DoModal(), 2);
  EXPECT_EQ(dialog.m_chosenEditor, "");
}
}  // namespace

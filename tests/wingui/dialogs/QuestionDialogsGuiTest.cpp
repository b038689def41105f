/*
 * Drives the modal question dialogs as a user would and checks the answers that come back to the
 * caller. Asking blocks until the dialog closes, so each test first queues its steps with
 * whenModal, directly or through answer, and only then asks; the steps run while the dialog is up
 * and must end by closing it. Controls are reached by item number: 1 is OK or Yes, 2 Cancel, 7 No
 * and 3 the edit. The installed asker and the busy count are shared state, which the fixture puts
 * back after each test.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "platform/BusyState.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/KitControl.h"
#include "wingui/dialogs/Questions.h"
#include "wingui/dialogs/ui/DlgYesNoCancel.h"
#include "wingui/dialogs/ui/QtQuestionAsker.h"
#include "wingui/dialogs/ui/QuestionUserInterface.h"
#include "wingui/ui/QtGuiThreadCaller.h"

namespace {

// QApplication keeps referring to argc and argv for its whole life, so they cannot be locals of
// the set-up function.
int argc = 1;
char name[] = "zelt-test";
char* argv[] = {name, nullptr};

class QuestionDialogsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A process may hold only one QApplication, so an existing one is reused; it is not deleted
    // here and stays for later suites.
    if (!qApp) new QApplication(argc, argv);
  }
  void SetUp() override { setQuestionAsker(&asker); }
  void TearDown() override {
    // The asker is a member of the fixture: it has to be unregistered before it is destroyed, or
    // the global pointer would dangle.
    setQuestionAsker(nullptr);
    // Tests that call ouSetBusy(true) leave the count raised; this clears it for the next one.
    ouResetBusy();
  }
  QtQuestionAsker asker;
};

// Runs the steps on the question dialog once it is up; each step gets the dialog and its edit.
void answer(std::function<void(QWidget*, CEditZELT*)> steps) {
  // Captures steps by copy, since the parameter is gone by the time the dialog opens.
  whenModal([steps](QWidget* dialog) {
    auto* edit = dynamic_cast<CEditZELT*>(kitDialogItem(dialog, 3));
    if (!edit) return ADD_FAILURE() << "no edit at item 3";
    edit->setFocus();
    steps(dialog, edit);
  });
}

void press(QWidget* dialog, int id) { QTest::mouseClick(kitDialogItem(dialog, id), Qt::LeftButton); }

TEST_F(QuestionDialogsTest, TextAnswerReplacesTheStringOnlyWhenConfirmed) {
  std::string text = "old";
  bool cancelled = false;
  answer([](QWidget* dialog, CEditZELT* edit) {
    EXPECT_EQ(edit->text(), "old");
    EXPECT_EQ(edit->selectedText(), "old") << "the whole text is selected";
    EXPECT_EQ(dialog->windowTitle(), "Name");
    EXPECT_EQ(ouIsBusy(), 0) << "the layer is idle while the question is up";
    edit->setText("new");
    press(dialog, 1);
  });
  // Raises the count to 1, so that the 0 seen inside the dialog shows the question suspends it and
  // the 1 afterwards shows it is restored.
  ouSetBusy(true);
  EXPECT_TRUE(ouAskString("Name", "Enter a name:", text, &cancelled));
  EXPECT_EQ(ouIsBusy(), 1) << "the busy count comes back";
  EXPECT_EQ(text, "new");
  EXPECT_FALSE(cancelled);

  answer([](QWidget* dialog, CEditZELT* edit) {
    edit->setText("thrown away");
    press(dialog, 2);
  });
  // Starts from the "new" of the first round, which Cancel must leave in place while setting the
  // flag.
  EXPECT_FALSE(ouAskString("Name", "Enter a name:", text, &cancelled));
  EXPECT_EQ(text, "new");
  EXPECT_TRUE(cancelled);
}

// With the range 1 to 100, the first OK on 500 only rewrites the field to 100 and keeps the dialog
// open, so the user sees the changed number; the second OK accepts it.
TEST_F(QuestionDialogsTest, IntegerOutsideTheRangeIsClampedAndNotTakenAtOnce) {
  int value = 5;
  int okPresses = 0;
  answer([&okPresses](QWidget* dialog, CEditZELT* edit) {
    edit->selectAll();
    QTest::keyClicks(edit, "500");
    press(dialog, 1);
    ++okPresses;
    EXPECT_TRUE(dialog->isVisible()) << "OK with a number out of range does not close";
    EXPECT_EQ(edit->text(), "100");
    press(dialog, 1);
    ++okPresses;
  });
  EXPECT_TRUE(ouAskMe(value, 1, 100, "Count:", "Count", 0));
  EXPECT_EQ(okPresses, 2);
  EXPECT_EQ(value, 100);
}

// A number typed out of the range and then taken back with Escape is not the answer: the first OK
// takes the value the field shows again.
TEST_F(QuestionDialogsTest, NumberTakenBackWithEscapeIsNotClampedOnOk) {
  const struct {
    const char* mode;
    const char* typed;
    std::function<double(double)> ask;  // asks with the starting value, returns the answer
    double expected;
  } cases[] = {
      {"integer", "500",
       [](double start) {
         // A refused question yields -1, which matches neither expected value, so it cannot pass
         // for an answer.
         int value = static_cast<int>(start);
         return ouAskMe(value, 1, 100, "Count:", "Count", 0) ? double(value) : -1.0;
       },
       5.0},
      {"real", "50",
       [](double start) {
         double value = start;
         return ouAskReal(value, -1, -10.0, 10.0, "Factor:", "Factor", 0, 4) ? value : -1.0;
       },
       2.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    int okPresses = 0;
    QString shownAfterEscape;
    answer([&](QWidget* dialog, CEditZELT* edit) {
      edit->selectAll();
      QTest::keyClicks(edit, c.typed);
      QTest::keyClick(edit, Qt::Key_Escape);
      shownAfterEscape = edit->text();
      press(dialog, 1);
      ++okPresses;
      // If the first OK was refused, the second press lets the blocking ask return, and the count
      // of 2 then fails the test instead of hanging it.
      if (!dialog->isVisible()) return;
      press(dialog, 1);  // the dialog refused the first OK; the second takes what it shows
      ++okPresses;
    });
    // The expected value is also the starting one: typing 500 over 5 and pressing Escape must give
    // 5, not the clamped 100.
    EXPECT_EQ(c.ask(c.expected), c.expected);
    EXPECT_EQ(shownAfterEscape.toDouble(), c.expected) << "Escape shows the starting value again";
    EXPECT_EQ(okPresses, 1) << "the first OK closes";
  }
}

TEST_F(QuestionDialogsTest, RealShowsTheDecimalsItNeedsAndAsksFromAnotherThread) {
  double value = 2.5;
  answer([](QWidget* dialog, CEditZELT* edit) {
    EXPECT_EQ(edit->text(), "2.5") << "digits -1 with flags 4: no trailing zeros";
    edit->selectAll();
    QTest::keyClicks(edit, "-0.125");
    press(dialog, 1);
  });
  // The application thread asks; the dialog runs on the UI thread meanwhile.
  QtGuiThreadCaller uiThread;
  bool confirmed = false;
  // Polled here while qWait keeps events running. Joining at once would block the thread the
  // dialog needs, and neither thread could go on.
  std::atomic<bool> done = false;
  std::thread asking([&] {
    confirmed = ouAskReal(value, -1, -10.0, 10.0, "Factor:", "Factor", 0, 4);
    done = true;
  });
  while (!done) QTest::qWait(20);
  // Only after the join are confirmed and value read, so these plain variables need no lock.
  asking.join();
  EXPECT_TRUE(confirmed);
  EXPECT_DOUBLE_EQ(value, -0.125);
}

// The buttons a question shows (Yes, No, Cancel in their row), what each way out answers, and the
// row centred in a dialog that fits a short text.
TEST_F(QuestionDialogsTest, YesNoCancelShowsTheCaptionsAskedForAndAnswersByTheWayOut) {
  constexpr int kEscape = 0;
  struct Case {
    const char *yes, *no, *cancel;
    int pressed;  // the button's item, or Escape
    QStringList shown;
    int answer;
  };
  // "NONE" removes a button, an empty caption keeps the standard one and other text replaces it:
  // "", "", "Stop" shows Yes, No, Stop. Yes answers 1, No 0 and Escape -1.
  const Case cases[] = {
      {"Save", "NONE", "", 1, {"Save", "Cancel"}, 1},
      {"Save", "NONE", "", kEscape, {"Save", "Cancel"}, -1},
      {"", "", "Stop", 7, {"Yes", "No", "Stop"}, 0},
      {"NONE", "Keep", "NONE", 7, {"Keep"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown.join(",").toStdString() + " " + std::to_string(c.pressed));
    CDlgYesNoCancel dialog;
    dialog.m_text = "Save?";
    dialog.m_yesCaption = c.yes;
    dialog.m_noCaption = c.no;
    dialog.m_cancelCaption = c.cancel;
    QStringList shown;
    // Starts at a value the check rejects, so steps that never ran cannot pass.
    int busy = -1;
    int left = 0, right = 0;
    whenModal([&](QWidget* modal) {
      EXPECT_EQ(modal, &dialog);
      busy = ouIsBusy();
      QAbstractButton* first = nullptr;
      QAbstractButton* last = nullptr;
      // Left-to-right order, not numeric: first and last must end up as the outermost visible
      // buttons.
      for (int id : {1, 7, 2}) {
        auto* button = dynamic_cast<QAbstractButton*>(kitDialogItem(&dialog, id));
        if (!button || !button->isVisible()) continue;
        shown << button->text();
        if (!first) first = button;
        last = button;
      }
      // QRect::right() is left + width - 1, hence the extra 1: in a dialog 200 wide, a last button
      // whose right is 179 leaves 200 - 1 - 179 = 20 pixels, to compare with a left of 20.
      if (first) left = first->geometry().left(), right = dialog.width() - 1 - last->geometry().right();
      if (c.pressed == kEscape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
      else
        press(&dialog, c.pressed);
    });
    ouSetBusy(true);
    dialog.DoModal();
    EXPECT_EQ(ouIsBusy(), 1) << "the busy count comes back";
    EXPECT_EQ(busy, 0) << "the layer is idle while the question is up";
    EXPECT_EQ(shown.join(", ").toStdString(), c.shown.join(", ").toStdString());
    EXPECT_EQ(dialog.Answer(), c.answer);
    // An odd number of spare pixels cannot be halved evenly, so a difference of 1 is allowed.
    EXPECT_LE(std::abs(left - right), 1) << "the buttons stay centred";
    ouResetBusy();
  }
}

TEST_F(QuestionDialogsTest, YesNoCancelWithOwnCaptionsShowsAnIconOnlyWhenOneIsAskedFor) {
  const struct {
    MessageIcon icon;
    bool shown;
  } cases[] = {{MessageIcon::None, false},
               {MessageIcon::Information, true},
               {MessageIcon::Warning, true},
               {MessageIcon::Error, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.icon));
    RecordingUserInterface plain;  // the question dialog must not fall through to the plain boxes
    QuestionUserInterface questions(plain);
    MessageBoxRequest request;
    request.text = "Overwrite?";
    request.buttons = MessageButtons::YesNoCancel;
    request.noLabel = "Skip";
    request.icon = c.icon;
    // Starts as the opposite of what is expected, so the check fails if the picture item is not
    // found.
    bool hasIcon = !c.shown;
    whenModal([&](QWidget* dialog) {
      auto* picture = dynamic_cast<QLabel*>(kitDialogItem(dialog, 3048));
      // The label may exist without an icon; only a non-null pixmap counts as one shown.
      if (picture) hasIcon = !picture->pixmap().isNull();
      press(dialog, 7);
    });
    EXPECT_EQ(questions.messageBox(request), IDNO);
    EXPECT_TRUE(plain.messages.empty());
    EXPECT_EQ(hasIcon, c.shown);
  }
}

}  // namespace

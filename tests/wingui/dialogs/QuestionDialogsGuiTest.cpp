#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <functional>
#include <thread>

#include "platform/BusyState.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/KitControl.h"
#include "wingui/dialogs/Questions.h"
#include "wingui/dialogs/ui/QtQuestionAsker.h"
#include "wingui/ui/QtGuiThreadCaller.h"

namespace {

int argc = 1;
char name[] = "zelt-test";
char* argv[] = {name, nullptr};

class QuestionDialogsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(argc, argv);
  }
  void SetUp() override { setQuestionAsker(&asker); }
  void TearDown() override {
    setQuestionAsker(nullptr);
    ouResetBusy();
  }
  QtQuestionAsker asker;
};

// Runs the steps on the question dialog once it is up; each step gets the dialog and its edit.
void answer(std::function<void(QWidget*, CEditZELT*)> steps, int triesLeft = 100) {
  QTimer::singleShot(20, [steps, triesLeft] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
      if (triesLeft == 0) return ADD_FAILURE() << "the question did not come up";
      return answer(steps, triesLeft - 1);
    }
    auto* edit = dynamic_cast<CEditZELT*>(kitDialogItem(dialog, 3));
    if (!edit) return ADD_FAILURE() << "no edit at item 3";
    QApplication::setActiveWindow(dialog);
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
  ouSetBusy(true);
  EXPECT_TRUE(ouAskString("Name", "Enter a name:", text, &cancelled));
  EXPECT_EQ(ouIsBusy(), 1) << "the busy count comes back";
  EXPECT_EQ(text, "new");
  EXPECT_FALSE(cancelled);

  answer([](QWidget* dialog, CEditZELT* edit) {
    edit->setText("thrown away");
    press(dialog, 2);
  });
  EXPECT_FALSE(ouAskString("Name", "Enter a name:", text, &cancelled));
  EXPECT_EQ(text, "new");
  EXPECT_TRUE(cancelled);
}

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
  std::atomic<bool> done = false;
  std::thread asking([&] {
    confirmed = ouAskReal(value, -1, -10.0, 10.0, "Factor:", "Factor", 0, 4);
    done = true;
  });
  while (!done) QTest::qWait(20);
  asking.join();
  EXPECT_TRUE(confirmed);
  EXPECT_DOUBLE_EQ(value, -0.125);
}

}  // namespace

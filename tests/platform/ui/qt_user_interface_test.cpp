#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "platform/BusyState.h"
#include "platform/ui/QtUserInterface.h"
#include "support/ModalDialogs.h"

namespace {

int qtUserInterfaceArgc = 1;
char qtUserInterfaceName[] = "zelt-test";
char* qtUserInterfaceArgv[] = {qtUserInterfaceName, nullptr};

class QtUserInterfaceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(qtUserInterfaceArgc, qtUserInterfaceArgv);
  }
  void SetUp() override {
    frame.resize(400, 300);
    frame.show();
    setUserInterface(&ui);
    utSetProgressWindow(&ui);
  }
  void TearDown() override {
    utSetProgressWindow(nullptr);
    setUserInterface(nullptr);
  }
  // Presses the button with the given text in the next modal box, once it is up.
  static void pressLater(const QString& text, QString* seenText) {
    whenModal([text, seenText](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      *seenText = box->text();
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == text) b->click();
    });
  }

  QMainWindow frame;
  QtUserInterface ui{&frame};
};

TEST_F(QtUserInterfaceTest, MessageBoxesRunModallyAndReturnTheAnswer) {
  QString seen;
  pressLater("OK", &seen);
  utMessage(2, "Careful");
  EXPECT_EQ(seen, "Careful");

  pressLater("Keep", &seen);
  EXPECT_EQ(utMessageYesNoCancel(1, "Save the project?", "Keep", nullptr, nullptr), 1);
  pressLater("No", &seen);
  EXPECT_EQ(utMessageYesNoCancel(1, "Save the project?"), 0);
  pressLater("Cancel", &seen);
  unsigned char flag = 1;
  utMessageOkCancel(1, "Go on?", &flag);
  EXPECT_EQ(flag, 0);
}

TEST_F(QtUserInterfaceTest, ProgressShowsInTheStatusBar) {
  auto* bar = frame.statusBar()->findChild<QProgressBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isVisible());
  {
    EProgress progress;
    progress.Begin("Reading", 0.01, 0.0);
    progress.Update(0.42);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 42);
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Reading (42%)");
  }
  EXPECT_FALSE(bar->isVisible());
  EXPECT_TRUE(frame.statusBar()->currentMessage().isEmpty());
}

// The busy count nests under one wait cursor: the cursor shown before the first raise comes back
// only with the last lower, and a lower at 0 changes nothing. Each step answers the count before it.
TEST_F(QtUserInterfaceTest, BusyCountNestsUnderOneWaitCursor) {
  ouResetBusy();
  QGuiApplication::setOverrideCursor(Qt::CrossCursor);
  struct Step {
    bool raise;
    int before, after;
    Qt::CursorShape shown;
  } steps[] = {{false, 0, 0, Qt::CrossCursor}, {true, 0, 1, Qt::WaitCursor}, {true, 1, 2, Qt::WaitCursor},
               {false, 2, 1, Qt::WaitCursor},  {false, 1, 0, Qt::CrossCursor}, {false, 0, 0, Qt::CrossCursor}};
  for (const Step& s : steps) {
    EXPECT_EQ(ouSetBusy(s.raise), s.before) << s.raise << " from " << s.before;
    EXPECT_EQ(ouBusyCount(), s.after);
    EXPECT_EQ(ouIsBusy(), s.after > 0 ? 1 : 0);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), s.shown) << s.raise << " from " << s.before;
  }
  QGuiApplication::restoreOverrideCursor();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A box the program raises of itself, which no step of a test answers: the guard of the program
// tests fails the test with the box's text and closes it, so the message call returns.
void showABoxNobodyAnswers() {
  const UnansweredBoxGuard guard(std::chrono::milliseconds(50));
  utMessage(MSG_INFO, "Internal GL error. Save your data and restart the program.");
}

TEST_F(QtUserInterfaceTest, ABoxNobodyAnswersFailsTheTestAndIsClosed) {
  EXPECT_NONFATAL_FAILURE(showABoxNobodyAnswers(),
                          "a message box nobody answered: Internal GL error. Save your data and restart the program.");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTest>
#include <QPointer>
#include <QTimer>

#include "RunningProgramFixture.h"
#include "app/shell/ui/CDlgAboutKVX.h"
#include "app/shell/ui/CDlgWelcomeKVX.h"
#include "core/prefs/Preferences.h"
#include "uikit/ui/CCredits.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kAbout = 37729, kQuickTour = 37727;

// Runs action on the next modal window once it is up, checking while the event loop runs (the
// welcome dialog comes up inside the start-up); a modal window already up is not the next one.
void whenModal(std::function<void(QWidget*)> action) {
  auto* poll = new QTimer;
  const QPointer<QWidget> before = QApplication::activeModalWidget();
  QObject::connect(poll, &QTimer::timeout, [poll, deadline = QDeadlineTimer(10000), before, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == before) modal = nullptr;
    if (!modal && !deadline.hasExpired()) return;
    poll->stop();
    poll->deleteLater();
    if (!modal) {
      ADD_FAILURE() << "no modal dialog came up";
      return;
    }
    action(modal);
  });
  poll->start(10);
}

class WelcomeAndAboutTest : public RunningProgramFixture {
 protected:
  // A test that leaves the welcome box on would have the next start wait on it.
  void TearDown() override {
    RunningProgramFixture::TearDown();
    showWelcomeDialog(false);
  }
  static void click(QWidget* dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
  }
  // Accepts the message box that comes up next and keeps its text.
  static void acceptMessage(QString* text) {
    whenModal([text](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      *text = box->text();
      box->accept();
    });
  }
  static bool welcomePreference() {
    bool show = true;
    ExchangeWelcomeDialog(0, &show);
    return show;
  }
};

TEST_F(WelcomeAndAboutTest, TheFirstStartWelcomesTheUserUntilTheBoxIsUnticked) {
  showWelcomeDialog(true);
  QString seenTitle, tourMessage;
  bool ticked = false;
  whenModal([&](QWidget* modal) {
    auto* welcome = dynamic_cast<CDlgWelcomeKVX*>(modal);
    ASSERT_NE(welcome, nullptr);
    seenTitle = welcome->windowTitle();
    ticked = welcome->ShowAtStartupBox()->isChecked();
    // The Quick Tour leaves the dialog up; without a help file it says which file it looked for.
    acceptMessage(&tourMessage);
    click(welcome, 4);
    welcome->ShowAtStartupBox()->setChecked(false);
    click(welcome, 1);
  });
  start({"zelt"});
  EXPECT_EQ(seenTitle, "Welcome to KVX");
  EXPECT_TRUE(ticked);
  EXPECT_TRUE(tourMessage.contains("kvx60.chm")) << tourMessage.toStdString();
  EXPECT_FALSE(welcomePreference());
  EXPECT_FALSE(prefsrec().general.showWelcomeDialog) << "Preferences must not write the flag back on";

  // The next start goes straight to work.
  stop();
  bool welcomedAgain = false;
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&welcomedAgain] {
    if (auto* welcome = dynamic_cast<CDlgWelcomeKVX*>(QApplication::activeModalWidget())) {
      welcomedAgain = true;
      welcome->EndDialog(2);
    }
  });
  guard.start(10);
  start({"zelt"});
  guard.stop();
  EXPECT_FALSE(welcomedAgain);
}

TEST_F(WelcomeAndAboutTest, AWelcomeLeftTickedComesAgain) {
  showWelcomeDialog(true);
  whenModal([](QWidget* modal) { click(modal, 1); });
  start({"zelt"});
  EXPECT_TRUE(welcomePreference());
}

TEST_F(WelcomeAndAboutTest, HelpAboutShowsTheAboutBoxAndQuickTourTellsOfAMissingHelpFile) {
  start({"zelt"});
  ASSERT_TRUE(command(kAbout)->isEnabled());
  whenModal([&](QWidget* modal) {
    auto* about = dynamic_cast<CDlgAboutKVX*>(modal);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->Credits(), kitDialogItem(about, 5));
    click(about, 1);
  });
  triggerWhenAccepted(kAbout);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  QString message;
  ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
  acceptMessage(&message);
  triggerWhenAccepted(kQuickTour);
  EXPECT_TRUE(message.contains("kvx60.chm")) << message.toStdString();
}

// The about box scrolls its title (style 13) in blue and its headings (style 9) in red.
TEST_F(WelcomeAndAboutTest, TheAboutBoxShowsItsTitleInBlueAndItsHeadingsInRed) {
  start({"zelt"});
  whenModal([&](QWidget* modal) {
    auto* about = dynamic_cast<CDlgAboutKVX*>(modal);
    ASSERT_NE(about, nullptr);
    CCredits* credits = about->Credits();
    ASSERT_TRUE(QTest::qWaitFor([credits] { return credits->m_nTimer != 0; }, 10000)) << "the credits never started";
    EXPECT_EQ(credits->m_strLine, "KVX 6.0");
    EXPECT_EQ(credits->m_crText, 0xFF0000u) << "the title in blue";
    for (int row = 0; row < 200 && credits->m_strLine.rfind("Three-dimensional", 0) != 0; ++row)
      credits->OnTimer(CCredits::kScrollTimer);
    EXPECT_EQ(credits->m_crText, 0x0000FFu) << "the heading " << credits->m_strLine << " in red";
    click(about, 1);
  });
  triggerWhenAccepted(kAbout);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(WelcomeAndAboutTest, AboutWithShiftHeldShowsNothing) {
  start({"zelt"});
  QWindow* window = app->frame()->windowHandle();
  QTest::keyPress(window, Qt::Key_Shift, Qt::ShiftModifier);
  ASSERT_TRUE(processUntil([] { return QApplication::keyboardModifiers() & Qt::ShiftModifier; }));
  // Were the box shown, this closes it from within its own loop and the test fails.
  bool looked = false, shown = false;
  QTimer::singleShot(0, [&] {
    looked = true;
    if (QWidget* modal = QApplication::activeModalWidget()) {
      shown = true;
      modal->close();
    }
  });
  command(kAbout)->trigger();
  ASSERT_TRUE(processUntil([&] { return looked; }));
  EXPECT_FALSE(shown);
  QTest::keyRelease(window, Qt::Key_Shift);
}

}  // namespace

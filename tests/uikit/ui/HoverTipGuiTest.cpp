/*
 * Checks when a hover tip appears, what it says, where it sits and when it goes, using real
 * pointer moves backed by mouse events sent straight to the control. The tests place controls in
 * the fixture's window, which is already exposed when a test body starts. They then move the
 * pointer and wait in Qt's event loop, since the tip's timers run only there. The last test leaves
 * tips aside and follows a path through a file name control, into it and back out.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>

#include "uikit/HoverTip.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/StaticFileName.h"
#include "uikit/ui/ToolTipZELT.h"

namespace {

// QApplication keeps a reference to argc and needs argv for its whole life, so these live at
// namespace scope and not in the setup function.
int hoverTipGuiArgc = 1;
char hoverTipGuiName[] = "zelt-test";
char* hoverTipGuiArgv[] = {hoverTipGuiName, nullptr};

const QString kLong = "C:\\models\\a site with a long name\\runs\\final result of the calibration.h5";

class HoverTipGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!qApp) new QApplication(hoverTipGuiArgc, hoverTipGuiArgv);
  }
  void SetUp() override {
    window.setGeometry(100, 100, 400, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  // Controls created with this window as parent are deleted with it, so the tests never free them.
  QWidget window;
};

// The mouse goes to p in the control and the control hears of it.
void moveTo(QWidget* control, QPoint p) {
  // Both steps matter: this one moves the real pointer, while the event sent below is handled
  // before moveTo returns, so a caller can check its effect at once.
  QCursor::setPos(control->mapToGlobal(p));
  QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(control->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(control, &move);
}

// Tip() may be null when no tip exists, which counts as not up.
bool tipUp(CToolTipZELT* tip) { return tip && tip->isVisible(); }

// How long a tip may take to come or go on a busy machine. A tip that must not come is waited for
// over its whole rest: nothing can be seen to arrive.
constexpr int kPatience = 10000;

TEST_F(HoverTipGuiTest, TruncatedStaticShowsItsFullTextAfterARestAndMovingHidesIt) {
  auto* label = new CStaticZELT(10, &window);
  label->setGeometry(10, 10, 120, 20);
  // Set apart from the shown text, so the tip can only have got its words from here; the outer
  // blanks test the trimming.
  label->SetFullText("  " + kLong + " ");
  label->setText("shown part");
  label->show();
  QElapsedTimer rest;
  // Started before the move, so the measured time cannot come out shorter than the rest itself.
  rest.start();
  moveTo(label, {20, 8});
  ASSERT_TRUE(QTest::qWaitFor([label] { return tipUp(label->Tip()); }, kPatience));
  // Qt's coarse timers may fire up to 5% early.
  EXPECT_GE(rest.elapsed(), kHoverTipDelayMs * 95 / 100) << "not before the mouse rested a second";
  EXPECT_EQ(label->Tip()->text(), kLong) << "trimmed at both ends";
  EXPECT_GE(label->Tip()->geometry().top(), label->mapToGlobal(QPoint(20, 8)).y()) << "below the pointer";

  moveTo(label, {40, 8});
  EXPECT_EQ(label->Tip(), nullptr) << "a move to a new place removes the tip at once";
  EXPECT_TRUE(QTest::qWaitFor([label] { return tipUp(label->Tip()); }, kPatience))
      << "and it comes back after the next rest";

  // The label covers x 10 to 129 and y 10 to 29, so this point is outside it. No event is sent to
  // the label here, unlike in moveTo.
  QCursor::setPos(window.mapToGlobal(QPoint(300, 150)));
  EXPECT_TRUE(QTest::qWaitFor([label] { return label->Tip() == nullptr; }, kPatience))
      << "leaving the control removes the tip at the next tick";
}

TEST_F(HoverTipGuiTest, TextThatFitsOrAnEditWithoutToolTipsNeverShowsATip) {
  auto* label = new CStaticZELT(10, &window);
  label->setGeometry(10, 10, 300, 20);
  label->SetFullText("short");
  auto* quiet = new CEditZELT(11, &window);
  quiet->setGeometry(10, 40, 80, 20);
  quiet->setText(kLong);
  quiet->EnableToolTips(false);
  auto* tipped = new CEditZELT(12, &window);  // edits start with tool tips on
  tipped->setGeometry(10, 70, 80, 20);
  tipped->setText(kLong);
  for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(quiet), static_cast<QWidget*>(tipped)})
    w->show();

  moveTo(label, {20, 8});
  // The extra 300 ms gives a tip that wrongly came time to show before the check.
  QTest::qWait(kHoverTipDelayMs + 300);
  EXPECT_FALSE(tipUp(label->Tip())) << "a text that fits";
  moveTo(quiet, {20, 8});
  QTest::qWait(kHoverTipDelayMs + 300);
  EXPECT_FALSE(tipUp(quiet->Tip())) << "an edit with tool tips off";
  moveTo(tipped, {25, 8});  // the edits share their last hover position
  ASSERT_TRUE(QTest::qWaitFor([tipped] { return tipUp(tipped->Tip()); }, kPatience)) << "an edit as it was made";
  EXPECT_EQ(tipped->Tip()->text(), kLong);
}

TEST_F(HoverTipGuiTest, WhiteSpaceOnlyTextLeavesTheTipHidden) {
  CToolTipZELT tip;
  ASSERT_TRUE(tip.Create(&window));
  EXPECT_FALSE(tip.ShowText(" \t ", QPoint(5, 5), window.font()));
  EXPECT_FALSE(tip.isVisible());
  EXPECT_TRUE(tip.ShowText(" text ", QPoint(5, 5), window.font()));
  EXPECT_TRUE(tip.isVisible());
  const QFontMetrics metrics(window.font());
  // The size follows the trimmed text: if "text" is 24 pixels wide, the tip is 31, and the blanks
  // around it add nothing.
  EXPECT_EQ(tip.width(), metrics.horizontalAdvance("text") + 7);
  EXPECT_EQ(tip.height(), metrics.height() + 5);
}

TEST_F(HoverTipGuiTest, FileNameStaticShowsThePathShortenedAndExchangesItWhole) {
  auto* fileName = new CStaticFileName(20, &window);
  fileName->setGeometry(10, 10, 330, 20);
  fileName->show();
  fileName->setText("before");
  fileName->SetFileName("");
  EXPECT_EQ(fileName->text(), "before") << "an empty path leaves the shown text";

  CDataExchange dx;
  dx.dialog = &window;
  std::string path = kLong.toStdString();
  // With m_bSaveAndValidate not yet set, the exchange runs from the string to control 20; setting
  // it further down turns the direction round.
  dlgDDXFileName(dx, 20, path);
  EXPECT_EQ(fileName->GetFileName(), path);
  EXPECT_TRUE(fileName->text().contains("...")) << fileName->text().toStdString();
  EXPECT_TRUE(fileName->text().endsWith(".h5"));
  EXPECT_LE(QFontMetrics(fileName->font()).horizontalAdvance(fileName->text()), fileName->contentsRect().width());

  // No path is set again here: the control must work out its text anew from the whole path it
  // kept.
  fileName->resize(2000, 20);
  EXPECT_EQ(fileName->text(), kLong) << "widening shows the whole path again";

  dx.m_bSaveAndValidate = true;
  std::string saved;
  dlgDDXFileName(dx, 20, saved);
  EXPECT_EQ(saved, path);

  auto* plain = new CStaticZELT(21, &window);
  plain->setText("plain.txt");
  // saved still holds the long path, so an exchange that did nothing would be noticed.
  dlgDDXFileName(dx, 21, saved);
  EXPECT_EQ(saved, "plain.txt") << "any other control gives its text";
}

}  // namespace

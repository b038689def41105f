// What every kit dialog inherits: the modal run's thread guard and prompt clearing, the canvas
// notifications it hands to its operations, the units labels and the smallest size.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <future>
#include <string>
#include <vector>

#include "base/units/Units.h"
#include "platform/RecordingUserInterface.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/DialogZELT.h"

namespace {

class DialogBaseGuiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApplication(); }
};

TEST_F(DialogBaseGuiTest, AModalRunOffTheUiThreadShowsNothingAndOnTheUiThreadClearsThePromptAroundIt) {
  // Made before the dialog runs, so that the prompts set during the run end up in its list.
  RecordingUserInterface ui;
  CDialogZELT dialog(100);
  dialog.resize(200, 100);
  bool shown = false;
  QObject::connect(&dialog, &QDialog::finished, [&shown] { shown = true; });
  // launch::async forces a second thread; the default policy could run the call on this one. get()
  // blocks the UI thread meanwhile, so the call must return 3 without needing that thread's event
  // loop.
  EXPECT_EQ(std::async(std::launch::async, [&dialog] { return dialog.DoModal(); }).get(), 3);
  EXPECT_FALSE(shown);
  EXPECT_TRUE(ui.statusPrompts.empty()) << "the prompt keeps its text";

  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    ui.statusPrompts.clear();
    std::vector<std::string> promptsWhileUp;
    whenModal([&](QWidget*) {
      // Copied while the dialog is up, because the list goes on growing when the dialog closes and
      // could no longer tell the two clearings apart.
      promptsWhileUp = ui.statusPrompts;
      ok ? dialog.OnOK() : dialog.OnCancel();
    });
    // OnOK ends the run with 1 and OnCancel with 2, both different from the 3 of a refused run.
    EXPECT_EQ(dialog.DoModal(), ok ? 1 : 2);
    EXPECT_EQ(promptsWhileUp, std::vector<std::string>{""}) << "cleared before the dialog shows";
    ASSERT_FALSE(ui.statusPrompts.empty());
    EXPECT_EQ(ui.statusPrompts.back(), "") << "cleared again once it closed";
  }
}

// One notification in a form that can be compared and printed. Buttons are 1 for left, 2 for
// middle, 3 for right and 0 for none.
struct CanvasCall {
  std::string operation;
  int control, button, doubleClick;
  bool operator==(const CanvasCall&) const = default;
};

// Lets googletest print a call in words when a comparison fails, instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const CanvasCall& c) {
  return out << c.operation << "(" << c.control << ", button " << c.button << ", double " << c.doubleClick << ")";
}

// Overrides the four canvas operations to write down what arrives. The coordinates are ignored;
// the id must be the canvas's 41, as one dialog may hold several canvases.
class CanvasRecordingDialog : public CDialogZELT {
 public:
  CanvasRecordingDialog() {
    canvas = new CCanvasWindowZELT(41, this);
    canvas->setGeometry(10, 10, 120, 80);
    resize(200, 120);
  }
  void OnCanvasButtonDown(int id, int, int, mouseeventrec* e) override { record("down", id, e); }
  void OnCanvasButtonUp(int id, int, int, mouseeventrec* e) override { record("up", id, e); }
  void OnCanvasDrag(int id, int, int, mouseeventrec* e) override { record("drag", id, e); }
  void OnCanvasMouseMove(int id, int, int, mouseeventrec* e) override { record("move", id, e); }
  void record(const char* operation, int id, const mouseeventrec* e) {
    // Copies the two values out of the event record, so the list does not depend on the record
    // after the call.
    calls.push_back({operation, id, e->button, e->doubleClick});
  }
  CCanvasWindowZELT* canvas;
  std::vector<CanvasCall> calls;
};

TEST_F(DialogBaseGuiTest, CanvasMouseNotificationsReachTheDialogWithTheButtonThatActed) {
  CanvasRecordingDialog dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QWindow* window = dialog.windowHandle();
  const QPoint inCanvas = dialog.canvas->mapTo(&dialog, QPoint(30, 30));

  // Through the window, as the platform delivers them: the second press of a double click
  // arrives as the double click itself.
  QTest::mouseMove(window, inCanvas);
  // Drops the move that placing the pointer may have caused, leaving only the clicks to compare.
  dialog.calls.clear();
  QTest::mouseDClick(window, Qt::LeftButton, {}, inCanvas);
  EXPECT_EQ(dialog.calls, (std::vector<CanvasCall>{
                              {"down", 41, 1, 0}, {"up", 41, 1, 0}, {"down", 41, 1, 1}, {"up", 41, 1, 0}}));

  const QPoint local(30, 30), global = dialog.canvas->mapToGlobal(local);
  // Events sent straight to the canvas. button is the one that acted and held are those down after
  // the event. A move has no acting button, so the expected one comes from held: with left and
  // right both down, left wins and gives 1.
  struct Case {
    const char* name;
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::MouseButtons held;
    CanvasCall expected;
  } cases[] = {
      {"right release", QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {"up", 41, 3, 0}},
      {"middle press", QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {"down", 41, 2, 0}},
      {"middle double click", QEvent::MouseButtonDblClick, Qt::MiddleButton, Qt::MiddleButton, {"down", 41, 2, 1}},
      {"middle release", QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, {"up", 41, 2, 0}},
      {"move with left and right down", QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton,
       {"drag", 41, 1, 0}},
      {"move with the right down", QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {"drag", 41, 3, 0}},
      {"move with no button", QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {"move", 41, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialog.calls.clear();
    QMouseEvent event(c.type, local, global, c.button, c.held, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and the calls are complete when it returns.
    QApplication::sendEvent(dialog.canvas, &event);
    EXPECT_EQ(dialog.calls, std::vector<CanvasCall>{c.expected});
  }
}

TEST_F(DialogBaseGuiTest, OnlyLabelsWithAUnitsIdShowTheUnitsAndFollowAChangeOfUnits) {
  constexpr int kLengthPerTimeLabel = 20100, kPlainLabel = 7;
  // The chosen units are shared by the whole program, so the test starts from the defaults and
  // restores them at its end for the tests that follow.
  gnResetUnits();
  CDialogZELT dialog(101);
  auto* units = new QLabel("units", &dialog);
  setKitControlId(units, kLengthPerTimeLabel);
  auto* plain = new QLabel("Rate:", &dialog);
  setKitControlId(plain, kPlainLabel);
  auto* button = new QPushButton("units", &dialog);
  // The same id as the units label, to show that the id alone is not enough: the control must be a
  // label too.
  setKitControlId(button, kLengthPerTimeLabel);
  dialog.resize(200, 100);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(units->text(), "(ft/d)");
  EXPECT_EQ(plain->text(), "Rate:");
  EXPECT_EQ(button->text(), "units") << "a button is no units label";

  // The place of metres in the table is looked up by name. If it is not there, -1 stays and the
  // assertion stops the test before it is used as an index.
  int metres = -1;
  for (int i = 0; i < gnUnitsTableSize(UNITS_LENGTH); ++i)
    if (std::string(gnUnitsName(UNITS_LENGTH, i)) == "m") metres = i;
  ASSERT_GE(metres, 0);
  gnSelectUnits(UNITS_LENGTH, metres);
  // Only the length unit was changed, so ft/d becomes m/d while the time part stays.
  dialog.UpdateUnitsLabels();
  EXPECT_EQ(units->text(), "(m/d)");
  EXPECT_EQ(plain->text(), "Rate:");
  gnResetUnits();
}

TEST_F(DialogBaseGuiTest, ADialogCannotBeMadeSmallerThanItsMinimumTrackingSize) {
  class SizedDialog : public CDialogZELT {
   public:
    SizedDialog() : CDialogZELT(102) {
      // A lower limit than the one set in OnInitDialog. If the later limit did not take effect,
      // the resize to 100 by 100 would succeed, as 100 is above 50.
      setMinimumSize(50, 50);
      resize(400, 300);
    }
    bool OnInitDialog() override {
      CDialogZELT::OnInitDialog();
      SetMinTrackSize(300, 200);
      return true;
    }
  } dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // Smaller than it first opened, as far as the size it set and no further.
  dialog.resize(100, 100);
  EXPECT_EQ(dialog.size(), QSize(300, 200));
}

}  // namespace

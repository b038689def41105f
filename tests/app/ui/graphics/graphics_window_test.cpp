#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

#include "GuiFixture.h"
#include "app/ui/graphics/MainGraphicsWindow.h"
#include "core/shell/GraphicsStatus.h"
#include "core/view/ViewRecord.h"
#include "platform/BusyState.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/CurrentWindow.h"

namespace {

class GraphicsWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureGraphicsApplication(); }
  std::vector<GraphicsEvent> events;
  GraphicsEventSink collect() {
    return [this](const GraphicsEvent& e) { events.push_back(e); };
  }
};

// Runs the event loop until the condition holds or five seconds have passed.
bool waitFor(const std::function<bool()>& condition) {
  QElapsedTimer timer;
  timer.start();
  while (!condition() && timer.elapsed() < 5000) QApplication::processEvents();
  return condition();
}

void sendMouse(QWidget& target, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, at, target.mapToGlobal(at), button, buttons, Qt::ShiftModifier);
  QApplication::sendEvent(&target, &event);
}

TEST_F(GraphicsWindowTest, MouseAndKeysBecomeLayerEvents) {
  CGraphicsWindow window(3);
  window.resize(100, 100);
  ASSERT_TRUE(showAndWait(window));
  window.setEventSink(collect());
  sendMouse(window, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
  sendMouse(window, QEvent::MouseMove, {11, 21}, Qt::NoButton, Qt::LeftButton);
  sendMouse(window, QEvent::MouseButtonRelease, {12, 22}, Qt::LeftButton, Qt::NoButton);
  sendMouse(window, QEvent::MouseMove, {13, 23}, Qt::NoButton, Qt::NoButton);
  QKeyEvent del(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(&window, &del);
  QKeyEvent letter(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
  QApplication::sendEvent(&window, &letter);
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].code, 3);  // a press carries the window id
  EXPECT_EQ(events[0].button, 1);
  EXPECT_TRUE(events[0].shift);
  EXPECT_EQ(events[0].x, 10);
  EXPECT_EQ(events[1].code, kEventMouseDrag);
  EXPECT_EQ(events[2].code, kEventButtonUp);
  EXPECT_EQ(events[3].code, kEventMouseMove);
  EXPECT_EQ(events[4].code, kEventDelete);
  EXPECT_FALSE(events[4].forced);
}

// A drag reports the first button held, left before middle before right.
TEST_F(GraphicsWindowTest, ADragReportsTheFirstButtonHeldLeftMiddleRight) {
  CGraphicsWindow window(6);
  window.resize(100, 100);
  ASSERT_TRUE(showAndWait(window));
  window.setEventSink(collect());
  const struct {
    Qt::MouseButtons held;
    int button;
  } cases[] = {
      {Qt::LeftButton | Qt::MiddleButton | Qt::RightButton, 1},
      {Qt::MiddleButton | Qt::RightButton, 2},
      {Qt::MiddleButton, 2},
      {Qt::RightButton, 3},
  };
  for (const auto& c : cases) {
    events.clear();
    sendMouse(window, QEvent::MouseMove, {30, 40}, Qt::NoButton, c.held);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].code, kEventMouseDrag);
    EXPECT_EQ(events[0].button, c.button) << "held " << c.held.toInt();
  }
}

// Tab and Shift+Tab are keys of the window: they keep the focus in it and post the Tab event.
TEST_F(GraphicsWindowTest, TabStaysInTheWindowAndPostsItsEvent) {
  QWidget frame;
  auto* window = new CGraphicsWindow(7, &frame);
  auto* other = new QLineEdit(&frame);
  auto* layout = new QVBoxLayout(&frame);
  layout->addWidget(window);
  layout->addWidget(other);
  frame.resize(200, 200);
  frame.show();
  ASSERT_TRUE(showAndWait(*window));
  frame.activateWindow();
  window->setFocus();
  ASSERT_TRUE(waitFor([&] { return window->hasFocus(); }));
  window->setEventSink(collect());
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } cases[] = {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}};
  for (const auto& c : cases) {
    events.clear();
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
    QApplication::sendEvent(window, &press);
    EXPECT_TRUE(window->hasFocus()) << c.key;
    QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
    ASSERT_EQ(events.size(), 1u) << c.key;
    EXPECT_EQ(events[0].code, kEventTab);
    EXPECT_EQ(events[0].shift, c.modifiers == Qt::ShiftModifier);
  }
}

// The pointer moving over the window brings the keys to it from another control of the frame, but
// not from a field being typed into, and not while the program is busy.
TEST_F(GraphicsWindowTest, ThePointerOverTheWindowTakesTheKeysUnlessAFieldIsBeingTyped) {
  QWidget frame;
  auto* window = new CGraphicsWindow(10, &frame);
  auto* button = new QPushButton("Apply", &frame);
  auto* field = new QLineEdit(&frame);
  auto* number = new QSpinBox(&frame);
  auto* choice = new QComboBox(&frame);
  auto* layout = new QVBoxLayout(&frame);
  for (QWidget* w : std::initializer_list<QWidget*>{window, button, field, number, choice}) layout->addWidget(w);
  button->setFocusPolicy(Qt::StrongFocus);
  frame.resize(200, 300);
  frame.show();
  ASSERT_TRUE(showAndWait(*window));
  frame.activateWindow();
  const struct {
    const char* what;
    QWidget* focused;
    bool busy;
    bool taken;
  } cases[] = {{"a button", button, false, true},
               {"a button while busy", button, true, false},
               {"an edit field", field, false, false},
               {"a number field", number, false, false},
               {"a combo box", choice, false, false}};
  for (const auto& c : cases) {
    c.focused->setFocus();
    ASSERT_TRUE(waitFor([&] { return c.focused->hasFocus(); })) << c.what;
    ouSetBusy(c.busy);
    sendMouse(*window, QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::NoButton);
    ouSetBusy(false);
    EXPECT_EQ(window->hasFocus(), c.taken) << c.what;
  }
}

// While the program is busy the window's gestures reach no one: a close clicked then must not come
// back as a quit question once the operation is over.
TEST_F(GraphicsWindowTest, WhileBusyTheWindowPostsNothing) {
  CGraphicsWindow window(5);
  window.resize(100, 100);
  ASSERT_TRUE(showAndWait(window));
  QApplication::processEvents();
  window.setEventSink(collect());
  const struct {
    const char* gesture;
    std::function<void()> send;
  } cases[] = {
      {"close", [&] { window.close(); }},
      {"press", [&] { sendMouse(window, QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton); }},
      {"release", [&] { sendMouse(window, QEvent::MouseButtonRelease, {10, 20}, Qt::LeftButton, Qt::NoButton); }},
      {"key", [&] {
         QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&window, &escape);
       }},
  };
  for (const auto& c : cases) {
    events.clear();
    ouSetBusy(true);
    c.send();
    ouSetBusy(false);
    EXPECT_TRUE(events.empty()) << c.gesture;
  }
  EXPECT_TRUE(window.isVisible());
  window.close();
  ASSERT_EQ(events.size(), 1u);  // once idle, the close is the application thread's to decide
  EXPECT_EQ(events[0].code, kEventClose);
  EXPECT_EQ(events[0].control, -1);
}

// The end of the desktop session posts the window's close even while busy, so that the quit question
// can still be asked, and holds the session back.
TEST_F(GraphicsWindowTest, EndOfSessionPostsTheCloseEvenWhileBusyAndHoldsTheSession) {
  CGraphicsWindow window(0);
  window.resize(100, 100);
  ASSERT_TRUE(showAndWait(window));
  window.setEventSink(collect());
  for (const bool busy : {false, true}) {
    events.clear();
    ouSetBusy(busy);
    const bool mayEnd = window.QueryEndSession();
    ouSetBusy(false);
    EXPECT_FALSE(mayEnd) << "busy " << busy;
    ASSERT_EQ(events.size(), 1u) << "busy " << busy;
    EXPECT_EQ(events[0].code, kEventClose);
    EXPECT_EQ(events[0].window, 0);
    EXPECT_EQ(events[0].control, -1);
    EXPECT_TRUE(events[0].forced);
  }
  EXPECT_TRUE(window.isVisible());
}

TEST_F(GraphicsWindowTest, ABurstOfRedrawRequestsPostsOneRepaint) {
  CGraphicsWindow window(4);
  window.resize(100, 100);
  ASSERT_TRUE(showAndWait(window));
  QApplication::processEvents();
  window.setEventSink(collect());
  for (int i = 0; i < 10; ++i) window.requestRedraw();
  QApplication::processEvents();
  // The pointer is the X server's: a test beside this one moving it may send the window a mouse event.
  std::vector<GraphicsEvent> repaints;
  std::copy_if(events.begin(), events.end(), std::back_inserter(repaints),
               [](const GraphicsEvent& e) { return e.code == kEventRepaint; });
  ASSERT_EQ(repaints.size(), 1u);
  EXPECT_EQ(repaints[0].window, 4);
}

// Resizes its picture as the widget's own resize would, from a test.
class ResizingWindow : public CGraphicsWindow {
 public:
  using CGraphicsWindow::CGraphicsWindow;
  void resizeTo(int width, int height) {
    makeCurrent();
    resizeGL(width, height);
  }
};

// A picture wider than the graphics can make is told once, however often the size is asked for; the
// window keeps the picture it had and takes the next size that can be made.
TEST_F(GraphicsWindowTest, APictureTheGraphicsCannotMakeIsToldOnceAndTheOldOneKept) {
  RecordingUserInterface ui;
  ResizingWindow window(9);
  window.resize(100, 100);
  ASSERT_TRUE(showAndWait(window));
  const int width = window.record().width, height = window.record().height;
  window.makeCurrent();
  GLint widest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &widest);
  ASSERT_GT(widest, 0);
  window.resizeTo(widest + 1, 4);
  window.resizeTo(widest + 2, 4);
  ASSERT_TRUE(waitFor([&ui] { return !ui.messages.empty(); }));
  QApplication::processEvents();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Internal GL error. Save your data and restart the program.");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
  EXPECT_EQ(window.record().width, width);
  EXPECT_EQ(window.record().height, height);
  EXPECT_EQ(window.grabPicture().size(), QSize(width, height));

  window.resizeTo(120, 90);
  EXPECT_EQ(window.record().width, 120);
  EXPECT_EQ(window.grabPicture().size(), QSize(120, 90));
}

TEST_F(GraphicsWindowTest, MainWindowRedrawsAtOnceAndShowsCoordinates) {
  maResetViewRecord();
  CMainGraphicsWindow main;
  main.resize(400, 300);
  main.show();
  ASSERT_TRUE(showAndWait(main.graphics()));
  QApplication::processEvents();
  int redraws = 0;
  main.graphics().setRedrawHandler([&redraws] { ++redraws; });
  main.graphics().setEventSink(collect());
  for (int i = 0; i < 10; ++i) main.graphics().requestRedraw();
  QApplication::processEvents();
  EXPECT_EQ(redraws, 1);
  EXPECT_TRUE(events.empty()) << "no repaint event: the main window drew already";

  // A paused refresh is withdrawn and asked for again afterwards.
  main.graphics().requestRedraw();
  EXPECT_EQ(main.graphics().takePendingRedraws(), 1);
  QApplication::processEvents();
  EXPECT_EQ(redraws, 1);

  maSetViewAngles(0, 90);
  maSetScreenTransform(10.0, -10.0, 0.0, 100.0);
  sendMouse(main.graphics(), QEvent::MouseMove, {25, 50}, Qt::NoButton, Qt::NoButton);
  // Whole numbers keep one decimal, as every value readout shows them.
  EXPECT_EQ(main.paneText(0), "X: 2.5");
  EXPECT_EQ(main.paneText(1), "Y: 5.0");
  EXPECT_EQ(main.paneText(2), "Z: 0.0");
  // An unknown value keeps its label.
  EXPECT_EQ(main.paneText(3), "F: ?");
  EXPECT_EQ(main.paneText(4), "ID: ?");
  maSetViewAngles(30, 45);  // an oblique view has no point under the cursor
  sendMouse(main.graphics(), QEvent::MouseMove, {25, 50}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(main.paneText(0), "X: ?  ");
  EXPECT_EQ(main.paneText(2), "Z: ?  ");
  drSetCurrentGraphicsWindow(-1, -1);
}

TEST_F(GraphicsWindowTest, StatusTextsReachTheMainWindowOnlyWhileItExists) {
  RecordingUserInterface ui;
  SetGraphicsInfoText("before the window");
  {
    CMainGraphicsWindow main;
    ShowGraphicsStatusText("Select a vertex");
    SetGraphicsInfoText("3 vertices");
    SetStatusBarTipText("Reading the project");
    ASSERT_EQ(ui.statusTexts.size(), 1u);
    EXPECT_EQ(ui.statusTexts[0].text, "Select a vertex");
    EXPECT_EQ(ui.statusTexts[0].kind, 2) << "a tool's prompt is held in black over menu prompts";
    ShowGraphicsStatusText("");
    EXPECT_EQ(ui.statusClears, 1) << "the empty text lets the prompt go";
    EXPECT_EQ(main.infoText(), "3 vertices");
    EXPECT_EQ(main.tipText(), "Reading the project");
  }
  ShowGraphicsStatusText("after the window");
  SetStatusBarTipText("after the window");
  EXPECT_EQ(ui.statusTexts.size(), 1u) << "without the window the texts go nowhere";
}

}  // namespace

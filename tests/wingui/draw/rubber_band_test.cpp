/*
 * Checks the figures that are XOR-drawn while the mouse is tracked: polylines, lines and boxes,
 * along with drag detection. A ScriptedWindow feeds prepared inputs to the tracking loop through
 * next() and records which segments are left visible by the drawing calls. Since XOR drawing
 * erases a segment only when the same segment is drawn again, the tests compare the visible set
 * with the expected shape between inputs and require it to be empty at the end. The last test
 * installs a window factory and a UI thread caller, both shared state, and removes them before it
 * returns.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

#include "support/RelayingGuiThreadCaller.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "wingui/draw/PolyLineXor2D.h"
#include "wingui/draw/RubberBands.h"
#include "wingui/draw/RubberTracking.h"
#include "wingui/draw/TrackWindow.h"

namespace {

using Segment = std::tuple<int, int, int, int>;

// A window that replays scripted input and keeps the XOR parity of every segment drawn: a segment
// drawn an odd number of times is on the screen.
class ScriptedWindow : public drTrackWindow {
 public:
  std::deque<drTrackInput> script;
  std::map<Segment, int> drawn;
  // Pointer state as the tracking code can query it. Tests set it beforehand to show a button
  // already held when tracking starts; after that each input overwrites it.
  int x = 0, y = 0, buttons = 0;
  std::function<void()> afterEach;  // runs after each input was handled

  bool next(drTrackInput& in) override {
    // Runs at the start of the following call, when the previous input has been fully handled. The
    // first call is skipped because handled is still 0, and an input that ends tracking gets no
    // callback, so its result must be checked after tracking returns.
    if (afterEach && handled++) afterEach();
    if (script.empty()) return false;
    in = script.front();
    script.pop_front();
    // A repaint draws the picture anew: whatever the figure had XOR-drawn is gone.
    if (in.kind == kTrackRepainted) drawn.clear();
    // Updated before the input is returned, so cursor() and buttonsDown() agree with the input
    // being handled.
    x = in.x, y = in.y, buttons = in.buttons;
    return true;
  }
  void cursor(int* cx, int* cy) override { *cx = x, *cy = y; }
  int buttonsDown() override { return buttons; }
  void capture() override {}
  void release() override {}
  void swallowKey(int) override {}
  void beginXor(int, const drColor&) override {}
  void xorLine(int x0, int y0, int x1, int y1) override {
    // A segment and its reverse cover the same pixels.
    const Segment s = std::make_pair(x0, y0) < std::make_pair(x1, y1) ? Segment{x0, y0, x1, y1} : Segment{x1, y1, x0, y0};
    // Drawing twice brings the parity back to 0, as a second XOR restores the pixels on a screen.
    drawn[s] ^= 1;
  }
  void endXor() override {}

  std::map<Segment, int> visible() const {
    std::map<Segment, int> on;
    for (const auto& [s, parity] : drawn)
      if (parity && !(std::get<0>(s) == std::get<2>(s) && std::get<1>(s) == std::get<3>(s))) on[s] = 1;
    return on;
  }
  int handled = 0;
};

drTrackInput move(int x, int y, bool ctrl = false) {
  drTrackInput in;
  in.x = x, in.y = y, in.ctrl = ctrl;
  return in;
}
drTrackInput click(int x, int y) {
  drTrackInput in = move(x, y);
  in.kind = kTrackLeftDown;
  return in;
}
// Sets no position, so a test that depends on where the key was pressed has to fill in x and y
// itself.
drTrackInput key(int k) {
  drTrackInput in;
  in.kind = kTrackKeyDown;
  in.key = k;
  return in;
}

// The segments of the shape the figure should show, made with the same ordering as the window.
std::map<Segment, int> shapeOf(const EPolyLineXor2D& p, bool closed) {
  ScriptedWindow expected;
  const auto& v = p.vertices();
  const IntPoint2d r = p.rubberPoint();
  for (size_t i = 1; i < v.size(); ++i) expected.xorLine(v[i - 1].x, v[i - 1].y, v[i].x, v[i].y);
  if (!v.empty()) expected.xorLine(v.back().x, v.back().y, r.x, r.y);
  // With a single vertex, the closing side would be the rubber segment reversed and would cancel
  // it, so closing starts at two vertices.
  if (closed && v.size() >= 2) expected.xorLine(r.x, r.y, v[0].x, v[0].y);
  return expected.visible();
}

// After every input the screen holds exactly the figure's shape; every exit leaves it clean.
TEST(RubberBand, ScreenIsAlwaysTheShapeAndEveryExitErasesIt) {
  struct Case {
    const char* name;
    bool closed;
    std::vector<drTrackInput> script;
    int result;
    // Vertices held after tracking ends. Cancelling or losing the focus does not empty the list:
    // Escape after three clicks still leaves 3.
    size_t vertices;
  } cases[] = {
      {"escape with three vertices", false,
       {click(10, 10), move(50, 10), click(50, 10), move(50, 50), click(50, 50), move(10, 60), key(kTrackEscape)},
       kPolyCancelled, 3},
      {"closed, remove a vertex, return", true,
       {click(10, 10), move(50, 10), click(50, 10), move(50, 50), click(50, 50), move(20, 70), key(kTrackBackspace),
        move(30, 80), key(kTrackReturn)},
       kPolyFinished, 3},
      {"ctrl drags an open figure", false,
       {click(10, 10), move(40, 10), click(40, 10), move(60, 30), move(70, 45, true), key(kTrackReturn)},
       kPolyFinished, 2},
      {"ctrl drags a closed figure", true,
       {click(10, 10), move(40, 10), click(40, 10), move(60, 30), click(60, 30), move(70, 45, true), key(kTrackEscape)},
       kPolyCancelled, 3},
      {"return with no vertex", false, {move(5, 5), key(kTrackReturn)}, kPolyNoVertex, 0},
      {"backspace with one vertex cancels", false, {click(5, 5), move(9, 9), key(kTrackDelete)}, kPolyCancelled, 1},
      {"focus lost", false, {click(5, 5), move(9, 9), drTrackInput{kTrackFocusLost}}, kPolyFocusLost, 1},
      {"repaint while tracking", true,
       {click(10, 10), move(40, 10), click(40, 10), move(60, 30), drTrackInput{kTrackRepainted}, move(70, 40),
        key(kTrackEscape)},
       kPolyCancelled, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedWindow window;
    window.script.assign(c.script.begin(), c.script.end());
    EPolyLineXor2D polyline;
    polyline.m_closed = c.closed;
    // Compares the screen with the figure before the next input is taken. After a repaint the
    // figure must be drawn in full without erasing first, or the parity would be inverted from
    // then on.
    window.afterEach = [&] {
      if (!window.script.empty()) { EXPECT_EQ(window.visible(), shapeOf(polyline, c.closed)); }
    };
    EXPECT_EQ(polyline.TrackOn(window), c.result);
    // The input that ends tracking has no callback, so the final erasing is checked here.
    EXPECT_TRUE(window.visible().empty()) << "no stray segment left";
    EXPECT_EQ(polyline.vertices().size(), c.vertices);
  }
}

TEST(RubberBand, BackspaceWithTwoVerticesRubberStartsAtTheFirst) {
  ScriptedWindow window;
  window.script = {move(10, 10), click(10, 10), move(40, 10), click(40, 10), move(40, 40), key(kTrackBackspace), move(20, 30),
                   key(kTrackReturn)};
  EPolyLineXor2D polyline;
  window.afterEach = [&] {
    // Two inputs remain when the callback for Backspace runs: of the eight, six have been taken
    // and the next has not yet been removed.
    if (window.script.size() == 2) {
      ASSERT_EQ(polyline.vertices().size(), 1u);
      // The rubber segment now leaves from the first vertex, and its free end stays at the last
      // mouse position, 40, 40, because the key carries none.
      EXPECT_EQ(window.visible(), (std::map<Segment, int>{{Segment{10, 10, 40, 40}, 1}}));
    }
  };
  EXPECT_EQ(polyline.TrackOn(window), kPolyFinished);
}

TEST(RubberBand, WithoutAWindowSystemTrackingIsRefused) {
  drSetTrackWindowFactory(nullptr);
  EPolyLineXor2D polyline;
  EXPECT_EQ(polyline.Track(), kPolyRefused);
  std::vector<IntPoint2d> points{{1, 2}};
  EXPECT_EQ(drTrackRubberPolyline(&points, 0), 0);
  // A refused tracking leaves the caller's points as they were.
  EXPECT_EQ(points.size(), 1u);
}

TEST(DragDetection, MoreThanFourPixelsIsADrag) {
  struct Case {
    // Each axis is tested by itself: 4, 4 is more than 5 pixels away in a straight line and still
    // no drag.
    int dx, dy, expected;
  } cases[] = {{4, 4, 0}, {-4, 0, 0}, {5, 0, 1}, {0, -5, 1}};
  for (const Case& c : cases) {
    ScriptedWindow window;
    window.x = window.y = 100;  // pressed at the start point
    window.buttons = kTrackLeftButton;
    drTrackInput held = move(100 + c.dx, 100 + c.dy);
    held.buttons = kTrackLeftButton;
    drTrackInput released = held;
    released.kind = kTrackLeftUp;
    released.buttons = 0;
    window.script = {held, released};
    EXPECT_EQ(ouDetectDragOn(window, 100, 100, 1), c.expected) << c.dx << ", " << c.dy;
  }
  // The button is up from the start, so even a move of 100 pixels is not a drag.
  ScriptedWindow notPressed;
  notPressed.script = {move(200, 200)};
  EXPECT_EQ(ouDetectDragOn(notPressed, 100, 100, 1), 0);
  EXPECT_EQ(ouDetectDrag(42, -1, 0, 0, 1), 0) << "unknown window";
}

// A mouse position with the given buttons down; 0 stands for the button having come up, which ends
// the line or box.
drTrackInput held(int x, int y, int buttons) {
  drTrackInput in = move(x, y);
  in.buttons = buttons;
  return in;
}

TEST(RubberLineAndBox, FollowTheHeldButtonAndLeaveNothingBehind) {
  struct Case {
    bool box;
    int startButtons;
    std::vector<drTrackInput> script;
    int result;
    IntPoint2d first, second;
  } cases[] = {
      // A line dragged with the right button ends where the button came up.
      {false, kTrackRightButton, {held(30, 40, kTrackRightButton), held(60, 20, kTrackRightButton), held(60, 20, 0)}, 1,
       {10, 10}, {60, 20}},
      // No button down: ends at once on the start.
      {false, 0, {held(50, 50, 0)}, 1, {10, 10}, {10, 10}},
      // A box dragged up and to the left comes back normalised.
      {true, kTrackLeftButton, {held(5, 30, kTrackLeftButton), held(2, 3, kTrackLeftButton), held(2, 3, 0)}, 1,
       {2, 3}, {10, 10}},
  };
  for (const Case& c : cases) {
    ScriptedWindow window;
    // Tracking begins as if the button had just been pressed at the start point, before any input
    // is read.
    window.x = 10, window.y = 10, window.buttons = c.startButtons;
    window.script.assign(c.script.begin(), c.script.end());
    IntPoint2d first{10, 10}, second;
    const int result = c.box ? drTrackRubberBoxOn(window, &first, &second, 1)
                             : drTrackRubberLineOn(window, &first, &second, 1);
    EXPECT_EQ(result, c.result);
    // For a box, first is also an output: dragging from 10, 10 to 2, 3 swaps the corners, so first
    // becomes 2, 3 and second 10, 10.
    EXPECT_EQ(first.x, c.first.x);
    EXPECT_EQ(first.y, c.first.y);
    EXPECT_EQ(second.x, c.second.x);
    EXPECT_EQ(second.y, c.second.y);
    EXPECT_TRUE(window.visible().empty()) << "every drawn band was erased";
  }
}

TEST(RubberLineAndBox, BandIsOnScreenWhileTrackingWithAnArrowHeadOnLongLines) {
  ScriptedWindow window;
  window.x = 10, window.y = 10, window.buttons = kTrackLeftButton;
  window.script = {held(20, 10, kTrackLeftButton), held(40, 10, kTrackLeftButton), held(40, 10, 0)};
  std::vector<size_t> shown;
  window.afterEach = [&] { shown.push_back(window.visible().size()); };
  IntPoint2d start{10, 10}, end;
  EXPECT_EQ(drTrackRubberLineOn(window, &start, &end, 1), 1);
  // 10 pixels: the shaft alone; 30 pixels: shaft and two head strokes.
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[0], 1u);
  EXPECT_EQ(shown[1], 3u);
}

TEST(RubberLineAndBox, EscapeCancelsOnlyWhenAllowed) {
  for (int allowed : {1, 0}) {
    ScriptedWindow window;
    window.x = 10, window.y = 10, window.buttons = kTrackLeftButton;
    drTrackInput escape = key(kTrackEscape);
    // Escape gets a position of its own, because the cancelled box is expected to report the
    // corner where the key was pressed.
    escape.x = 40, escape.y = 40, escape.buttons = kTrackLeftButton;
    window.script = {held(30, 30, kTrackLeftButton), escape, held(50, 50, 0)};
    IntPoint2d corner{10, 10}, opposite;
    // When Escape is not allowed, it passes without ending the box, and the release at 50, 50
    // completes it with result 1.
    EXPECT_EQ(drTrackRubberBoxOn(window, &corner, &opposite, allowed), allowed ? 0 : 1);
    EXPECT_EQ(opposite.x, allowed ? 40 : 50);
    EXPECT_TRUE(window.visible().empty());
  }
}

TEST(RubberLineAndBox, WithoutACurrentWindowNothingIsTracked) {
  IntPoint2d start{3, 4}, end{0, 0};
  EXPECT_EQ(drTrackRubberLine(&start, &end, 1), 0);
  // Even when nothing is tracked, the end point is set to the start, so the caller does not read
  // an old value.
  EXPECT_EQ(end.x, 3);
  EXPECT_EQ(drTrackRubberBox(&start, &end, 1), 0);
}

// Tracking reads the window's mouse and draws into it, which only the UI thread may do: a polygon
// asked for on the application thread is tracked there, as the rubber line and box are, and its
// vertices come back to the caller instead of the tracking being refused.
TEST(RubberBandThreads, APolylineAskedForOnAnotherThreadIsTrackedOnTheUiThread) {
  drResetDrawState();
  drDrawingRecord record;
  drState().current = &record;
  // The test's own thread plays the UI thread here, so its id is the one the tracking has to
  // report.
  const std::thread::id uiThread = std::this_thread::get_id();
  // A default id belongs to no thread, so the comparison at the end also fails if no input was
  // ever handled.
  std::thread::id readOn;
  drSetTrackWindowFactory([&](drDrawingRecord*) {
    auto window = std::make_unique<ScriptedWindow>();
    window->script = {click(10, 10), move(40, 10), click(40, 10), key(kTrackReturn)};
    // Called from next() inside the tracking loop, so it records the thread that really reads the
    // input.
    window->afterEach = [&readOn] { readOn = std::this_thread::get_id(); };
    return window;
  });
  RelayingUiThread ui;
  ouSetGuiThreadCaller(&ui);
  std::vector<IntPoint2d> points;
  int result = -1;
  // The points vector belongs to the caller and is filled while the tracking runs on the other
  // thread; the call must not return before that is done.
  ui.serve([&] { result = drTrackRubberPolyline(&points, 0); });
  // The caller and the factory refer to local variables of this test, so both must be removed
  // before those go out of scope.
  ouSetGuiThreadCaller(nullptr);
  drSetTrackWindowFactory(nullptr);
  drResetDrawState();
  EXPECT_EQ(result, 1);
  // Return pressed right on the last clicked point does not add that point a second time.
  EXPECT_EQ(points.size(), 2u);
  EXPECT_EQ(readOn, uiThread);
}

}  // namespace

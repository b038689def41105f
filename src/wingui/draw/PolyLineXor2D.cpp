/*
 * Keeps a polyline on a track window by XOR drawing, where drawing a segment a second time takes
 * it off again. TrackOn pulls inputs from the window one at a time, dispatch hands each to a
 * virtual handler, and the handlers change the vertices and the rubber point until Finish sets the
 * stop flag. A handler must erase with the old points before it stores new ones, and draw just the
 * segments by which the two shapes differ, or stray lines stay on the screen.
 */
#include "wingui/draw/PolyLineXor2D.h"

#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/TrackWindow.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// Null until the view module installs one; Snap then keeps the raw pixel and leaves the world
// point as it was.
drSnapScreenPoint snapPoint = nullptr;

// One drawing pass: the pen is selected for its lines and the picture shown at its end.
class XorPass {
 public:
  // A null window makes the pass do nothing, so the drawing methods can also be called outside
  // tracking.
  XorPass(drTrackWindow* window, int width, const drColor& color) : window_(window) {
    if (window_) window_->beginXor(width, color);
  }
  ~XorPass() {
    if (window_) window_->endXor();
  }
  // A copy would call endXor twice for one beginXor.
  XorPass(const XorPass&) = delete;
  XorPass& operator=(const XorPass&) = delete;

 private:
  drTrackWindow* window_;
};

}  // namespace

void drSetScreenPointSnap(drSnapScreenPoint snap) { snapPoint = snap; }

EPolyLineXor2D::EPolyLineXor2D() { drGetBackgroundColor(&m_penColor); }

EPolyLineXor2D::EPolyLineXor2D(const std::vector<IntPoint2d>& vertices, int closed) : EPolyLineXor2D() {
  m_vertices = vertices;
  m_closed = closed;
}

EPolyLineXor2D::EPolyLineXor2D(const IntPoint2d& start, unsigned char closed) : EPolyLineXor2D() {
  m_vertices = {start};
  m_closed = closed;
}

void EPolyLineXor2D::Segment(const IntPoint2d& a, const IntPoint2d& b) {
  if (m_window) m_window->xorLine(a.x, a.y, b.x, b.y);
}

void EPolyLineXor2D::RubberSegments() {
  const size_t n = m_vertices.size();
  if (n == 0) return;
  Segment(m_vertices.back(), m_rubber);
  // With one vertex R-P0 is the same line as P0-R, and drawing both would cancel them.
  if (m_closed && n >= 2) Segment(m_rubber, m_vertices.front());
}

void EPolyLineXor2D::Snap(int x, int y) {
  m_rubber = {x, y};
  if (snapPoint) snapPoint(m_rubber, &m_rubberWorld);
}

// The same call shows or erases, depending on whether the figure is on the screen. A closed figure
// of three vertices takes four segments: two fixed, one to the rubber point and one back to P0.
void EPolyLineXor2D::Draw() {
  XorPass pass(m_window, m_penWidth, m_penColor);
  for (size_t i = 1; i < m_vertices.size(); ++i) Segment(m_vertices[i - 1], m_vertices[i]);
  RubberSegments();
}

void EPolyLineXor2D::Restart(const IntPoint2d& point) {
  Draw();
  m_vertices = {point};
  Draw();
}

// The vertices stay, so the caller can read them after the loop; only the picture of them is
// erased.
void EPolyLineXor2D::Finish(int result) {
  Draw();
  m_result = result;
  m_stop = true;
}

void EPolyLineXor2D::OnMouseDrag(int x, int y, bool shift, bool ctrl, bool) { OnMouseMove(x, y, shift, ctrl); }

void EPolyLineXor2D::OnMouseMove(int x, int y, bool, bool ctrl) { MoveTo(x, y, ctrl); }

void EPolyLineXor2D::MoveTo(int x, int y, bool ctrl) {
  // Snap overwrites the rubber point, so the old one is saved here and put back below for erasing.
  const IntPoint2d old = m_rubber;
  Snap(x, y);
  const IntPoint2d now = m_rubber;
  if (m_vertices.empty()) return;
  XorPass pass(m_window, m_penWidth, m_penColor);
  m_rubber = old;
  if (!ctrl) {
    RubberSegments();
    m_rubber = now;
    RubberSegments();
    return;
  }
  // Ctrl moves the whole figure with the cursor.
  Draw();
  // With the rubber point going from (10, 10) to (13, 8), each vertex moves by (3, -2).
  for (IntPoint2d& p : m_vertices) p = {p.x + now.x - old.x, p.y + now.y - old.y};
  m_rubber = now;
  Draw();
}

void EPolyLineXor2D::OnLButtonDown(int, int, bool, bool) { AddPoint(); }

// Adds no vertex of its own; only a left press does.
void EPolyLineXor2D::OnLButtonDblClk(int, int, bool, bool) { Finish(kPolyFinished); }

void EPolyLineXor2D::OnBackspace() { RemoveLastPoint(); }
void EPolyLineXor2D::OnDelete() { RemoveLastPoint(); }

void EPolyLineXor2D::OnEnter() {
  if (m_vertices.empty()) {
    Finish(kPolyNoVertex);
    return;
  }
  // A closed figure takes the rubber point as its last vertex, an open one drops it: P0, P1 and R
  // end as three vertices or as two.
  if (m_closed) AddPoint();
  Finish(kPolyFinished);
}

void EPolyLineXor2D::OnEscape() { Finish(kPolyCancelled); }

void EPolyLineXor2D::AddPoint() {
  m_vertices.push_back(m_rubber);
  // The closing segment R-P0 starts now; it coincides with P0-P1, which was drawn as the rubber.
  if (m_vertices.size() == 2 && m_closed) {
    XorPass pass(m_window, m_penWidth, m_penColor);
    Segment(m_vertices[1], m_vertices[0]);
  }
}

void EPolyLineXor2D::RemoveLastPoint() {
  const size_t n = m_vertices.size();
  // Taking back the only vertex cancels the whole figure.
  if (n < 2) {
    Finish(kPolyCancelled);
    return;
  }
  XorPass pass(m_window, m_penWidth, m_penColor);
  Segment(m_vertices[n - 2], m_vertices[n - 1]);
  Segment(m_vertices[n - 1], m_rubber);
  m_vertices.pop_back();
  // Down to one vertex the shape has no closing segment, so R-P0 is erased; with more vertices it
  // stays as drawn.
  if (m_vertices.size() == 1 && m_closed) Segment(m_rubber, m_vertices.front());
  Segment(m_vertices.back(), m_rubber);
}

int EPolyLineXor2D::Track() {
  if (!ouIsGuiThread()) return kPolyRefused;
  std::unique_ptr<drTrackWindow> window = drMakeTrackWindow(drState().current);
  if (!window) return kPolyRefused;
  return TrackOn(*window);
}

void EPolyLineXor2D::dispatch(const drTrackInput& in, int* endingKey) {
  switch (in.kind) {
    case kTrackMove:
      if (in.buttons & (kTrackLeftButton | kTrackRightButton))
        OnMouseDrag(in.x, in.y, in.shift, in.ctrl, (in.buttons & kTrackLeftButton) != 0);
      else
        OnMouseMove(in.x, in.y, in.shift, in.ctrl);
      break;
    case kTrackLeftDown: OnLButtonDown(in.x, in.y, in.shift, in.ctrl); break;
    case kTrackLeftUp: OnLButtonUp(in.x, in.y, in.shift, in.ctrl); break;
    case kTrackLeftDouble: OnLButtonDblClk(in.x, in.y, in.shift, in.ctrl); break;
    case kTrackRightDown: OnRButtonDown(in.x, in.y, in.shift, in.ctrl); break;
    case kTrackRightUp: OnRButtonUp(in.x, in.y, in.shift, in.ctrl); break;
    case kTrackRightDouble: OnRButtonDblClk(in.x, in.y, in.shift, in.ctrl); break;
    case kTrackMiddleDown: OnMButtonDown(in); break;
    case kTrackMiddleUp: break;
    case kTrackWheel: OnMouseWheel(in); break;
    case kTrackKeyDown:
      switch (in.key) {
        case kTrackEscape: OnEscape(); break;
        case kTrackReturn: OnEnter(); break;
        case kTrackBackspace: OnBackspace(); break;
        case kTrackDelete: OnDelete(); break;
        default: return;  // other keys are dropped
      }
      *endingKey = in.key;
      break;
    case kTrackFocusLost: Finish(kPolyFocusLost); break;
    // The repaint has removed the figure, so one full XOR draw brings it back.
    case kTrackRepainted: Draw(); break;
  }
}

int EPolyLineXor2D::TrackOn(drTrackWindow& window) {
  m_stop = false;
  m_result = 0;
  m_window = &window;
  int x, y;
  window.cursor(&x, &y);
  // The first Draw needs a rubber point, as vertices given to the constructor are shown before any
  // input arrives.
  Snap(x, y);
  Draw();
  window.capture();
  int endingKey = kTrackOtherKey;
  drTrackInput input;
  while (!m_stop) {
    endingKey = kTrackOtherKey;
    if (!window.next(input)) {
      // The window went away under the loop: nothing left to erase.
      m_window = nullptr;
      m_result = kPolyCancelled;
      break;
    }
    dispatch(input, &endingKey);
  }
  window.release();
  if (endingKey != kTrackOtherKey) window.swallowKey(endingKey);
  // The window belongs to the caller and may be gone after the return.
  m_window = nullptr;
  return m_result;
}

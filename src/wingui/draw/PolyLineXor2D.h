#pragma once
// The rubber-band polyline: the user clicks vertices in the current graphics window while a rubber
// segment follows the cursor; Backspace or Delete takes a vertex back, Return or a double click
// finishes, Escape cancels. The figure is XOR-drawn, so the screen is at every moment the XOR of
// the segments of the figure's shape (below) over the untouched picture. Every step is virtual so
// that builders such as the arc builder of the map coverages can change single steps.
//
// Shape, with vertices P0..P(n-1) and rubber point R: nothing for n = 0; P0-R for n = 1; else the
// segments P(i-1)-P(i), then P(n-1)-R and, when closed, R-P0.
#include <vector>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"

class drTrackWindow;
struct drTrackInput;

// Results of Track.
enum : int {
  kPolyFinished = 0,
  kPolyCancelled = 1,
  kPolyFocusLost = 5,
  kPolyNoVertex = 10,
  kPolyRefused = -1,
};

class EPolyLineXor2D {
 public:
  // Pen width 1 in the current window's background colour, open, no vertices.
  EPolyLineXor2D();
  EPolyLineXor2D(const std::vector<IntPoint2d>& vertices, int closed);
  EPolyLineXor2D(const IntPoint2d& start, unsigned char closed);
  EPolyLineXor2D(const EPolyLineXor2D&) = default;
  EPolyLineXor2D& operator=(const EPolyLineXor2D&) = default;
  virtual ~EPolyLineXor2D() = default;

  // The loop on the current graphics window (UI thread only); returns the result code, -1 when
  // refused (another thread, no current window, no window system).
  virtual int Track();
  // The same loop on a given window.
  int TrackOn(drTrackWindow& window);

  virtual void OnMouseDrag(int x, int y, bool shift, bool ctrl, bool left);
  virtual void OnMouseMove(int x, int y, bool shift, bool ctrl);
  virtual void OnLButtonDown(int x, int y, bool shift, bool ctrl);
  virtual void OnLButtonUp(int, int, bool, bool) {}
  virtual void OnLButtonDblClk(int x, int y, bool shift, bool ctrl);
  virtual void OnRButtonDown(int, int, bool, bool) {}
  virtual void OnRButtonUp(int, int, bool, bool) {}
  virtual void OnRButtonDblClk(int, int, bool, bool) {}
  // The wheel and middle button messages are the window's (zoom, pan) once a builder hands them on.
  virtual void OnMouseWheel(const drTrackInput&) {}
  virtual void OnMButtonDown(const drTrackInput&) {}
  virtual void OnBackspace();
  virtual void OnDelete();
  virtual void OnEnter();
  virtual void OnEscape();
  // XOR-draws the whole shape once.
  virtual void Draw();
  virtual void AddPoint();
  virtual void RemoveLastPoint();

  // Erases the figure, restarts with the one vertex and draws it again.
  void Restart(const IntPoint2d& point);

  const std::vector<IntPoint2d>& vertices() const { return m_vertices; }
  const IntPoint2d& rubberPoint() const { return m_rubber; }
  const Point3d& rubberWorldPoint() const { return m_rubberWorld; }
  int result() const { return m_result; }

  int m_penWidth = 1;
  drColor m_penColor;
  int m_closed = 0;

 protected:
  // Draws, stores the result and stops the loop.
  void Finish(int result);
  // One XOR line; nothing outside tracking.
  void Segment(const IntPoint2d& a, const IntPoint2d& b);
  // The segments from the rubber point: P(n-1)-R and, when closed with two vertices or more, R-P0.
  void RubberSegments();
  void Snap(int x, int y);
  // Snaps the cursor point and moves the rubber point there; with ctrl the whole figure follows.
  void MoveTo(int x, int y, bool ctrl);

  std::vector<IntPoint2d> m_vertices;
  IntPoint2d m_rubber;
  Point3d m_rubberWorld;
  int m_result = 0;
  bool m_stop = false;
  drTrackWindow* m_window = nullptr;  // while tracking

 private:
  void dispatch(const struct drTrackInput& input, int* endingKey);
};

// The view's snapping of a picked screen point, installed by the view module: the point moves to
// its snapped position and the world point is filled; false when the view gives no world point.
using drSnapScreenPoint = bool (*)(IntPoint2d& screen, Point3d* world);
void drSetScreenPointSnap(drSnapScreenPoint snap);

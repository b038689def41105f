#pragma once
// The mouse gestures that move the current view: the wheel zooms about the cursor, and a drag
// pans, zooms (by its vertical moves) or turns the view step by step as the mouse moves. Each
// gesture makes the view before it the previous view, so Display > View > Previous undoes it.

// Zooms by a wheel turn (delta in eighths of a degree, 120 a notch; forward zooms in) so that the
// point under the window pixel (x, y) stays under it, within a pixel.
void maZoomAtCursor(int x, int y, int wheelDelta);

enum class ViewDragKind { None, Pan, Zoom, Rotate };

class ViewDrag {
 public:
  void Begin(ViewDragKind kind, int x, int y);
  // Moves the view by the mouse's move since the last point; false when nothing changed (no drag
  // under way, or no move that the drag takes).
  bool MoveTo(int x, int y);
  void End() { kind_ = ViewDragKind::None; }
  ViewDragKind Kind() const { return kind_; }
  bool Active() const { return kind_ != ViewDragKind::None; }

 private:
  ViewDragKind kind_ = ViewDragKind::None;
  int x_ = 0, y_ = 0;
  bool moved_ = false;
};

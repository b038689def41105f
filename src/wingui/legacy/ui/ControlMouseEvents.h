#pragma once
// The events that the layer's own controls (canvases, icon buttons) queue for mouse actions. They
// are forced: a click counts even while the application thread is not waiting.
class QMouseEvent;

// 0 none, 1 left, 2 middle, 3 right.
int wnMouseButtonCode(const QMouseEvent* event);
// The button held during a move, by the same codes; the left one first when several are down.
int wnHeldButtonCode(const QMouseEvent* event);
// An event of the control's dialog for item, at the mouse's position in the control.
void wnPostControlMouseEvent(int code, int number, int item, const QMouseEvent* event, int button, bool doubleClick);

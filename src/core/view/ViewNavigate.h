#pragma once
// The mouse and menu ways of moving the current view: pan, rotate and zoom by pixels of the
// current window. Each recomputes the view (maSetViewBounds); savePrevious makes the view before
// the change the previous view. In the oblique mode pans and zooms also become the remembered
// oblique view.

// Moves the picture by dx, dy pixels (screen y downward).
void maPan(int dx, int dy, int savePrevious);
// A drag across the whole window width turns the bearing by 180 degrees; the view becomes oblique.
void maRotateByDrag(int dx, int dy, int savePrevious);
// Dragging down by half the window height doubles the size; never shrinks by more than 90%.
void maZoomByDrag(int dy, int savePrevious);
// Centres the screen point, then halves (in) or doubles (out) width and height.
void maZoomInAt(int x, int y);
void maZoomOutAt(int x, int y);
// Fits the dragged rectangle into the window, keeping the view's shape. A rectangle without width or
// height changes nothing (both routines).
void maZoomToRectangle(int x1, int y1, int x2, int y2);
// Shrinks the window's picture into the dragged rectangle.
void maZoomOutToRectangle(int x1, int y1, int x2, int y2);

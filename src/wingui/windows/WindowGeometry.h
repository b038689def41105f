#pragma once
// Where legacy windows and their controls lie, and moving them. Routines return 0 when done and 1
// when the window's record or its window is missing, unless said otherwise; item -1 names the
// window itself. Screen positions are in screen pixels, client positions relative to the top-left
// corner of a client area.

// The client size of the dialog's item, or of the window itself for item -1: the number is then
// tried as a graphics window and, when that gives no window, as a dialog (each made when absent).
// Both outputs are 0 first; an item that is no child of the window gives 0 with a zero size.
int wnGetClientSize(int number, int item, int* width, int* height);
// The right and the top edge of the window (with its frame) on the screen.
int wnGetWindowTopRight(int number, int* x, int* y);
// Moves a dialog (made when absent) keeping its size, showing it first when not yet shown.
int wnMoveWindow(int number, int x, int y);
// Moves and sizes the window (made when absent), showing it first when not yet shown.
int wnMoveResizeWindow(int number, bool isDialog, int x, int y, int width, int height);

// The cursor in the main frame's client area (frameX, frameY; each may be null) and in the client
// area of the graphics window (item -1) or of the dialog's item (x, y; each may be null).
int ouGetMousePosition(int number, int item, int* frameX, int* frameY, int* x, int* y);
// The top-left corner of the graphics window's client area (item -1) in the main frame's client
// area, or of the dialog's item in the dialog's client area.
int wnGetClientOrigin(int number, int item, int* x, int* y);
// The top-left corner of the window (with its frame) on the screen.
int wnGetWindowScreenOrigin(int* x, int* y, int number, int item);
// The client size of the graphics window (item -1, made when absent) or of its canvas item; 300 by
// 300 and 1 when there is no such window.
int wnGetWindowClientSizeOr300(int* width, int* height, int number, int item);

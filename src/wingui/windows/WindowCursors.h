#pragma once
// The cursor of each window of the legacy layer, kept in its record by number. The numbers are the
// layer's own; ouLoadCursor (ui/LayerCursors.h) turns them into cursors.

enum wnCursorNumber {
  CURSOR_ARROW = 0,
  CURSOR_TEXT = 1,
  CURSOR_CROSS_HAIR = 2,
  CURSOR_WAIT = 3,
  CURSOR_NOT_ALLOWED = 4,
  CURSOR_ZOOM_IN = 5,
  CURSOR_ZOOM_OUT = 6,
  CURSOR_PAN = 7,
  CURSOR_ROTATE = 8,
  CURSOR_KNIFE = 9,
  CURSOR_PAN_UP = 10,
  CURSOR_PAN_DOWN = 11,
  CURSOR_TREE_SEVERAL = 12,
  CURSOR_TREE_ONE = 13,
  CURSOR_ZOOM_DRAG = 711,  // the graphics window's zoom key: up and down zoom
};

// Stores the cursor in the record of window number (a dialog when item is not -1, else a graphics
// window; created when absent) and shows it over the window at once. Returns the cursor it
// replaces, or -1 when there is no such window and none can be made.
int ouSetWindowCursor(int number, int item, int cursorNumber);

// Hands the cursor to the cursor handler of graphics window number, which keeps it (-1: none). The
// record's cursor stays as it is; without such a window nothing happens and none is made.
void ouSetGraphicsWindowCursor(int number, int cursorNumber);

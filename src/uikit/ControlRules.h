#pragma once
// Rules of the kit's plain controls that need no window: the real slider's scale, the scroll bar's
// step for a scroll code and the width of a combo box's drop-down list.

// A real slider keeps integer positions: the real value times 10^decimals, truncated toward zero
// (a product within rounding error of an integer counts as that integer).
int sliderPosition(double value, int decimals);
double sliderValue(int position, int decimals);

// Scroll codes as the scroll bars send them.
enum ScrollCode {
  SCROLL_LINE_UP = 0, SCROLL_LINE_DOWN = 1, SCROLL_PAGE_UP = 2, SCROLL_PAGE_DOWN = 3,
  SCROLL_THUMB_POSITION = 4, SCROLL_THUMB_TRACK = 5, SCROLL_TOP = 6, SCROLL_BOTTOM = 7, SCROLL_END = 8,
};
struct ScrollState {
  int minimum = 0;
  int maximum = 100;
  int page = 10;
  int position = 0;
};
// The bar's new position for a scroll code; end scroll and unknown codes keep it.
int scrolledPosition(const ScrollState& bar, int code, int thumbPosition);

// A drop-down list is at least as wide as its control and fits the widest item with the edges and a
// scroll bar.
int comboDropWidth(int controlWidth, int widestItem, int edgeWidth, int scrollBarWidth);

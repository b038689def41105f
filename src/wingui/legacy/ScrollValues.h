#pragma once
// Scroll bars of legacy dialogs. The thumb (0..65535) stands for the bound number within its range;
// an upright bar reads top-high, so its positions run the other way. The bar moves its value by a
// step or to where the thumb was dragged, and a horizontal bar writes its number into the control
// linked to it.
struct ControlBinding;
struct controlrec;

constexpr int kScrollPositions = 65535;

// The scroll notifications, as the bars report them.
enum DialogScrollCode {
  SCROLL_BAR_LINE_UP = 0,
  SCROLL_BAR_LINE_DOWN = 1,
  SCROLL_BAR_PAGE_UP = 2,
  SCROLL_BAR_PAGE_DOWN = 3,
  SCROLL_BAR_THUMB_POSITION = 4,
  SCROLL_BAR_THUMB_TRACK = 5,
  SCROLL_BAR_TOP = 6,
  SCROLL_BAR_BOTTOM = 7,
  SCROLL_BAR_END_SCROLL = 8,
};

// Shows a bar's bound value: a number (clamped into the range first, [0, 65535] without one) goes on
// the thumb, a text into the control before the bar in its dialog group. 1 when shown; 0 for other
// bound kinds.
int wnShowScrollBar(ControlBinding& binding);
// A horizontal bar's number into the text of its linked control; upright bars write nothing.
void wnShowScrollValue(controlrec* control);
// Moves the bound value (the saved value when nothing is bound) by step or, with step 0, to the
// thumb position, keeping it within the range (the whole int or positive double range without
// one). Returns the new thumb position; 0 for a record without binding or control.
int wnScrollBoundValue(controlrec* control, double step, int position);
// A scroll notification of a dialog's bar: moves the value, sets the thumb and queues the bar's
// event where the code asks for one; the focus goes to item 1 (OK). 1 handled; 0 for a code above 8
// or a dialog without record.
int wnDialogScroll(int number, int item, int code, int position);

#pragma once
// The key and mouse state handed to the canvas hooks of kit dialogs and pages.

struct mouseeventrec {
  int extra = 0;        // 1 when flag bit 0x20 is set
  int shift = 0;        // Shift key down
  int control = 0;      // Ctrl key down
  int doubleClick = 0;  // 1 for a double click
  int reserved1 = 0;
  int button = 0;  // 1 left, 2 middle, 3 right, 0 none
  int caps = 0;
};

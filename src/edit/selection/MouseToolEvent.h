#pragma once
// The mouse event every interactive tool receives, decoded from the window's mouse flags; the click
// point travels beside it in window pixels.
struct MouseToolEvent {
  int extra = 0;
  int shift = 0;
  int control = 0;
  int doubleClick = 0;
  int reserved1 = 0;
  int button = 0;  // 1 left, 2 middle, 3 right (left wins over middle over right)
  int reserved2 = 0;
};

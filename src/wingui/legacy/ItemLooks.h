#pragma once
// The focus item of a legacy dialog and the look of its canvases and icon buttons, set by the
// application thread; the windows change on the UI thread. Routines return 0 done and 1 when the
// dialog or the control (or its window) is missing.

// Makes the edit the dialog's focus item: a dialog not yet shown gives it the focus as it shows, a
// shown one at once, with all its text selected. The latest request wins. -1 clears the focus item.
// 1 also for a control that is no edit.
int wnSetFocusItem(int number, int item);

enum ButtonLook {
  LOOK_PRESSED = 0,  // icon buttons: stays pressed (latches)
  LOOK_UP = 1,
  LOOK_ETCHED = 2,  // canvases: the frame looks
  LOOK_NO_FRAME = 3,
  LOOK_SUNKEN_TWICE = 4,
  LOOK_SUNKEN = 5,
  LOOK_RAISED = 6,
};
// Canvases take the frame looks, icon buttons pressed or up; other looks and other controls change
// nothing. The control is redrawn in any case.
int wnSetButtonLook(int number, int item, int look);
// Redraws the control.
int wnRefreshItem(int number, int item);

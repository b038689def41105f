#pragma once
// Showing and hiding the controls of legacy dialogs. A radio group stands for its buttons; a shown
// control takes input unless the layer keeps it disabled or it is a shaded edit.

// 0 done, 1 when the dialog or the control (or its window) is missing.
int wnShowControl(int number, int item);
// Hides the control and takes its input away; 0 done, 1 when missing.
int wnHideControl(int number, int item);
// Each item of first..last in turn; 1 when any of them was missing.
int wnShowControls(int number, int firstItem, int lastItem);
int wnHideControls(int number, int firstItem, int lastItem);

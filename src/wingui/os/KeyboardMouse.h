#pragma once
// Polling keys and mouse buttons, for interactive tools that look at the live state instead of
// waiting for events. The key-state values keep the system's form: the top bit of a 16-bit state,
// so a held key reads negative.

// Whether button 1 (the primary, normally left), 2 (middle) or 3 (the secondary) is down now; with
// pump, pending messages are handled first. 0 for any other button number.
int ouIsMouseButtonDown(int button, bool pump);
int ouShiftDown();
int ouControlDown();
// -32768 while Return is down, else 0.
int ouReturnKeyState();
// 1 while Space and Shift are both down.
int ouShiftSpacePressed();
// When the key is down, waits until it is released (handling messages meanwhile); returns its state
// at the call, in the form of ouReturnKeyState.
int ouWaitSpaceReleased();
int ouWaitDeleteReleased();
// The two words a mouse message packs its point into: the low 16 bits sign-extended, and the value
// shifted right by 16 with its sign kept, so that points left of or above a window stay negative.
int ouLowWordSigned(int value);
int ouHighWord(int value);
// 1 when press and release differ by less than 3 pixels in x and in y: a click, not a drag.
int ouIsClick(int pressX, int pressY, int releaseX, int releaseY);
// Waits for the user to click a point in the current graphics window: 1 with the client point,
// 0 for Escape or when the window loses the focus, -1 off the UI thread.
int ouWaitForClick(int& x, int& y);

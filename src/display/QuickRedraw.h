#pragma once
// Drawing the scene of the current graphics window at once, without rebuilding anything: the view
// drags and the mouse wheel redraw this way after every step.

// Clears the current window, replays its display lists, adds the triad when it is shown, and
// shows the picture. Does nothing without a current OpenGL window.
void dpQuickRedraw();

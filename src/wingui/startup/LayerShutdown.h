#pragma once
// The end of the layer's drawing resources and of the process.

// Marks the layer as closing, frees the fill patterns and destroys every window record with its
// window. UI thread.
void wnDestroyAllWindows();
// Releases the drawing resources: every window, the fill patterns, the font table and the recorded
// frame file (deleted when the layer made it). Runs on the UI thread; called elsewhere it waits there.
void drShutdown();
// Ends the process with the code after releasing the drawing resources; a non-zero code first
// shows "Abnormal Program Termination".
[[noreturn]] void wnTerminate(int code);

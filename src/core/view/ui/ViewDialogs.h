#pragma once
// The View Angle and Window Bounds commands (Display > View > View Angle..., Window Bounds...).

// Runs the View Angle dialog; true when the view was changed.
bool maEditViewAngle();
// Runs the Window Bounds dialog on the calling (UI) thread; 1 when the view was changed, else 0.
int maEditWindowBounds();
// The same from any thread: runs on the UI thread and waits.
int maWindowBounds();

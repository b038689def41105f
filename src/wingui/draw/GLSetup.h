#pragma once
// The drawing-ready flag through which the view learns that the layer has started, and the
// eye-point drawing of display list 1. The pixel format is chosen by the window system when it
// makes the context (compatibility profile, RGBA, 24 colour and 24 depth bits).

void drSetDrawingReady();
int drIsDrawingReady();
// Draws list 1 of the current context from the eye towards the target (up +z) and shows it; from
// another thread it runs on the UI thread and returns once shown.
void drDrawFromEyePoint(int eyeX, int eyeY, int eyeZ, double targetX, double targetY, double targetZ);

#pragma once
// The desktop's resolution, read by the window system on the UI thread.
#include <functional>

// Stores width and height in pixels; false when they cannot be read.
using ScreenSizeReader = std::function<bool(int* width, int* height)>;
// Installed by the window system; an empty reader removes it.
void ouSetScreenSizeReader(ScreenSizeReader reader);
// The desktop's width and height in pixels, 800 x 600 when they cannot be read.
void ouGetScreenSize(int* width, int* height);

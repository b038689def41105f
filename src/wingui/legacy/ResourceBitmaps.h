#pragma once
// The program's bitmap resources drawn into the current window.
#include <optional>
#include <vector>

#include "wingui/draw/WindowImage.h"

// The bitmap resource of that number (a picture added with wnAddPicture), or none.
std::optional<drBitmap> wnLoadResourceBitmap(int number);
// Appends the bitmap resource of that number to the list of memory pictures (drShowMemoryImage
// shows one); 0, or 1 with the list unchanged when there is no such resource.
int drLoadBitmapRecord(int number, std::vector<drBitmap>* records);
// The bitmap resource at a world point of the current OpenGL window (drImage3D). 1 for number -1,
// an unknown number or no current window; else 0.
int drBitmap3D(double x, double y, double z, int number);
// The bitmap resource with its corner at (x, y) of the window; every window draws through OpenGL,
// so this is drBitmap3D at z 0.
int drBitmapAt(double x, double y, int number);

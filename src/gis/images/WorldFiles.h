#pragma once
// World files: six lines of numbers that place an image, x = A c + B r + X0 and y = D c + E r + Y0 for
// pixel position (column c, row r counted down from the top), written in the order A, D, B, E, X0, Y0.
#include <string>

#include "gis/images/RegistrationMaps.h"

// The six values of a world file in file order.
struct imWorldFileValues {
  double a = 0.0, d = 0.0, b = 0.0, e = 0.0, x0 = 0.0, y0 = 0.0;
};

// The first number of each of the six lines (0 for a line without one): 1 read, 0 fewer than six
// lines, -1 the file does not open; no message.
int imReadWorldFileLines(const std::string& path, imWorldFileValues& values);
// The first number of each of the six lines (0 for a line without one). False without a message when
// the file does not open; false after "Error reading world file." when it has fewer than six lines.
bool imReadWorldFileValues(const std::string& path, imWorldFileValues& values);
// Three points at 10 % and 90 % of an image of W x H pixels placed by the world file; lastPoint 2,
// point 4 left as it was.
bool imReadWorldFile(const std::string& path, EImageRegistration& registration, int width, int height);
// The values a registration gives (two points: their rotation with scale; three or four: the affine
// map of points 1 to 3), each below 1e-6 in size written as 0 and the four per-pixel values divided by
// the scale. Six zeros for a registration that places nothing, or whose points define no map.
imWorldFileValues imWorldFileFromRegistration(const EImageRegistration& registration, double scale);
// Writes the values, each with up to 15 significant digits and a line end; false without a message when
// the file cannot be written.
bool imWriteWorldFile(const std::string& path, const imWorldFileValues& values);

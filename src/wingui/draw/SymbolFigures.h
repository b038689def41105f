#pragma once
// Point symbols drawn as figures by symbol type: 0 dot, 1 filled square, 2 filled diamond,
// 3 filled triangle, 4 plus sign, 5 filled circle, 6 open square, 7 open diamond, 8 open
// triangle, 9 cross; any other type draws nothing. Lines are solid, width 2.
#include "wingui/draw/Colors.h"

// Centred at the pixel (x, y) of the current window; size in pixels.
void utDrawSymbol(double x, double y, int type, int size);
// Centred at the world point, in the plane of height z; size in world units.
void utDrawSymbol3D(double x, double y, double z, int type, double size);
// Clears the graphics window (number, item) and draws the symbol in its middle in the colour,
// the current window being current again afterwards.
void utDrawSymbolInWindow(int number, int item, int size, int type, const drColor& color);

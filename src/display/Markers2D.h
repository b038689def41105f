#pragma once
// Point markers drawn in screen pixels straight to the window: they keep their size whatever the
// zoom. Kinds: 0 point, 1 filled square, 2 filled diamond, 3 filled triangle, 4 plus, 5 circle,
// 6 square outline, 7 diamond outline, 8 triangle outline (apex up), 9 X; any other nothing.
class EDispAttSymbol;

// Size in pixels; the half size is size / 2 rounded half away from zero.
void dpDrawMarker2D(double x, double y, int kind, int size);
// The attribute's symbol id as the kind, at its size.
void dpDrawAttMarker2D(double x, double y, const EDispAttSymbol& att);

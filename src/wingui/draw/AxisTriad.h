#pragma once
// The orientation triad: the x, y and z axes turned like the current view, drawn small in the
// lower-left corner of an OpenGL window after the scene, with cone heads and stroked letters.
#include <cstdint>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"

struct drAxisTriad {
  unsigned char shown = 0;  // the display code tests it before drawing
  int x = 5, y = 5;         // offset from the lower-left corner, pixels
  int width = 50, height = 50;
  drColor color;
};

// Colour packed with red in the low byte.
void drSetAxisTriad(unsigned char shown, int x, int y, int width, int height, uint32_t color);
drAxisTriad drGetAxisTriad();
void drResetAxisTriad();

// The triad's viewport (origin x, y; width, height) for a window of the given size and the output
// scales; false when the window is narrower or lower than the triad.
bool drAxisTriadViewport(const drAxisTriad& triad, int windowWidth, int windowHeight, double fontScale,
                         double scaleX, double scaleY, int viewport[4]);
// Where the letter of axis 0 (x), 1 (y) or 2 (z) sits in the triad's box (-150..150 both ways),
// 130 along the axis turned by the view's dip alpha and bearing theta, degrees.
Point2d drAxisTriadLetterCentre(int axis, double alpha, double theta);

// Draws the triad into the current OpenGL window; returns the result of restoring the lighting,
// 0 when nothing was drawn.
int drDrawAxisTriad();

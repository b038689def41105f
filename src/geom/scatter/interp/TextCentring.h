#pragma once
// A text label centred on a window point (y downward): where its baseline starts and the rectangle
// it covers. Half the width is rounded toward zero, so a text of odd width reaches one pixel
// further right of the point than left of it.
#include <string>

#include "base/geom/Point3d.h"
#include "wingui/draw/Fonts.h"

struct TextRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The drawing position (baseline start) of the text in the font, centred on (x, y).
void inTextAnchorCentered(IntPoint2d& out, int x, int y, const std::string& text, FontHandle font);
// The rectangle the same centred text covers.
void inTextRectCentered(TextRect& rect, int x, int y, const std::string& text, FontHandle font);

// Both from a measured width, ascent and descent.
IntPoint2d inCenteredTextAnchor(int x, int y, int width, int ascent, int descent);
TextRect inCenteredTextRect(int x, int y, int width, int ascent, int descent);

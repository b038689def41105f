#pragma once
// Text on graphics windows. Texts are bitmap-font display lists called at a raster position, so
// they keep their pixel size under any zoom. Fonts 0, 1 and 2 mean the default font; any other
// value is a font handle of the font table.
#include <cstdint>
#include <string>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/Fonts.h"

// Makes the font's lists current for texts (built once per record and font). 1 when set, 0 without
// a current OpenGL window.
int drSetFont(FontHandle font);
// The text at a world point (pixels in the screen mode), moved by a pixel offset, drawn on the UI
// thread whichever thread asks. Returns 0.
int drText3D(const std::string& text, const Point3d& point, int dx, int dy);
// The text in a packed colour (red in the low byte), turned by the text angle. Alignment is that of
// the font lists (left); the layer kept it for device drawing only.
void drTextWithFont3D(const std::string& text, double x, double y, double z, uint32_t color);
// Returns 1.
int drTextPacked3D(const std::string& text, double x, double y, double z, int alignment, uint32_t color,
                   FontHandle font);
int drTextColor3D(const std::string& text, double x, double y, double z, FontHandle font, int alignment,
                  const drColor& color);
// The text at a world point in pixels: with an angle, centred on the point (bottom-centre aligned
// and moved half its height down); without, left on the baseline. With a background colour the
// text stands on a box of it. Returns 0 for an empty text, else 1.
int drTextAtPoint(const std::string& text, const Point3d& point, const drColor* background,
                  const double* angleDegrees, FontHandle font, int dx, int dy);
// The cell height of a font at the font scale, ascent plus descent; 0 without a rasteriser.
int drTextCellHeight(FontHandle font);

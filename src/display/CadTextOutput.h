#pragma once
// The text and point entries of the CAD recorder: a text drawn on the screen becomes a DXF text
// placed and sized in world units so that it looks in the drawing as it looked on the screen.
#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/Fonts.h"

// Same arguments as the window layer's text routine. The text is measured in its font (ink height),
// centred on the point along its direction (angle in degrees, null for 0), and given the height its
// pixels have in world units of the current view.
void dpDxfText(const char* text, const Point3d* point, const drColor* fill, const double* angle, FontHandle font,
               int dx, int dy);
// A DXF point with the recorder's points setting, otherwise the symbol of the marker kind at the
// window layer's point size.
void dpDxfPoint(double x, double y, double z, int marker);

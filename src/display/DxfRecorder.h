#pragma once
// The CAD recorder: a table of drawing callbacks that turns one pass of the display-list builders
// into DXF entities on the layer of each display list. Lines that continue one another become 3D
// polylines, colours the nearest standard colour numbers, widths in pixels widths in world units,
// and dashed lines use the line type "DASHED".
#include <cstddef>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/Fonts.h"

class dxDrawing;
struct dpDrawingCallbacks;

// Entities go into the drawing (not owned) until dxEndRecording. Outside a recording every routine
// below does nothing.
void dxBeginRecording(dxDrawing* drawing);
// Writes the pending polyline and closes the recording.
void dxEndRecording();

// Registers the recorder as the display's CAD target; with the points setting every symbol and
// marker is recorded as a DXF point.
void dxRegisterRecorder(bool pointsSetting);
// Registers the recorder as the preferences' "Images / CAD" page chooses: points and symbols as
// DXF points, or as the shapes the screen shows.
void dxFollowCadPointPreference();
const dpDrawingCallbacks& dxRecorderCallbacks();
// The points setting the recorder was registered with.
bool dxRecordsPoints();

// The layer of the name (made when missing) becomes current; its DXF name.
std::string dxAddCADLayer(const std::string& name);
void dxSetCADLayerByName(const std::string& name);

void dxRecSetColorFromValue(double value);
void dxRecSetColorIndex(int index);
void dxRecSetColor(const drColor* color);
void dxRecGetColor(drColor* color);
// Pattern 0 solid, 1 "DASHED"; a width above 1 pixel becomes world units of the view, else 0.
void dxRecSetLineAttributes(int pattern, int widthPixels);
void dxRecDrawLine(const Point3d* first, const Point3d* second);
void dxRecMoveTo(double x, double y, double z);
// Continues the pending polyline when the pen is where it ended, otherwise writes it and starts anew.
void dxRecLineTo(double x, double y, double z);
// Writes the pending polyline; the pen goes to the origin.
void dxRecEndLine();
// Three or four corners become a closed polyline; any other count nothing.
void dxRecPolygon(int n, const Point3d* corners, const drColor* colors);
// Points of four numbers each (x, y, z, value).
void dxRecPolygonList(int n, const double* corners, const drColor* colors);
void dxRecCylinder(Point3d a, Point3d b, int style, double radius, int slices);
void dxRecCone(Point3d a, Point3d b, int style, double radius, int slices);
void dxRecSymbol(double x, double y, double z, int kind, int sizePixels);
void dxRecPoint(double x, double y, double z);
void dxRecPointColor(double x, double y, double z, const drColor& color);
// A TEXT entity, height in world units, rotation in radians; the font is not used.
void dxRecText(double x, double y, double z, const std::string& text, FontHandle font, const drColor& color,
               double height, double rotation);
// The outline of symbol kind 0 to 10, its size from the preferences or the pixels in world units.
void dxiRecordSymbol(double x, double y, double z, int kind, int sizePixels);

// The nearest colour number of the standard 256-colour palette; 7 for black.
int dxiNearestColorNumber(const drColor& color);
// A 3D POLYLINE with one VERTEX per point (widths both the width, or with a taper the taper width
// and 0) and its SEQEND, on the current layer in the current line type.
void dxiWritePolyline(const std::vector<Point3d>& points, bool closed, int colorNumber, double width, bool taper,
                      double taperWidth);

// Texts longer than this are cut to it.
inline constexpr std::size_t kCadTextLimit = 255;

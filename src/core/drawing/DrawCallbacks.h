#pragma once
// The table of drawing callbacks that every object kind draws through. It points at the window
// layer's OpenGL routines; the conversion to a CAD drawing points it at a recorder for one redraw,
// and tests point it at a recording back end. The dp primitives are thin calls through the table.
#include <cstdint>
#include <string>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/Fonts.h"

class EDispAtt;
class EDispAttSymbol;

struct dpDrawingCallbacks {
  void (*setColorByFraction)(double fraction);
  void (*setColorIndex)(int number);
  void (*setColor)(const drColor* color);
  void (*getColor)(drColor* color);
  void (*setLineAttributes)(int pattern, int width);
  void (*line)(const Point3d* first, const Point3d* second);
  int (*beginDisplayList)(const char* name, unsigned char flag);
  void (*endDisplayList)();
  void (*moveTo)(double x, double y, double z);
  void (*drawTo)(double x, double y, double z);
  // Corner count, corners, normals (one per corner, then the face's) or null, colour mode (0 current,
  // 1 one colour, 2+ one per corner), colours, normal switch, fill flag.
  void (*facet)(int n, const Point3d* corners, const Point3d* normals, int colorMode, const drColor* colors,
                int useNormals, int fill);
  // As facet, each corner carrying a value: x, y, z, value.
  void (*valuePolygon)(int n, const double* corners, const Point3d* normals, int colorMode, const drColor* colors,
                       int useNormals, int fill);
  void (*cone)(Point3d first, Point3d second, int style, double radius, int facets);
  void (*cylinder)(Point3d first, Point3d second, int style, double radius, int facets);
  void (*symbol)(double x, double y, double z, int id, int size);
  void (*point)(double x, double y, double z, int marker);
  // Text, point, fill colour or null, angle in degrees or null, font, two numbers passed through.
  void (*text)(const char* text, const Point3d* point, const drColor* fill, const double* angle, FontHandle font,
               int dx, int dy);
};

// The window layer's routines.
const dpDrawingCallbacks& dpWindowLayerCallbacks();
// Installs a table (a recorder); the window layer's again with nullptr.
void dpSetDrawingCallbacks(const dpDrawingCallbacks* callbacks);
const dpDrawingCallbacks& dpGetDrawingCallbacks();
// The CAD recorder's table and its points setting, registered by the CAD export.
void dpRegisterCadCallbacks(const dpDrawingCallbacks* callbacks, const dpDrawingCallbacks* pointsAsSymbols,
                            bool pointsSetting);
// True installs the CAD recorder (with the points setting, symbols are recorded as points); false
// the window layer. Returns the points setting when installing the recorder, false otherwise.
bool dpSetDrawingTarget(bool toCad);
// True while the CAD recorder's table is installed.
bool dpIsDrawingToCad();

void dpSetColorByFraction(double fraction);
void dpSetColorIndex(int number);
void dpSetColor(const drColor& color);
void dpGetColor(drColor* color);
void dpSetLineStyle(int pattern, int width);
int dpBeginDisplayList(const std::string& name, unsigned char flag);
void dpEndDisplayList();
void dpMoveTo(double x, double y, double z);
void dpDrawTo(double x, double y, double z);
void dpDrawLine(const Point3d& first, const Point3d& second);
void dpDrawFacet(int n, const Point3d* corners, const Point3d* normals, int colorMode, const drColor* colors,
                 int useNormals, int fill);
void dpDrawPolygon(int n, const double* corners, const Point3d* normals, int colorMode, const drColor* colors,
                   int useNormals, int fill);
void dpDrawCylinder(const Point3d& first, const Point3d& second, int style, double radius, int facets);
void dpDrawSymbol(double x, double y, double z, int id, int size);
// A point symbol (kind 0..9) at a screen position.
void dpDrawScreenSymbol(double x, double y, int kind, int size);
void dpDrawPoint(double x, double y, double z, int marker);
void dpDrawTextRotated(const std::string& text, const Point3d& point, const drColor* fill, const double* angle,
                       FontHandle font, int dx, int dy);
// A label at a world point moved by a pixel offset (dy up the screen), in the current font. On the
// window its list keeps the world point, so the label follows the view without a rebuild; any other
// table (the CAD recorder) gets it through its text entry, whose offset counts down the screen.
void dpDrawText3D(const std::string& text, const Point3d& point, FontHandle font, int dx, int dy);
void dpDrawAttSymbol(double x, double y, double z, const EDispAttSymbol& att);
void dpDrawAttSymbol(double x, double y, const EDispAttSymbol& att);

// Colour, fill pattern 0, and the kind's point size or line style (symbols: solid, width 2).
void dpSetDispAtt(const EDispAtt& att);
// Standard colour 1 over light colours (returns true), 0 over dark ones (value below 70/255);
// with active false always 1.
bool dpSetContrastColor(const drColor& color, bool active);
bool dpIsLightColor(const drColor& color);
// (value - min) / (max - min) clamped to 0..1; 0 when max equals min.
double dpValueFraction(double minimum, double maximum, float value);
void dpClearWindow();
void dpGetHighlightColor(drColor* color);

void dpSetContourLegendFlag(unsigned char on);
unsigned char dpGetContourLegendFlag();
void dpSetVectorLegendFlag(unsigned char on);
unsigned char dpGetVectorLegendFlag();
void dpSetIsoLegendFlag(unsigned char on);
unsigned char dpGetIsoLegendFlag();
void dpSetLegendLogScale(int value);
int dpGetLegendLogScale();
// The full redraw clears the legend flags at its start.
void dpClearLegendFlags();
void dpResetDrawCallbacks();

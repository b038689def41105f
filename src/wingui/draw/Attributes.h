#pragma once
// Attribute setters of the current window: colour, raster operation, line style and width, fill
// mode and pattern, point size, transparency and polygon offset. Each keeps its value in the
// layer-wide state and applies it to the current OpenGL window.
#include <cstdint>

#include "wingui/draw/Colors.h"

// Returns the packed colour now in force; nothing without a current record.
uint32_t drSetColor(const drColor& color);
uint32_t drSetColorIndex(int number);  // black outside 0..19
uint32_t drSetRampColor(double t);
// The colour set, black without a current record.
uint32_t drSetRampColorGet(double t, drColor* color);
// Packed value of standard colour 0..19, 0 for any other number.
uint32_t drGetStandardColorRGB(uint32_t* packed, int number);
uint32_t drGetStandardColorPacked(int number);
// 1 XOR, 2 OR, 3 AND-reverse, other copy; returns the previous mode. A record without logic
// operations keeps painting as copy whatever the mode.
int drSetDrawMode(int mode);
// True when the current window is an OpenGL window with logic operations, so that an exclusive-or
// figure drawn twice leaves the picture as it was.
bool drHasLogicOps();
// Pattern codes 1 and 3 draw dots, 2 dash-dot, others solid; widths below 1 become 0.
void drSetLineAttributes(int pattern, int width);
// Returns 0 when unchanged, else 1.
int drSetFillMode(int on);
void drSetFillPattern(int pattern);
// Gives the current OpenGL window the line style, line width and fill pattern in force. The setters
// send them only on a change, so a display list opens with them and the replay ends with them.
void drApplyPenState();
// The size is stored times the font scale; OpenGL points are twice as wide. Returns 0.
int drSetPointSize(double size);
// A transparency: alpha = the integer part of t x 255 is sent with every colour. Returns the alpha,
// 0 when switched off.
int drSetTransparency(int on, double transparency);
// Up raises the offset by one, down lowers it; below 0.99 it goes back to 2. While a display list
// defers its offset, only stores it and returns it; else applies it and returns 0.
float drIncrementPolygonOffset(int up);
void drSetPolygonOffsetUnits(int flag);
// The background every graphics window paints, with alpha 0, whether or not a window is current.
drColor drLayerBackgroundColor();
// The same into color while a window is current; nothing otherwise.
void drGetBackgroundColor(drColor* color);

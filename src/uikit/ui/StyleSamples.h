#pragma once
// The samples the style buttons, their dialogs and previews draw: lines, points, fill patterns
// (the layer's 16 x 16 hatch bitmaps as brushes) and the symbols of the layer font.
#include <QBrush>
#include <QFont>
#include <QImage>
#include <cstdint>

#include "wingui/draw/Fonts.h"

class QPainter;
class QRect;

// Pattern 0, or one whose bitmap is not loaded, is solid fore; else the bitmap's black pixels in
// fore on back.
QBrush kitPatternBrush(int pattern, const QColor& fore, const QColor& back);
// A line through the middle of rect: width at most the rect's height, dotted for style 1.
void kitDrawLineSample(QPainter& painter, const QRect& rect, const QColor& colour, int width, int style);
// A filled circle of the radius, centred.
void kitDrawPointSample(QPainter& painter, const QRect& rect, const QColor& colour, int radius);
// Opaque: pattern 0 in the colour, other patterns black on the colour; else the pattern in the
// colour on white.
void kitDrawPatternSample(QPainter& painter, const QRect& rect, int pattern, uint32_t colour, bool opaque);
// Glyph symbol (0..14, "A" + symbol of the layer font) height pixels high in the colour.
QImage kitSymbolImage(int symbol, int height, const QColor& colour);
void kitDrawSymbolSample(QPainter& painter, const QRect& rect, int symbol, const QColor& colour);

// Font records as the display attributes keep them (a negative height is the character height in
// pixels, a positive one the cell height).
QFont kitQFont(const drFont& font);
// The font of a layer font reference; the stock references (0 to 2) and unknown ones give the
// default font.
QFont kitQFontOfHandle(FontHandle handle);
drFont kitFontRecord(const QFont& font);

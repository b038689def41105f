#pragma once
// Painting shared by the palette dialogs: the grey backdrop the entries stand on, an entry's mark
// and a palette's colours column by column.
#include "wingui/draw/Colors.h"

class QPainter;
struct paletterec;

// Row y in grey level 100 + trunc(155 * y / height).
void dpDrawGreyGradient(QPainter& painter, int width, int height);
// A vertical line 3 pixels wide at x from top to bottom (exclusive).
void dpDrawPaletteMark(QPainter& painter, int x, int top, int bottom, const drColor& color);
// Each column in the palette's colour at its place on [low, high] of the scale.
void dpDrawPaletteColumns(QPainter& painter, const paletterec& palette, double low, double high, int width, int height);

#pragma once
// Draws what a cell kind adds over its text: check boxes, push buttons, drop and "..." buttons and
// the swatches of the style cells.
#include <QRect>

#include "uikit/sheet/GridCell.h"

class QColor;
class QPainter;
class QWidget;

// The rectangle of a cell-relative area within the cell's rectangle.
QRect cellArea(const QRect& cellRect, const GridRect& area);

// pressed: the area of a button held down, cell-relative (empty for none).
void paintCellExtras(QPainter& painter, QWidget* grid, const CGridCell& cell, const QRect& cellRect,
                     const GridButtonMetrics& metrics, bool selected, const GridRect* pressed);
// The current row's marker: a small arrow at the left of the cell, in the colour given.
void paintRowMarker(QPainter& painter, const QRect& cellRect, const QColor& colour);
// Whether the cell draws its own text (so the view must not).
bool cellDrawsOwnText(const CGridCell& cell);

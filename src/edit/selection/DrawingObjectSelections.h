#pragma once
// The selection of the drawing objects (lines, the vertices of lines, rectangles and ovals, texts),
// each kind kept by the objects' ids; the drawing-object module selects through these lists and
// draws its objects by them.
#include "edit/selection/SelectedIds.h"

enum class seDrawingKind { Line, Vertex, Shape, Text };

seSelectedIds& seSelectedDrawingObjects(seDrawingKind kind);
// The drawing-object module installs how a selected object of the kind is highlighted by its id,
// in exclusive-or; a kind without one draws nothing when its selection is cleared.
void seSetDrawingObjectHighlight(seDrawingKind kind, seIdHighlight highlight);
// Unselect every object of a kind, drawing each off unless noDraw.
void seClearSelectedDrawingLines(bool noDraw);
void seClearSelectedDrawingVertices(bool noDraw);
void seClearSelectedDrawingShapes(bool noDraw);
void seClearSelectedDrawingTexts(bool noDraw);

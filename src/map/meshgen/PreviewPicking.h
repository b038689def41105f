#pragma once
// Picking in the preview of one polygon: its arcs, nodes and vertices by a click or inside a dragged
// rectangle, in the preview's own pixels, and the zoom of that preview. A pick sets the selected byte
// of what it finds; a click that finds nothing beeps.
#include "edit/selection/MouseGestures.h"

struct farcrec;
struct fpointrec;
struct fpolyrec;

// The world box shown in a canvas of width x height pixels, y up; one scale in x and y, the box
// centred where the canvas is wider or taller than it.
struct PreviewView {
  double xmin = 0.0, xmax = 1.0, ymin = 0.0, ymax = 1.0;
  int width = 1, height = 1;

  void ToScreen(double x, double y, double& sx, double& sy) const;
  void ToWorld(double sx, double sy, double& x, double& y) const;
};

// The first arc in the polygon's arc order that passes within 10 pixels.
farcrec* meiPickArcAt(const fpolyrec* polygon, const PreviewView& view, int x, int y);
// Every arc whose points all lie inside the rectangle; the number selected. A click rectangle beeps.
int meiPickArcsInRectangle(const fpolyrec* polygon, const PreviewView& view, const ScreenRect& rect);
// The first end node (nodes) or vertex of the polygon's arcs within 8 pixels in x and in y.
fpointrec* meiPickPointAt(const fpolyrec* polygon, const PreviewView& view, int x, int y, bool nodes);
// Every end node (nodes) or vertex inside the rectangle; the number selected. A click rectangle beeps.
int meiPickPointsInRectangle(const fpolyrec* polygon, const PreviewView& view, const ScreenRect& rect, bool nodes);
// A dragged rectangle becomes the box; a click (a click rectangle at the pointer) centres a box
// reaching a quarter of the canvas each way, or the whole canvas each way with zoomOut.
void meiZoomPreview(PreviewView& view, const ScreenRect& rect, bool zoomOut);

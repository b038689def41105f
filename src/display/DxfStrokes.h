#pragma once
// The model-space entities of a drawing as strokes in world coordinates: what the graphics window
// draws and what the extents are taken from. Lines, polylines (light and heavy), circles, arcs,
// 3D faces, solids and points are drawn; texts and block references are not.
#include <functional>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "display/DxfDrawing.h"

class dxDrawing;
struct dxRecord;

struct dxStroke {
  enum Kind { Line, Fill, Point } kind = Line;
  int color = 7;  // AutoCAD colour index
  const dxRecord* layer = nullptr;  // its layer's table entry; null when the table lacks the layer
  std::vector<Point3d> points;
  bool closed = false;
};

// The value of the first group of the code as a number (fallback when absent), and the point of codes
// code, code + 10, code + 20.
double dxGroupReal(const dxGroups& groups, int code, double fallback = 0.0);
int dxGroupInteger(const dxGroups& groups, int code, int fallback);
Point3d dxGroupPoint(const dxGroups& groups, int code);

// What a layer table entry says: on (a colour number of 0 or more), frozen (flag bit 1), its colour.
bool dxLayerIsOn(const dxRecord& layer);
bool dxLayerIsFrozen(const dxRecord& layer);
int dxLayerColor(const dxRecord& layer);

// Visits the strokes of the entities whose layer the filter accepts; entities on a layer the table
// lacks count as on a layer that is on, not frozen, colour 7.
void dxForEachStroke(const dxDrawing& drawing, const std::function<bool(const dxRecord* layer)>& accept,
                     const std::function<void(const dxStroke&)>& visit);

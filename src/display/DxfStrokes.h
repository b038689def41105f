#pragma once
// The model-space entities of a drawing as strokes in world coordinates: what the graphics window
// draws and what the extents are taken from. Lines, polylines (light and heavy), circles, arcs,
// ellipses, splines, 3D faces, solids, points, single-line and multiline texts and the boundaries of
// hatches are drawn; block references and dimensions bring their block's entities.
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

// Block references nested deeper than this (a block that holds a reference to itself, a cycle) are
// left out.
inline constexpr int kMaxBlockDepth = 32;

// The value of the first group of the code as a number (fallback when absent), and the point of codes
// code, code + 10, code + 20.
double dxGroupReal(const dxGroups& groups, int code, double fallback = 0.0);
int dxGroupInteger(const dxGroups& groups, int code, int fallback);
Point3d dxGroupPoint(const dxGroups& groups, int code);

// What a layer table entry says: on (a colour number of 0 or more), frozen (flag bit 1), its colour.
bool dxLayerIsOn(const dxRecord& layer);
bool dxLayerIsFrozen(const dxRecord& layer);
int dxLayerColor(const dxRecord& layer);

// The transform of a block reference: T(insertion) . Rz(rotation) . S(scales); scales below 1e-12
// in magnitude count as 1.
void dxiInsertTransform(const Point3d& insertion, double rotationRadians, Point3d scale, double out[16]);

// Visits the strokes of the entities whose layer the filter accepts; entities on a layer the table
// lacks count as on a layer that is on, not frozen, colour 7. The entities of a block that lie on
// layer "0" take the reference's layer, and those of colour BYBLOCK its colour.
void dxForEachStroke(const dxDrawing& drawing, const std::function<bool(const dxRecord* layer)>& accept,
                     const std::function<void(const dxStroke&)>& visit);

#pragma once
// What the selection asks of the map module's feature objects: their highlights. The map coverage
// module installs each one; until it does there is no feature object to draw. The arc pick is done
// here, on the arcs the map coverage module hands over (the selection cannot read its records).
#include <functional>
#include <vector>

#include "base/geom/Point3d.h"

enum class seFeatureKind;
struct seFeatureRef;
struct farcrec;

// The point, node or vertex drawn by dpHighlightPoint (size code 9); the arc; each arc of the group;
// the polygon filled with its holes open. Each by the routine the map coverage module installs.
void dpHighlightFeaturePoint(seFeatureKind kind, int id, bool xorFlag);
void dpHighlightFeatureArc(int id, bool xorFlag);
void dpHighlightArcGroup(int id, bool xorFlag);
void dpHighlightFeaturePoly(int id, bool xorFlag);
using seFeatureHighlight = std::function<void(seFeatureKind kind, int id, bool xorFlag)>;
void seSetFeatureHighlight(seFeatureHighlight highlight);
// Many points, nodes and vertices at once, in exclusive-or, by the routine the map coverage module
// installs: a large selection is taken off in one pass over the coverage.
void dpHighlightFeaturePoints(const std::vector<seFeatureRef>& refs);
using seFeaturePointsHighlight = std::function<void(const std::vector<seFeatureRef>& refs)>;
void seSetFeaturePointsHighlight(seFeaturePointsHighlight highlight);

// One arc of the active coverage as the map coverage module hands it to the arc pick: its points
// from the start node through the vertices to the end node.
struct seFeatureArcShape {
  farcrec* arc = nullptr;
  std::vector<Point3d> points;
};
// Fills the arcs in list order; false when there is no active coverage.
using seFeatureArcShapes = std::function<bool(std::vector<seFeatureArcShape>&)>;
void seSetFeatureArcShapes(seFeatureArcShapes shapes);
// The arc with a segment nearest the screen point within 5 pixels (ties keep the earlier arc) and
// that segment's index from 0 at the start node; found 0, arc null and 0 when none. Nothing is
// written when there is no active coverage.
int sePickFeatureArcAt(int x, int y, farcrec** arc, int* found);

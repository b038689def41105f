#pragma once
// What the selection asks of the map module's feature objects: their highlights, the click and box
// picks of the select tools, the redraw after a node moved and the Find Feature Object dialog. The
// map coverage module fills each of these in; until it exists there is no feature object to draw
// or find, so they draw nothing and find nothing. The arc pick is done here, on the arcs the map
// coverage module hands over (the selection cannot read its records).
#include <functional>
#include <vector>

#include "base/geom/Point3d.h"

enum class seFeatureKind;
struct farcrec;

// The map coverage module draws dpHighlightPoint (size code 9) at the point, node or vertex.
void dpHighlightFeaturePoint(seFeatureKind kind, int id, bool xorFlag);
// The map coverage module draws the arc, each arc of the group.
void dpHighlightFeatureArc(int id, bool xorFlag);
void dpHighlightArcGroup(int id, bool xorFlag);
// The polygon of that id drawn filled with its holes open, by the routine the map coverage module
// installs (nothing until it does).
void dpHighlightFeaturePoly(int id, bool xorFlag);
using seFeaturePolygonHighlight = std::function<void(int id, bool xorFlag)>;
void seSetFeaturePolygonHighlight(seFeaturePolygonHighlight highlight);

// The map coverage module tracks the box and adds what lies in it; true: the gesture was a click.
bool seDragSelectFeaturePoints(int x, int y, int mode);
bool seDragSelectFeatureArcs(int x, int y);
bool seDragSelectFeaturePolys(int x, int y);
// The map coverage module toggles the group of the arc nearest to the click.
void sePickFeatureArcGroup(int x, int y);

// The map coverage module redraws the node with the arcs that end at it or hold it as a vertex.
void edRedrawFeatureNode(int nodeId);
// The map coverage module runs CDlgFindFeatureObject on the active coverage; true after OK.
bool seFindFeatureObject();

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

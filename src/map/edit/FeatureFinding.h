#pragma once
// Finding and selecting the feature objects of the active coverage under the mouse: points, nodes
// and vertices within 5 pixels, arcs within 5 pixels of a segment, the arc groups of those arcs and
// the polygons that hold a point, and the box selection of each kind. Hidden objects and kinds the
// map does not show are never found. Every routine does nothing without an active coverage.
#include <vector>

#include "base/geom/Point3d.h"

struct ScreenRect;
struct fpointrec;
struct farcrec;
struct farcgrouprec;
struct fpolyrec;

// Modes of the point finders: points and nodes, vertices, all three.
enum : int { kFeatureModePointsNodes = 0, kFeatureModeVertices = 1, kFeatureModeAll = 2 };
// Kinds found.
enum : int { kFoundFeaturePoint = 1, kFoundFeatureNode = 2, kFoundFeatureVertex = 3, kFoundFeatureNone = 255 };

// The nearest candidate within 5 pixels in x and in y; the first met wins a tie (points before nodes
// before vertices).
int seFindClosestFeaturePoint(int x, int y, fpointrec** record, bool* found, int mode);
// A point finder's arguments in one record, for callers that hand them on: the click and mode in,
// the record and whether one was found out.
struct seFeaturePointQuery {
  int x = 0, y = 0;
  int mode = kFeatureModeAll;
  fpointrec* record = nullptr;
  bool found = false;
};
// seFindClosestFeaturePoint over the query; the kind found.
int seFindFeaturePointAt(seFeaturePointQuery& query);
// Flips the mark of the record found and draws it; null when none.
fpointrec* sePickFeaturePoint(int x, int y, int mode, bool notify);
// Flips every shown point, node or vertex of the mode whose screen point the box holds.
void seSelectFeaturePointsInRect(const ScreenRect& rect, int mode);
// Flips every shown one of the mode strictly inside the screen polygon.
void seSelectFeaturePointsInPoly(int mode, const IntPoint2d* polygon, int count);
// Flips the marks of the start node, end node and vertices of the arc holding the point found.
void sePickArcPoints(int x, int y);

// The arc under the click, by the selection's arc pick, and the index of the segment hit.
int seFindClosestFeatureArc(int x, int y, farcrec** arc, int* found);
// Flips the mark of the arc found; true when there was one.
bool sePickFeatureArc(int x, int y);
// Adds the shown arcs whose every point the box holds.
void seSelectFeatureArcsInRect(const ScreenRect& rect);
// Adds the arcs in editing state (their vertices shown) whose every point the box holds.
void seSelectEditedFeatureArcsInRect(const ScreenRect& rect);
// The shown arcs whose every point the box holds, in list order.
std::vector<farcrec*> seFindFeatureArcsInRect(const ScreenRect& rect);
// Adds the shown arcs whose every point lies strictly inside the screen polygon.
void seSelectFeatureArcsInPoly(const IntPoint2d* polygon, int count);
// The first group holding the arc nearest the click.
void seFindFeatureArcGroup(int x, int y, farcgrouprec** group, bool* found);
// Tracks a box; true when it was a click, else adds every group holding a shown arc wholly inside.
bool seDragSelectFeatureArcGroups(int x, int y);
// Adds every group holding a shown arc wholly inside the screen polygon.
void seSelectFeatureArcGroupsInPoly(const IntPoint2d* polygon, int count);
// Adds the shown polygons (id above 0) whose arcs lie wholly inside the box.
void seSelectFeaturePolysInRect(const ScreenRect& rect);
// Adds the shown polygons (id above 0) with no arc point outside the screen polygon.
void seSelectFeaturePolysInPoly(const IntPoint2d* polygon, int count);
// Every shown polygon but the universal one whose outside loop holds the click (or has it on its
// outline) and none of whose holes does.
void seFindFeaturePolysAtPoint(int x, int y, std::vector<fpolyrec*>& polygons);

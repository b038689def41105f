#pragma once
// Reading the arcs of a cross-section panel: their classification into borehole, top, bottom and
// interior arcs, the walk from arc to arc around a node, chains of arcs, the panel's outline and the
// world points of a horizon line, and moving arcs onto a TIN. Polygons are built by the coverage
// routines; here they are only read. The walks scan the panel's arc list at every node (no index):
// panels hold tens to hundreds of arcs.
#include <set>
#include <vector>

#include "base/geom/Point3d.h"

struct bhxsectrec;
struct farcrec;
struct fpointrec;
struct tinrec;
struct tintrianglerec;

// Markers that choose the top or the bottom surface of a section instead of a horizon.
inline constexpr int BX_TOP_SURFACE = -9999998;
inline constexpr int BX_BOTTOM_SURFACE = -9999999;

// Arc sets keep the panel's arc order.
using bxarcset = std::vector<farcrec*>;
struct bxPointLess {
  bool operator()(const Point3d& a, const Point3d& b) const;
};
using bxpointset = std::set<Point3d, bxPointLess>;

void bxInteriorArcs(const bhxsectrec& record, bxarcset& arcs);
void bxTopArcs(const bhxsectrec& record, bxarcset& arcs);
void bxBottomArcs(const bhxsectrec& record, bxarcset& arcs);

// Sets arcRole, the side marks and arcHgu of every arc.
void bxClassifyArcs(bhxsectrec& record);
// The arc to follow from the node: the smallest counter-clockwise turn from the incoming arc (from
// straight down without one), borehole arcs excluded; both outputs null when there is none.
void bxNextArc(const bhxsectrec& record, const fpointrec* node, const farcrec* incoming, fpointrec*& nextNode,
               farcrec*& nextArc);
// Orders candidate directions around a reference direction; only the order of the values is used.
double bxTurnAngle(const Point2d& reference, const Point2d& candidate);

// The panel node whose world position equals the point exactly, or null.
fpointrec* bxFindPanelNode(const bhxsectrec& record, const Point3d& world);
// The outer boundary arcs reachable from the node, added to the set.
void bxBoundaryChainFrom(const bhxsectrec& record, fpointrec* node, bxarcset& arcs);
// Moves the start arc and the arcs joined to its far end from the set to the ordered result. Without
// allowBorehole a borehole arc met on the way stops it with false; false too when the start arc is not
// in the set ("BUG. Arc not in set.").
bool bxChainArcs(bxarcset& arcs, farcrec* startArc, const fpointrec* startNode, bool allowBorehole,
                 std::vector<farcrec*>& ordered);
// The closed outline of the panel in world coordinates, every point once.
void bxGetOutline(const bhxsectrec& record, std::vector<Point3d>& outline);
// The world points of a horizon line (or of the top or bottom surface with their markers).
void bxGetHorizonPoints(const bhxsectrec& record, int horizon, bxpointset& points);
// Adds the plan points of the section's line for that horizon to the set.
void bxAddHorizonPoints(const bhxsectrec& record, int horizon, std::vector<Point3d>& points);

// The lowest and highest y over the arcs' points; the largest float and its negative when empty.
void bxArcElevationRange(const bxarcset& arcs, double& minimum, double& maximum);
// True when none of the point's arcs lies on a borehole; vertices always.
bool bxNodeOffBoreholes(const fpointrec* point);
double bxPlaneZ(double x, double y, const tintrianglerec* triangle);
// Moves the arc's points that are off the boreholes to the TIN's elevation times the factor. Points
// outside the TIN keep theirs; the first such run warns once when warnOnce is null or still set.
void bxSnapArcToTin(const tinrec* tin, farcrec* arc, const bhxsectrec* record, double factor, bool* warnOnce);

// The points of an arc from its start node to its end node.
std::vector<fpointrec*> bxArcPoints(const farcrec* arc);

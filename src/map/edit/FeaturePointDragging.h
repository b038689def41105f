#pragma once
// Moving the selected free points, nodes and vertices of the active coverage with the mouse (plan
// view) or to a typed location, with the arcs and polygons they belong to following them.
#include <vector>

#include "base/geom/Point3d.h"

struct coveragerec;
struct fpointrec;

// With a point the typed location is applied once: one selected object takes it, several keep their
// x and y and take its z. Without one the objects follow the mouse until the left button is
// released. A move that lands a selected object on an unselected free point or node is refused:
// "Vertex already exists at that location." and every object goes back. 0 when moved, 1 when
// refused or nothing is selected. Moved observation points take the computed values of the current
// measurement at their new places; when that measurement is MODFLOW's or MODAEM's, the user is asked
// at the end whether to invalidate its computed information, and Cancel puts everything back; points
// sent back, by Cancel or a refusal, take back their values at their old places. After
// any move in a coverage with observations the open plots hear that its feature points changed. The
// window and control name the window the mouse is read in; 0 and -1 (the only pair served) are the
// main graphics window.
int ewDragFeaturePoints(int ctrl, const Point3d* point, int window = 0, int control = -1);

// The arcs that end at each of the nodes or hold each of the vertices take the label points of their
// shapes, and the polygons on both sides of each their centres; free points need nothing.
void feReshapeFeaturesAtPoints(coveragerec* coverage, const std::vector<fpointrec*>& moved);

// The end of a move of feature points from their saved places, for any window that moves them: when
// one landed on a free point or node that did not move, "Vertex already exists at that location." and
// every point goes back (false); otherwise the arcs and polygons they belong to take their new shape.
bool feSettleMovedFeaturePoints(coveragerec* coverage, const std::vector<fpointrec*>& moved,
                                const std::vector<Point3d>& saved);

// What a select tool does after a drag in the coverage: the map display attributes are marked
// changed and, when the observation step is asked for and the coverage's attribute set observes
// something, the coordinate bar is refreshed and the flow-observation files are deleted, since the
// weights they cache belong to the points' old places.
void feFinishFeaturePointDrag(const coveragerec* coverage, bool observationStep);

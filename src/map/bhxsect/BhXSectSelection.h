#pragma once
// Reaching the borehole cross sections as a set: selecting them in the graphics window (click, box,
// lasso), deleting the selected ones or all, the sections of a borehole and the point of a horizon
// line farthest from a borehole; and the closest point on a segment, which the borehole tools share.
#include <optional>
#include <vector>

#include "base/geom/Point3d.h"
#include "edit/selection/MouseGestures.h"

struct XYZFInfo;
struct bhxsectrec;
struct boreholerec;

// Toggles the visible section under the point in the selection; beeps and is false without one.
bool bxPickXSectAt(int x, int y);
// The visible sections whose whole outline lies in the box (on screen) join the selection.
void bxSelectXSectsInRect(const ScreenRect& box);
// Tracks a box from the press; a click only beeps.
void bxSelectXSectsInBox(int x, int y);
// The visible sections with no outline point outside the screen polygon join the selection.
void bxSelectXSectsInLasso(const std::vector<IntPoint2d>& lasso);
void bxDeleteSelectedXSects();
// The coordinate bar's text for the selected sections: the name of a single one whatever the tool;
// with "Select Borehole Cross Sections" current the count, with the names for 2 to 9. All four fields
// off; never claims the selection, so the builders after it still may.
bool bxXSectSelectionInfo(XYZFInfo& info);
void bxDeleteAllXSects();
// The sections that end at the borehole (compared by GUID), in list order.
void bxGetBoreholeXSects(const boreholerec* borehole, std::vector<bhxsectrec*>& sections);
// The point of the horizon line (or surface) farthest in plan from the borehole's top; the top when
// none lies farther.
Point3d bxFarthestHorizonPoint(const bhxsectrec& record, const boreholerec* borehole, int horizon);
// The closest point q to p on the segment a-b and its parameter t along it (not clamped). With a
// tolerance, a segment no longer than it counts as the point a.
double bxClosestPointOnSegment(const Point3d& a, const Point3d& b, const Point3d& p, Point3d& q,
                               std::optional<double> tolerance = std::nullopt);

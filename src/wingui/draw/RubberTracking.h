#pragma once
// Mouse feedback that the layer runs itself while a button is held: drag detection and the
// rubber-band polyline of the current graphics window.
#include <functional>
#include <vector>

#include "base/geom/Point3d.h"

class drTrackWindow;

// Told each new cursor position while a rubber figure follows it.
using drRubberMoved = std::function<void(int x, int y)>;

// A move counts as a drag when it leaves the start by more than 4 pixels in x or in y.
bool drIsDragDistance(int dx, int dy);
// 1 when the mouse was dragged away from (x, y) while the button (1 left, 2 middle, 3 right) stayed
// down; 0 when the button was released first, was not down at the start, or the window is unknown.
int ouDetectDrag(int number, int item, int x, int y, int button);
int ouDetectDragOn(drTrackWindow& window, int x, int y, int button);
// Tracks a polyline over the caller's points (options bit 0: closed) and hands the collected
// vertices back; 1 when the tracking ended normally, else 0.
int drTrackRubberPolyline(std::vector<IntPoint2d>* points, unsigned char options, const drRubberMoved& moved = {});

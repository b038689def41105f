#pragma once
// The GIS tools' clicks (Identify, Select Features, Select Elements): they act only in plan view and
// hand the click to the GIS map. Each answers the view mode.
#include "base/geom/Point3d.h"

int seGisIdentify(IntPoint2d point);
// The select entries first wait to see whether the button is dragged from the point.
int seGisSelectFeatures(IntPoint2d point);
int seGisSelectElements(IntPoint2d point);

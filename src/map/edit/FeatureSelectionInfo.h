#pragma once
// What the coordinate bar says of the selected feature objects of the active coverage, and where a
// location typed into it goes: the selected points, nodes and vertices move through their drag, and
// a typed Z lifts every point of the selected arcs as well. The text tells the computed and observed
// flows the observation results give the features (arcs only in a MODFLOW or MODAEM model).
struct XYZFInfo;

// Points and nodes, vertices, arcs, arc groups and polygons, in this order; false when none of them
// is selected (or the kind needs an attribute set the coverage lacks).
bool feFeatureSelectionInfo(XYZFInfo& info);
// 0 when accepted (or nothing is selected), nonzero when the drag refused the location.
int feApplyTypedFeatureCoordinate(const double* x, const double* y, const double* z);

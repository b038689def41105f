#pragma once
// What the coordinate bar says of selected cells and nodes of the 2D and the 3D grid: the first
// member's place (the centroid of a cell, the location of a node), and which of the four fields the
// grid's kind lets the user type into.
struct XYZFInfo;

bool ewGrid2DCellsInfo(XYZFInfo& info);
bool ewGrid2DNodesInfo(XYZFInfo& info);
// Claims only while the 3D grid has an active dataset.
bool ewGrid3DCellsInfo(XYZFInfo& info);
bool ewGrid3DNodesInfo(XYZFInfo& info);

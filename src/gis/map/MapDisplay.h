#pragma once
// The GIS map in the main graphics window: drawing in plan view, identify at a pixel, the extent of
// the visible layers, point coordinates in the map's spatial reference, the Layer and Map Properties
// sheets, and the data browser through which data are chosen.
#include <string>

#include "gis/map/ComResult.h"
#include "gis/map/DataSets.h"

class aoLayer;

// 0 drawn; 1 nothing to draw or not the plan view.
int aoDrawMap();
// Opens the identify window on the features at the pixel; 1 without a map.
HRESULT aoIdentifyAtPoint(int x, int y);
// 1 and the box when at least one visible layer has an extent, else 0.
int aoComputeVisibleLayersExtent(double& maxX, double& maxY, double& minX, double& minY);

// A point or a geometry's representative point, with its z-awareness and spatial reference (WKT).
struct aoPoint {
  double x = 0.0, y = 0.0, z = 0.0;
  bool zAware = false;
  std::string spatialReference;
};
// The point's coordinates in the map's spatial reference (projected when both are known and differ);
// z is 0 for a point that is not z-aware.
HRESULT aoPointXYZ(const aoPoint& point, double& x, double& y, double& z);
HRESULT aoGeometryXYZ(const aoPoint& geometry, double& x, double& y, double& z, bool& hasZ);

HRESULT aoLayerProperties();
HRESULT aoMapProperties();
// The "Layer Properties" sheet of one layer; a redraw when accepted.
void aoShowLayerProperties(aoLayer& layer);
// "Select Data": fills the set with what the chosen files hold; accepted is false when cancelled.
HRESULT aoSelectData(bool& accepted, aoChosenDataSet* set);

#pragma once
// The program's CAD drawing: what Display > Convert to CAD records, one layer per display list.
#include <functional>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

class dxDrawing;

// True when the drawing holds any layer or entity.
bool dxHaveCADData();
void dxDeleteCADData();
dxDrawing& dxGetCADData();

// The CAD module's layer dialog "CAD -> TIN": the user ticks layers and may change the TIN name; the
// points (x, y, z) of the ticked layers' entities come back. False with no CAD data or on Cancel.
using CadTinPointsRequest = std::function<bool(std::vector<Point3d>& points, std::string& tinName)>;
// The CAD module installs the dialog; without it no layer points can be had.
void dxSetLayerPointsForTinRequest(CadTinPointsRequest request);
bool dxGetLayerPointsForTin(std::vector<Point3d>& points, std::string& tinName);

#pragma once
// The concentration along the plume's centreline: the active ART3D dataset's values at the 3D grid's
// nodes of the middle row in layer nz, against the distance from the source.
#include <string>

#include "plots/widget/PlotData.h"

class functionrec;

// One subset of nx + 1 points, unset until a node of that row and layer fills the next one.
EPlotSeriesData artCenterlineData();
// "Solution: <folder>  Specie: <dataset>  Time: <current step's time, %f>".
std::string artCenterlineSubtitle(functionrec& dataset);
// A "Generic" plot window with the titles and the data; nothing without an active ART3D dataset.
void artCenterlinePlot();

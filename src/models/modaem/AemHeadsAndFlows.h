#pragma once
// MODAEM run without a dialog for the transfer of conceptual models to MODFLOW: the heads of a
// MODAEM model at given points, and its flows across given arcs stored as their observed flows.
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

struct farcrec;

// heads gets one head per point when MODAEM answered (true); failures are shown as warnings and
// give false. Each arc whose coverage has attributes gets "Obs. flow" 1 and "Obs. flow rate" minus
// the sum of its segments' flows. Escape stops the run. The working files are removed afterwards.
bool aemComputeHeadsAndFlows(const std::string& model, const std::vector<Point3d>& points, std::vector<double>& heads,
                             const std::vector<const farcrec*>& arcs);

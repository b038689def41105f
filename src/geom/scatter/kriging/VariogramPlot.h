#pragma once
// The chart of a kriging data record: its visible experimental variograms and the model curves
// ("Model var.", and "Model var.-anis1"/"-anis2" when a structure is anisotropic).
#include "plots/widget/PlotChart.h"

class EKrigingData;

EPlotChart krVariogramChart(const EKrigingData& data, bool is2D);

#pragma once
// Scatter Points -> Obs. Pts.: the points of a 2D or 3D scatter set and the values of its active
// dataset become observation points of the active coverage for one measurement, a constant observed
// value for a steady measurement or a time series for a transient one.
#include <functional>
#include <string>
#include <vector>

// Asks which of the measurements (two or more) to convert to; false on Cancel. Installed by the
// program's dialogs; without one the first measurement is taken.
using obMeasurementChooser = std::function<bool(const std::vector<std::string>& names, int& chosen)>;
void obSetMeasurementChooser(obMeasurementChooser chooser);

// Scatter kind 5 converts a 2D set, 8 a 3D set; fromExplorer takes the set selected in the explorer.
// Every refusal is a message and changes nothing.
void obScatterToObservationPoints(int scatterKind, bool fromExplorer);

#pragma once
// The feature-properties command on the coverages of a "WASH123D" conceptual model: the dialog of
// the coverage type.
#include <string>

class coveragerec;

// "3D", "2D", "1D", "Rainfall" or "ET" open their dialog; any other type opens nothing. True on OK,
// with the tables stored and the map marked for drawing (and, for "3D", the flow-observation
// result files deleted).
bool fcEditWash123dFeatureProps(coveragerec* coverage, const std::string& coverageType);
// Makes the map's feature-properties command open these dialogs for WASH123D coverages.
void wsInstallFeatureProperties();

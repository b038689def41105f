#pragma once
// The feature-type names of the conceptual model that a shapefile's "Type" texts stand for.
#include <string>

// Case-insensitive: "Riv" and "river" give "river", "Obs" and "obs. pt." give "obs. pt", and so on
// for heads, concentrations, drains, streams, barriers and wells; any other text gives "NONE".
std::string giMapFeatureTypeName(const std::string& text);

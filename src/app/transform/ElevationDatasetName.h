#pragma once
// The name of the elevation dataset a conversion with a vertical change adds: the active dataset's
// name made unique among the object's datasets, so the old datasets stay beside the new one.
#include <string>

class functionlisttype;

// False, name untouched, when the list has no active dataset.
bool gnNewElevationDatasetName(functionlisttype& scalars, std::string& name);

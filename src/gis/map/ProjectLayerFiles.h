#pragma once
// The GIS map's layers in a project: saved as layer files beside the project, read back from them.
#include <string>
#include <vector>

// Writes every layer of the map, in index order, as "<name>.lyr" in the folder and appends each
// written path to names; a layer that cannot be written is passed over. Layers of one name get
// "<name>_2.lyr", "<name>_3.lyr" and so on, so that none overwrites another.
void aoSaveLayerFiles(const std::string& folder, std::vector<std::string>& names);
// Starts the GIS module and adds the layer files, the last first: each added layer goes on top, so
// the map's order is the one saved. A file that does not read is passed over.
void aoAddProjectLayerFiles(const std::vector<std::string>& paths);

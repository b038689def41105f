#pragma once
// The GIS map's layers in a project: saved as layer files beside the project, read back from them.
#include <string>
#include <vector>

// Writes every layer of the map, in index order, as "<name>.lyr" into writeFolder and appends the
// path each file takes in folder to names; a layer a file cannot name is passed over. Layers of one
// name get "<name>_2.lyr", "<name>_3.lyr" and so on, so that none overwrites another. False (errno
// set) at a file the disk refused, whose path in folder is then in notWritten.
bool aoSaveLayerFiles(const std::string& folder, const std::string& writeFolder, std::vector<std::string>& names,
                      std::string& notWritten);
// Starts the GIS module and adds the layer files, the last first: each added layer goes on top, so
// the map's order is the one saved. A file that does not read is passed over.
void aoAddProjectLayerFiles(const std::vector<std::string>& paths);

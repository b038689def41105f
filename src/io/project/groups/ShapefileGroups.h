#pragma once
// The shapefile layers of the project file: the group "Generic Shapefiles" with the layers' paths
// ("Files", in tree order) and their shown flags ("Visibility", one byte each). Shapes, selections and
// joins are not stored: reading adds each layer anew from its file. The paths are relative to the
// project's folder, so that the folder moves with its layers.
#include <hdf5.h>

#include <string>

// Nothing when the project has no shapefile layer. Library failures throw ZQFileError.
void daiWriteHdf5Shapefiles(hid_t root, const std::string& projectFolder);
// Adds the layer of every stored path that exists or that the user locates (daFindExternalFile);
// every layer is shown when "Visibility" is missing or does not match the paths.
void daiReadHdf5Shapefiles(hid_t group, const std::string& projectFolder, bool& askAgain);

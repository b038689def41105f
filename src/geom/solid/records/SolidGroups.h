#pragma once
// Solids in HDF5 project files: the group "SolidModule" holds one triangle-list group per solid,
// named "Solid" and a running number, whose "PROPERTIES" also hold the solid's attributes.
#include <hdf5.h>

#include <string>

struct solidrec;

// Writes the solid's group under the parent (the number continues over every save of the run),
// records the group as the place of the solid's triangles and drops the memory copy. False when the
// triangles could not be loaded or the library failed (the solid keeps its former place then).
bool soWriteSolidGroup(solidrec* solid, hid_t parent, int compression, const std::string& projectFile);
// Writes "SolidModule" with every solid, in list order, when there is any; stops at the first solid
// that fails and answers false.
bool soWriteSolidModule(hid_t root, int compression, const std::string& projectFile);
// Creates one solid from its group of the file at filePath; its triangles stay in the file until
// first used. Missing items take their defaults and missing measures are computed. False, with no
// solid, when the library failed.
bool daiReadHdf5Solid(hid_t group, const std::string& filePath);

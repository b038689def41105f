#pragma once
// Solids in HDF5 project files: the group "SolidModule" holds one triangle-list group per solid,
// named "Solid" and a running number, whose "PROPERTIES" also hold the solid's attributes.
#include <hdf5.h>

#include <functional>
#include <string>

struct solidrec;

// Makes the written group the place of the solid's triangles. The project writer defers this until
// the file it writes has taken its final name, so a failed save leaves every solid as it was.
using SolidPlaceCommit = std::function<void(solidrec& solid, const std::string& groupPath)>;
// Records the file and group as the solid's place and drops the memory copy.
void soCommitSolidPlace(solidrec& solid, const std::string& file, const std::string& groupPath);

// Writes the solid's group under the parent (the number continues over every save of the run) and
// hands its full path to commit (null: recorded at once in projectFile). False when the triangles
// could not be loaded or the library failed (the solid keeps its former place then).
bool soWriteSolidGroup(solidrec* solid, hid_t parent, int compression, const std::string& projectFile,
                       const SolidPlaceCommit& commit = {});
// Writes "SolidModule" with every solid, in list order, when there is any; stops at the first solid
// that fails and answers false.
bool soWriteSolidModule(hid_t root, int compression, const std::string& projectFile,
                        const SolidPlaceCommit& commit = {});
// Creates one solid from its group of the file at filePath; its triangles stay in the file until
// first used. Missing items take their defaults and missing measures are computed. False, with no
// solid, when the library failed.
bool daiReadHdf5Solid(hid_t group, const std::string& filePath);

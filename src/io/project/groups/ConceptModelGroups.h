#pragma once
// The conceptual models and the coverages' attribute sets in the project file: the group "KVX
// Conceptual Models" of "Map Data" with one group "ConMod<i>" per model, and the group "KVX Atts" in
// each coverage group. The curves the tables refer to travel in the map data's "XYS" group.
#include <hdf5.h>

// After the coverage groups. True, nothing written, without a map root; false when "Map Data"
// cannot be made or a file error stopped the writing.
bool fcWriteConceptModelsHdf5(hid_t file, int compression);
// After the coverages and the curves. The models join the tree below the map root (a GUID that is
// already there is renewed), each coverage's set takes the stored one and the tables' curves become
// the ones just read. The file's other curves stay: the map data stores every curve. Always true.
bool fcReadConceptModelsHdf5(hid_t file);

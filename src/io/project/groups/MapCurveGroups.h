#pragma once
// The curves of the program in projects: the group "XYS" of the project file's "Map Data", one
// group per curve. Failures of the data-format library are reported here; what was read stays.
#include <hdf5.h>

// Every curve; "Map Data" is made (with no coverages) when the map wrote none. False on a failure.
bool feWriteMapCurvesHdf5(hid_t file, int compression);
// The curves of the file enter the store in no list, each keeping its written id as its file id.
bool feReadMapCurvesHdf5(hid_t file);

#pragma once
// Coverages back from the layout CoverageGroupWriter.h writes. Only the coverage groups that exist
// are read (never a loop over a count the file claims), the parallel arrays of a feature group are
// sized against each other before anything is allocated for them, and ids are looked up in tables
// keyed by id, so that a damaged file costs no more memory than it holds.
#include <hdf5.h>

#include <string>
#include <vector>

class coveragerec;
struct fcoveragelist;

// Every group "Coverage<i>" (1 <= i <= "Number") of "Map Data" whose "ReadAs" is "Coverage" becomes
// a new coverage of the list with an explorer entry, made active in turn. 0, or -1 when a group
// failed to read; the groups that failed are appended to failedGroups when given. A failure in a
// coverage's header ends the read; what was read stays.
int feReadMapDataHdf5(hid_t parent, fcoveragelist* list, std::vector<std::string>* failedGroups = nullptr);
// The six feature groups into the coverage; readMaterials takes each polygon's material id. -1
// when a file error stopped it; the features made so far stay.
int feReadCoverageFeaturesHdf5(hid_t group, coveragerec* coverage, bool readMaterials);
// The name ("Coverage<i>") of the group whose "GUID" is the coverage's; false when there is none or
// the file cannot be read.
bool feFindCoverageHdf5Group(hid_t mapData, const coveragerec* coverage, std::string& groupName);

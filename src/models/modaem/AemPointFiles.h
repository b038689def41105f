#pragma once
// The binary point files of a Solve: the background mesh's points ("mypoints.dat") and the
// observation points ("myobs.dat"), and the heads MODAEM computed at the observation points.
#include <cstdio>
#include <string>
#include <vector>

class ETreeItem;
struct AemElementMaps;

// The script and name files (Solve mode, which sets folder to the working folder), then the two
// point files there; every plan point with the model offset removed.
void aemWriteMeshPointFiles(std::string& folder, const std::vector<ETreeItem*>& items, AemElementMaps& maps);
// The "obs. pt" points of the coverages with observation measurements, in coverage and point
// order: written as x, y (write), or one head each read into "Computed <first measure>" (a short
// file ends the reading).
void aemWriteObservationPoints(std::FILE* file, const std::vector<ETreeItem*>& items, bool write);
// MODAEM rewrites an output file from its start without shortening it: the results of an earlier
// run are deleted before a new one, so that none of them passes for new.
void aemDeleteResultFiles(const std::string& folder);

#pragma once
// What the attribute layer asks of the simulator interfaces, which lie above the map and install
// their routines at start-up: deleting the computed flow-observation files when a coverage goes,
// and copying an arc's list of grid cells with the rest of its model block.
#include <functional>

struct farcproprec;

void fcSetFlowObservationFilesDeletion(std::function<void()> deletion);
void fcSetCellsInfoCopy(std::function<void(farcproprec& destination, const farcproprec& source)> copy);

// Each does nothing until its routine is installed.
void fcDeleteFlowObservationFiles();
void fcCopyCellsInfo(farcproprec& destination, const farcproprec& source);

#pragma once
// What the attribute layer asks of the simulator interfaces, which lie above the map and install
// their routines at start-up: deleting the computed flow-observation files when a coverage goes,
// copying an arc's list of grid cells with the rest of its model block, and the value a flow
// property column of a new MODFLOW polygon starts from.
#include <functional>
#include <string>

struct farcproprec;

void fcSetFlowObservationFilesDeletion(std::function<void()> deletion);
void fcSetCellsInfoCopy(std::function<void(farcproprec& destination, const farcproprec& source)> copy);
// False for a column the simulation gives no value for.
void fcSetFlowPropertySource(std::function<bool(const std::string& column, double& value)> source);

// Each does nothing until its routine is installed.
void fcDeleteFlowObservationFiles();
void fcCopyCellsInfo(farcproprec& destination, const farcproprec& source);
// False, value unchanged, without a source or for a column it does not give.
bool fcGetFlowPropertyValue(const std::string& column, double& value);

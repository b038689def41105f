#pragma once
// The basic package of a MODFLOW-88/96 simulation: headings, dimensions, the IUNIT table, IBOUND, the
// no-flow head, starting heads and stress periods. It is read first because it makes the 3D grid
// match the model: the grid is created when there is none, and replaced (after a question) when its
// size differs.
#include <memory>
#include <string>
#include <vector>

#include "models/modflow/simulation/PackageRecords.h"

// The largest stress-period count read before the periods' lines are there to hold it.
inline constexpr long kMaxImportStressPeriods = 1000000;

// The no-flow heads of every import; a value joins unless one within 0.0001 is there.
std::vector<double>& mfiNoFlowValues();
void mfiAddNoFlowValue(double value);

// Makes the basic record (through mfInitializeBasic) and reads the file into it with unit as the BAS1
// entry; false after the message of the failed read, or when the user keeps a grid of another size
// or the transport simulation: declined (when given) tells that case, which leaves the flow simulation
// and the grid as they were.
bool mfiImportBasicPackage(const std::string& path, std::unique_ptr<mfbasicrec>& basic, int unit,
                           bool* declined = nullptr);

// The transport simulation follows the flow periods: a count of periods other than the current one
// (and other than 1) leaves it without meaning, so it is deleted with a warning.
void mfiReconcileTransportPeriods(long periods);

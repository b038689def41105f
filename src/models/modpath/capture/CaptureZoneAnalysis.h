#pragma once
// The capture-zone analysis of the risk-analysis wizard: particles in every active cell (or on the
// water table) of a new particle set, tracked forward by MODPATH once through the heads and flows of
// every MODFLOW solution of the folder, one run after the other, and the cells' capture
// probabilities as datasets of the 3D grid under the folder. At most one analysis exists; it spans
// the runs while the program keeps running, each run's end moving it on.
#include <string>
#include <vector>

#include "data/tools/RiskAnalysis.h"

class ETreeItem;

// Starts the analysis; with no MODFLOW solution in the folder it says there is nothing to analyse.
void fnCaptureZoneAnalysis(const CaptureZoneRequest& request);
// A run ended well: its endpoint pairs (none when the file does not read) join the runs and the
// next run starts, or the probabilities are made after the last.
void fnCaptureZoneRunDone(const std::string& outputFile);
// Restores the particle set and the heads MODPATH reads, and ends the analysis.
void fnCaptureZoneFinish();
bool fnCaptureZoneRunning();
void fnCaptureZoneProbability();
// Per 3D-grid cell: 1 where some dataset of a MODFLOW solution below the folder is active in step 0.
std::vector<unsigned char> fnGetFolderActiveCells(const ETreeItem* folder);

// Offers the analysis to the wizard and lets it see MODPATH's run ends.
void mpInstallCaptureZoneAnalysis();

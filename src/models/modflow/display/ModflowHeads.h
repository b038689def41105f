#pragma once
// The MODFLOW drawing that reads solution heads: dry and flooded cells and the water table, with the
// head dataset they are taken from.
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

class functionrec;

inline constexpr double kNoHead = -9999999.0;
// The solution kinds of a MODFLOW solution dataset that these routines look for.
inline constexpr int kSolutionHeads = 8, kSolutionTransport = 11;

// A simulation is present and "True Layer Display" is on.
bool mfIsModflowPresent();
// The flow-package layer type of layer k (from 1): 0 confined, 1 unconfined, 3 convertible; 0
// without a simulation or for a layer outside the record.
int mfGetLayerType(int k);
// The head dataset: the first head dataset of the folder of the grid's active dataset when that is
// a MODFLOW solution folder, else the last MODFLOW head solution dataset of the grid; null with none.
functionrec* mfFindHeadDataSet();
// The head of the cell, at the animation time while a film runs; kNoHead without a head dataset
// and for a cell the solution marks inactive (dry or no flow).
double mfGetHeadAtCell(int cellId);
// While one lives on a thread, mfGetHeadAtCell there reads the head values once, at its first call,
// and answers every cell from them: a walk over many particles asks one unchanged dataset again
// and again, and each read copies the whole time step (from its file, for a solution read back).
class MfHeadsHeld {
 public:
  MfHeadsHeld();
  ~MfHeadsHeld();
  MfHeadsHeld(const MfHeadsHeld&) = delete;
  MfHeadsHeld& operator=(const MfHeadsHeld&) = delete;
};

// Dry cells hold the flow package's dry-cell head. A dataset without values is reported once per
// dataset and time step ("Error getting scalar data for observation point").
void mfDrawDryCells();
bool mfAnyDryCellShown();

// With draw the symbol goes to each flooded cell; without, only whether some cell is flooded.
bool mfDrawFloodedCells(bool draw);
// A cell is flooded when it is the top active cell of its column in an unconfined or convertible
// layer, not a specified-head cell, its IBOUND at least 1, and the head stands above its top by
// more than the single-precision tolerance. Without a head the cell's own head is taken.
bool mfCheckFloodedCell(int cellId, std::optional<double> head, bool draw, const std::set<int>& specifiedHeads,
                        const std::vector<int32_t>& ibound);

// The line of the water table in a row or column section.
void mfDrawWaterTable();
// Gives the grid's water-table snap the heads, layer types and head dataset of the simulation.
void mfInstallWaterTableSource();

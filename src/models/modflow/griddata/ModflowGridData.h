#pragma once
// The MODFLOW simulation's data that follow the 3D grid's cells and layers, as the grid edits carry
// them through inserted and merged slices: zone-budget ids, HUF units and the flow arrays. The
// barriers, the flow package's layer records and the stress periods' concentration arrays have
// records of their own, included here for the grid edits.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "models/modflow/griddata/ArrayRecords.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModelData.h"

// A per-column array: rows of equal length (nj rows of ni values for the grid), row by row.
struct mfcolumnarray {
  int rows = 0, cols = 0;
  std::vector<double> values;

  double& at(int row, int col) { return values[static_cast<std::size_t>(row) * cols + col]; }
  double at(int row, int col) const { return values[static_cast<std::size_t>(row) * cols + col]; }
  // A new column (row) at the 0-based index, a copy of the one before it (of the first at 0).
  void InsertColumnCopy(int index);
  void InsertRowCopy(int index);
  // Drops the 0-based columns (rows) first..last, so that the one after last takes first's place.
  void DropColumns(int first, int last);
  void DropRows(int first, int last);
};

// A hydrogeologic unit: its header, its two per-column surfaces (top and thickness) with their
// constants, and, as stored in the HUF data item, the surfaces' values in row order.
enum { kHufTop = 0, kHufThickness = 1 };
struct mfhufunitrec {
  std::string name;
  int materialId = 0, number = 0;
  int verticalChoice = 0;  // 0 Kv given, 1 anisotropy factors given
  mfcolumnarray arrays[2];
  double constants[2] = {0.0, 0.0};
  std::vector<double> valueSets[2];
};

// The HUF data: per grid layer a layer type and a wet/dry array record, the units, and the wetting
// settings. Copies are deep: each holds its own values.
struct mfhufrec {
  mfhufrec() = default;
  // One layer type of 1 and one constant wet/dry record of 1.0 per layer.
  explicit mfhufrec(int numLayers);

  std::vector<int> layerTypes;
  std::vector<arrayrec> wetDryArrays;
  std::vector<mfhufunitrec> units;
  int dialogLayer = 0;
  double dryCellHead = -888.0;
  int wettingAllowed = 0;
  double wettingFactor = 1.0;
  int wettingInterval = 1, wettingEquation = 0;
};

struct mfgriddata {
  // Null while the simulation does not use HUF.
  std::unique_ptr<mfhufrec> huf;
  // The HUF data items of the project tree's HUF data folder.
  std::vector<mfhufrec> hufItems;
  std::vector<arrayrec> flowRealArrays, flowIntegerArrays;
  bool rechargeInUse = false, evtInUse = false;
};

// The simulation's grid data; null while there is no MODFLOW simulation.
mfgriddata* mfGetGridData();
mfgriddata& mfNewGridData();
void mfDeleteGridData();

// The simulation's HUF data; null when there is none.
mfhufrec* mfGetHUFData();
// The wet/dry array record of the grid layer (0-based) in the HUF data; null without HUF data or for
// a layer it does not have.
arrayrec* mfGetHufLayerArray(int layer);
bool mfHasHUFData();
// Empty HUF data for the grid's number of layers, replacing any; null without grid data.
mfhufrec* mfNewHUFData(int numLayers);
// Deletes the project tree's HUF data folder (the default HUF item made active first) with the sets
// it held; the HUF data stay.
void mfDeleteHufSets();
// The HUF sets, then the HUF data and their display list.
void mfDeleteHUFData();
// Set when the HUF data changed (the HUF dialog, a HUF set made active, solids turned into units or
// the grid fitted to them); the units' display list takes it as its rebuild mark.
bool& mfHufChanged();

// The zone-budget ids live in a dataset of the simulation, which installs their access: read them,
// write them all, and renew the dataset for the grid's current cells (every id 1).
struct ZoneBudgetAccess {
  std::function<bool(std::vector<int>& ids)> get;
  std::function<void(const std::vector<int>& ids)> set;
  std::function<void()> renew;
};
void mfSetZoneBudgetAccess(ZoneBudgetAccess access);
// The zone-budget ids by 3D cell id - 1; false without a zone-budget dataset.
bool mfGetZoneBudgetIds(std::vector<int>& ids);
// The zone-budget ids the cells use, each once and in increasing order; none without the dataset.
std::vector<int> mfGetDistinctZoneBudgetIds();
// Every id, from a list with one per cell; nothing without the dataset.
void mfSetZoneBudgetIds(const std::vector<int>& ids);
// The dataset deleted and made anew for the grid's current cells.
void mfRenewZoneBudgetIds();

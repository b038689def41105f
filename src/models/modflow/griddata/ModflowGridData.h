#pragma once
// The MODFLOW simulation's data that follow the 3D grid's cells and layers, as the grid edits carry
// them through inserted and merged slices: zone-budget ids, HUF units, horizontal-flow barriers,
// the flow package's per-layer records and the stress periods' concentration arrays. Only the
// fields those edits touch are held here; the rest of the model lives with the MODFLOW module.
#include <cstddef>
#include <vector>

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

// An entry of a per-layer array table: a constant array of its kind (1 integer, 2 real) or values.
struct mfarrayrec {
  int kind = 1;
  bool constant = true;
  double value = 0.0;
  std::vector<double> values;
};

// A layer's property record; only the first layer's record carries the layer-0 mark.
struct mflayerproperty {
  int layerZeroMark = 0;
  double value = 1.0;
  int last = 0;
  mfarrayrec reals[7];
  mfarrayrec integers;
};

// A hydrogeologic unit: its two per-column arrays (top and thickness) and, as stored in the HUF
// data item, their values in row order.
struct mfhufunit {
  mfcolumnarray arrays[2];
  std::vector<double> valueSets[2];
};

struct mfhufdata {
  std::vector<mfhufunit> units;
  std::vector<mfarrayrec> layerArrays;
  std::vector<int> layerValues;
};

// A barrier between two cells of one layer (3D cell ids from 1).
struct mfbarrier {
  int cell1 = 0, cell2 = 0;
};

// One stress period's recharge and evapotranspiration concentration arrays, one per species.
struct mfstressperiod {
  std::vector<mfcolumnarray> rechargeConcentration, evtConcentration;
};

struct mfgriddata {
  bool usesHuf = false;
  mfhufdata huf;
  // The HUF data items of the project tree's HUF data folder.
  std::vector<mfhufdata> hufItems;
  bool hasZoneBudgetDataSet = false;
  std::vector<int> zoneBudgetIds;
  // Barrier lists by layer (index 0 layer 1); empty without barrier data.
  std::vector<std::vector<mfbarrier>> barriers;
  std::vector<mfarrayrec> flowRealArrays, flowIntegerArrays;
  std::vector<mflayerproperty> layerProperties;
  std::vector<mfstressperiod> periods;
  bool rechargeInUse = false, evtInUse = false;
};

// The simulation's grid data; null while there is no MODFLOW simulation.
mfgriddata* mfGetGridData();
mfgriddata& mfNewGridData();
void mfDeleteGridData();

// The simulation's HUF data; null without a simulation.
mfhufdata* mfGetHufData();
// Deletes the project tree's HUF data folder and the items it held.
void mfDeleteHufData();

// The zone-budget ids by 3D cell id - 1; false without a zone-budget dataset.
bool mfGetZoneBudgetIds(std::vector<int>& ids);
// A zone-budget dataset of zeros for the cell count, in place of any old one.
void mfNewZoneBudgetDataSet(int numCells);
void mfSetZoneBudgetIds(const std::vector<int>& ids);

// A constant array of the kind (1 integer, 2 real) with the value 0.
void mfInitConstantArrayRec(mfarrayrec& rec, int kind);

// Layer k (from 1) gets a twin below it with a copy of its barriers.
void mfInsertHFBLayer(int k);
// The barrier list of layer k goes; the layers below move up.
void mfDeleteHFBLayer(int k);
// Barrier number index (from 0) of layer k goes.
void mfDeleteHFBBarrier(int k, int index);

#pragma once
// The areal boundary conditions (recharge, evapotranspiration): per stress period one array over
// the grid's rows and columns for each value, with a multiplier, and a layer-indicator array with
// its own multiplier. Cell index i x numCols + j (0-based). Array kinds address the arrays:
// 0 ET surface, 1 ET extinction depth, 2 ET maximum rate, 3 ET layers, 4 recharge flux,
// 5 recharge layers; a value kind has a row of "07. Property", a layer kind the last use-last row.
#include <functional>
#include <string>
#include <vector>

#include "models/modflow/bc/BcObject.h"

// Which areal object an array kind addresses: 0 ET, 1 recharge, -1 none.
int bcArealObjectOfKind(int kind);

class EMfBcAreal : public EMfBc {
 public:
  // objectIndex as bcArealObjectOfKind gives it.
  EMfBcAreal(std::string name, int values, int objectIndex)
      : EMfBc(std::move(name)), numValues(values), objectIndex(objectIndex) {}

  bool AddStressPeriods(int n) override;
  bool ClearCells() override { return true; }
  bool RemoveCellsById(const std::vector<int>&) override { return true; }
  void Reset() override { numPeriods = 0; }
  void GridEdited(int position, int oldRows, int oldCols, int oldLayers, int axis, int count, bool deleted) override;
  bool CreateDataSets() override;
  bool RemapStressPeriods(const std::vector<int>& periodMap, EMfBc* source) override;
  bool CopyTo(EMfBc* target) override;
  bool CopyCellData(EMfBc* target) override;

  // Sizes the arrays and, with cells and periods, lays out that many default periods.
  bool SetDimensions(int rows, int cols, int periods);
  void ClearArrays() { numCells = 0; }
  // Every value 0.0 and every multiplier 1.0.
  bool ResetValues();

  // The flag of the kind's row in a period; false for a kind of another object or outside the data.
  bool GetUseLast(int period, int kind) const;
  void SetUseLast(bool flag, int period, int kind);
  // Flagged periods take the arrays of the period before them (multipliers stay).
  bool ApplyUseLast();

  // One period's array of the kind (numCells values; layers truncated to integers) and multiplier.
  bool SetPeriodArray(int kind, const std::vector<double>& values, double multiplier, int period);
  // False, with an empty array, when the array or the multiplier cannot be read.
  bool GetPeriodArray(int kind, std::vector<double>* values, double* multiplier, int period) const;
  // The stored chunk of periods that holds the period: its first period, and per period of it the
  // array and multiplier as GetPeriodArray gives them. Each chunk is read once, where reading period
  // by period reads it again for every period.
  bool GetPeriodChunk(int kind, int period, int* first, std::vector<std::vector<double>>* values,
                      std::vector<double>* multipliers) const;
  // Per listed 3D cell its values over every period.
  bool SetCellSeries(int kind, const std::vector<int>& cellIds, const BcCellSeries& series);
  bool GetCellSeries(int kind, const std::vector<int>& cellIds, BcCellSeries* out) const;
  // Per cell its values over every period and the multipliers, a flagged period showing the latest
  // unflagged one before it. Value kinds.
  bool GetArrays(int kind, BcCellSeries* out, std::vector<double>* multipliers) const;
  // The values of the periods that hold their own (a flagged period repeats an earlier one), each
  // times its period's multiplier, cell after cell, handed over a run of cells at a time from a
  // buffer the next run reuses, until the visitor returns false. Value kinds.
  bool ForEachOwnPeriodBlock(int kind, const std::function<bool(const std::vector<double>&)>& visit) const;
  // Each zone's series added to the values of its areal cells. Value kinds.
  bool AddZoneSeries(int kind, const std::vector<std::vector<int>>& zoneCells,
                     const std::vector<std::vector<double>>& zoneSeries);
  // Per period its rows of values, concatenated into cells 0, 1, ..., and its multiplier.
  bool SetAllPeriods(int kind, const std::vector<std::vector<std::vector<double>>>& periodRows,
                     const std::vector<double>& multipliers);
  // Adds the amount to the listed areal cells in one period. Value kinds.
  bool AddToCells(int kind, const std::vector<int>& cellIndices, double amount, int period);

  int NumRows() const { return numRows; }
  int NumCols() const { return numCols; }
  int NumCells() const { return numCells; }
  int NumValues() const { return numValues; }

 private:
  // The use-last row of a kind of this object (a layer kind's is numValues); -1 otherwise.
  int UseLastRow(int kind) const;
  // The "07. Property" row of a value kind of this object; -1 otherwise.
  int ValueRow(int kind) const;
  bool IsLayerKind(int kind) const;
  // The areal index of a 3D cell id; -1 outside the arrays.
  int ArealIndex(int cellId) const;
  // The kind's row over every cell and period, [cell, period].
  bool ReadKindRow(int kind, std::vector<double>* values) const;
  bool WriteKindRow(int kind, const std::vector<double>& values);

  // The cells and the periods of a "07. Property" chunk.
  static constexpr int kChunkCells = 500, kChunkPeriods = 50;

  int numRows = 0;
  int numCols = 0;
  int numCells = 0;
  int numValues;
  int objectIndex;
};

class EMfBcRech : public EMfBcAreal {
 public:
  EMfBcRech() : EMfBcAreal("Recharge", 1, 1) {}
};

class EMfBcET : public EMfBcAreal {
 public:
  EMfBcET() : EMfBcAreal("ET", 3, 0) {}
};

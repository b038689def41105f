#pragma once
// What the list-package dialogs edit: a working copy of one list object of the store (type 0 river,
// 1 drain, 2 general head, 3 well, 4 stream, 5 specified head), its cells' grid positions and the
// values of the period on show. The store changes only at Commit. Periods from 1, value lists
// [value][cell], cells from 0.
#include <memory>
#include <string>
#include <vector>

#include "models/modflow/bc/SourceSinkBc.h"

class ESourceSinkEdit {
 public:
  // Without a working object one is made; the store's object of the type is copied into it. A
  // copy without cells, or with a cell outside the grid, leaves the cell count 0.
  ESourceSinkEdit(int type, std::unique_ptr<EMfBcSourceSink> working);
  virtual ~ESourceSinkEdit();
  ESourceSinkEdit(const ESourceSinkEdit&) = delete;
  ESourceSinkEdit& operator=(const ESourceSinkEdit&) = delete;

  int Type() const { return type; }
  // Whether the store's object could be copied.
  bool Copied() const { return copied; }
  int NumCells() const { return numCells; }
  int NumValues() const { return numValues; }
  // Set when the copy held a cell id outside the grid.
  bool HasCellsOutsideGrid() const { return outsideGrid; }
  // The last period the dialog offers: 1 in a steady-state simulation.
  int LastPeriod() const;
  // Stress periods of the model data.
  int NumModelPeriods() const { return static_cast<int>(periodLengths.size()); }
  const std::vector<double>& PeriodLengths() const { return periodLengths; }

  int CurrentPeriod() const { return currentPeriod; }
  // Going back from the current period, the first without its use-last flag; the current one when
  // every period down to the first has it.
  int GetEffectivePeriod() const;
  bool GetUseLast(int period) const;
  // "Use previous" is in effect: above period 1 with its flag set.
  bool UsePreviousInEffect() const;
  void SetUsePrevious(bool flag);

  // The shown values into the current period, then period n (below 1 is 1, beyond the model's last
  // is the last) becomes current and its effective values are read.
  int ChangePeriod(int n);
  // The effective period's values into the value lists (construction, period changes and
  // use-previous changes read them).
  bool ReadPeriodValues();
  // The value lists written as the current period's values.
  bool StoreSheetValues();

  // Sheet columns 1 id, 2 i, 3 j, 4 k, 5 name; value column v is value index v. False, changing
  // nothing, for input the column does not take.
  bool EditCellId(int cell, const std::string& text);
  bool EditIjk(int cell, int axis, const std::string& text);
  bool EditValue(int cell, int value, const std::string& text);
  void EditName(int cell, const std::string& text) { names[cell] = text; }

  // The cells leave the working copy.
  virtual void DeleteAll();
  // OK: the edits written back into the store's object, or its cells cleared after DeleteAll.
  virtual bool Commit();

  EMfBcSourceSink& Working() { return *working; }
  const EMfBcSourceSink& Working() const { return *working; }

  std::vector<int> i, j, k, cellIds;
  std::vector<std::vector<double>> values;
  std::vector<std::string> names;

 private:
  int type;
  std::unique_ptr<EMfBcSourceSink> working;
  int numCells = 0;
  int numValues = 0;
  int currentPeriod = 1;
  bool steady = false;
  bool outsideGrid = false;
  bool copied = false;
  std::vector<double> periodLengths;
};

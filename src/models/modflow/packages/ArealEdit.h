#pragma once
// What the recharge and ET dialogs edit: a working copy of the store's areal object of an array
// kind (0 ET surface, 1 extinction depth, 2 maximum ET rate, 3 ET layers, 4 recharge flux,
// 5 recharge layers), the array of one kind and period on show with its multiplier and
// use-previous flag, and the package option. Periods from 1; arrays row by row.
#include <memory>
#include <string>
#include <vector>

#include "models/modflow/bc/ArealBc.h"

class EArealEdit {
 public:
  // The working object gets the store's object of the kind when the model data exist.
  EArealEdit(int kind, std::unique_ptr<EMfBcAreal> working);
  ~EArealEdit();
  EArealEdit(const EArealEdit&) = delete;
  EArealEdit& operator=(const EArealEdit&) = delete;

  static bool IsLayerKind(int kind) { return kind == 3 || kind == 5; }
  int Kind() const { return kind; }
  bool IntegerMode() const { return IsLayerKind(kind); }
  int Rows() const { return rows; }
  int Cols() const { return cols; }
  int Layers() const { return layers; }
  int CurrentPeriod() const { return currentPeriod; }
  int LastPeriod() const;
  const std::vector<double>& PeriodLengths() const { return periodLengths; }
  // The 2D grid is cell-centred with the arrays' rows and columns.
  bool DatasetExchangeAllowed() const { return datasetExchange; }

  // Going back from the period before the current one, the first whose flag for the kind is
  // clear; period 1 when none is.
  int GetEffectivePeriod() const;
  // The shown array, multiplier and flag into (current period, kind).
  bool WriteShown();
  // Period n (clamped) becomes current and its array, or the effective period's, is read.
  void LoadPeriod(int n);
  // WriteShown, then LoadPeriod.
  void ChangePeriod(int n);
  // Set: the effective period's array is read and shown; cleared: the shown one stays.
  void SetUsePrevious(bool flag);
  // WriteShown, then the new kind's array; nothing for the same kind.
  void ChangeArray(int newKind);
  // Layer indicators outside 1..layers become 1; false, storing nothing, for text that is no number.
  bool EditCell(int index, const std::string& text);
  void SetConstant(double value);
  // The cells that count for the option: an inactive cell shows blank and read-only.
  std::vector<bool> ActivityMask(int option) const;

  // Periods starting at a step time take that step, those between two steps the weighted mean;
  // each is written with the current multiplier and its flag cleared, then the current period is
  // loaded again. steps[k] holds the values at times[k].
  void ImportTransient(const std::vector<double>& times, const std::vector<std::vector<double>>& steps);
  // Per period its start time and the kind's array as stored.
  bool PeriodArrays(std::vector<double>* startTimes, std::vector<std::vector<double>>* arrays) const;

  // "Reset": the package of the kind (recharge or ET) back to its defaults, its record made anew
  // and the store's object emptied; the working copy is taken again, so that what shows is what
  // OK keeps.
  void Reset();

  // OK: WriteShown and the working object back into the store's object of the kind.
  bool Commit();

  std::vector<double> values;
  double multiplier = 1.0;
  bool usePrevious = false;

 private:
  void Read(int period);
  void TakeWorkingCopy();

  int kind;
  std::unique_ptr<EMfBcAreal> working;
  int rows = 0, cols = 0, layers = 0;
  int currentPeriod = 1;
  bool steady = false;
  bool datasetExchange = false;
  std::vector<double> periodLengths;
};

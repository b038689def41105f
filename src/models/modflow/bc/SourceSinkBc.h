#pragma once
// The list-type boundary conditions (river, drain, general head, specified head, well and, below,
// stream): a list of 3D grid cells, in cell order, with per-cell data and a fixed number of values
// per cell and stress period, "07. Property" [values, cells, periods]. numCells counts the cells;
// data sets may hold more entries (after cells were removed), which are never read.
#include <string>
#include <vector>

#include "geom/mesh/ContinuousArrays.h"
#include "models/modflow/bc/BcObject.h"

class EMfBcSourceSink : public EMfBc {
 public:
  EMfBcSourceSink(std::string name, int values) : EMfBc(std::move(name)), numValues(values) {}
  // The chunk of the per-cell sets ("01. Use Last" to "06. IFACE"), in entries.
  static constexpr int kCellChunk = 4096;

  bool AddStressPeriods(int n) override;
  bool ClearCells() override;
  bool RemoveCellsById(const std::vector<int>& ids) override;
  void Reset() override;
  void GridEdited(int position, int oldRows, int oldCols, int oldLayers, int axis, int count, bool deleted) override;
  bool CreateDataSets() override;
  bool RemapStressPeriods(const std::vector<int>& periodMap, EMfBc* source) override;
  bool CopyTo(EMfBc* target) override;
  bool CopyCellData(EMfBc* target) override;
  virtual bool CreateSegmentDataSets() { return true; }

  // The flag of one period; false outside the periods stored.
  bool GetUseLast(int period) const;
  void SetUseLast(int period, bool flag);
  // Every flagged period takes the values of the one before it, in ascending order.
  bool ApplyUseLast();

  // The first numCells entries; false, with the output unchanged, when the set holds fewer.
  bool GetCellIds(std::vector<int>* out) const;
  bool GetIface(std::vector<int>* out) const;
  bool GetFactors(std::vector<double>* out) const;
  bool GetNames(std::vector<std::string>* out) const;
  bool GetMapIds(std::vector<std::string>* out) const;
  // Only a list of exactly numCells codes is written.
  bool SetIface(const std::vector<int>& codes);
  // The cells' ids and names in cell order; only lists of exactly numCells entries are written.
  bool SetCellIds(const std::vector<int>& ids);
  bool SetNames(const std::vector<std::string>& names);
  // One period's values, per value row the value of every cell; false outside the stored periods or
  // when the lists do not hold numValues rows of numCells values.
  bool GetPeriodValues(int period, std::vector<std::vector<double>>* out) const;
  bool SetPeriodValues(int period, const std::vector<std::vector<double>>& values);

  // New cells after the existing ones; shorter per-cell lists are padded (factor 1.0, IFACE 0,
  // empty texts). A value block [numValues, ids, periods] goes in at the first new cell.
  bool AppendCells(int* firstOut, const std::vector<int>& ids, const std::vector<std::string>& mapIds,
                   const std::vector<std::string>& names, const std::vector<double>& factors,
                   const std::vector<int>& iface, const EContinuousArray3D& values);
  // The same with 0.0 in every period already stored.
  bool AppendCellsWithValues(int* firstOut, const std::vector<int>& ids, const std::vector<std::string>& names,
                             const std::vector<std::string>& mapIds, const std::vector<double>& factors,
                             const std::vector<int>& iface);
  // The cells whose id is listed go; the rest keep their order.
  bool RemoveCellsAt(std::vector<int> indices);

  // One output per value row: per cell its values over the periods. True with empty outputs without
  // cells; false with empty outputs when the values cannot be read.
  bool GetValues(std::vector<BcCellSeries>* out) const;
  // A block of the values, [value count, cell count, period count]; false without cells or when the
  // data sets do not cover numCells cells and numPeriods periods.
  bool ReadValueBlock(int firstValue, int valueCount, int firstCell, int cellCount, int firstPeriod, int periodCount,
                      EContinuousArray3D* out) const;
  // How many cells carry the id.
  int CountCellId(int id) const;

  int NumCells() const { return numCells; }
  int NumValues() const { return numValues; }

 protected:
  // The stream's reach segments follow the cells that stay (kept holds their old indices).
  virtual bool KeepExtraCellData(const std::vector<int>& /*kept*/) { return true; }
  bool CopyRemappedValues(const std::vector<int>& sources, const EMfBcSourceSink& source);

  int numCells = 0;
  int numValues;
};

class EMfBcRiv : public EMfBcSourceSink {
 public:
  EMfBcRiv() : EMfBcSourceSink("River", 3) {}
};
class EMfBcDrn : public EMfBcSourceSink {
 public:
  EMfBcDrn() : EMfBcSourceSink("Drain", 2) {}
};
class EMfBcGhb : public EMfBcSourceSink {
 public:
  EMfBcGhb() : EMfBcSourceSink("General Head", 2) {}
};
class EMfBcWell : public EMfBcSourceSink {
 public:
  EMfBcWell() : EMfBcSourceSink("Well", 1) {}
};
class EMfBcChd : public EMfBcSourceSink {
 public:
  EMfBcChd() : EMfBcSourceSink("Specified Head", 2) {}
  // Rewrites the values as [2, cells of startHeads, periods of the set] from the start and end
  // heads of each cell and period.
  bool SetTwoValues(const BcCellSeries& startHeads, const BcCellSeries& endHeads);
};

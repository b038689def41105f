#pragma once
// The boundary-condition cell caches of one Map -> MODFLOW run: every feature cell is an entry of
// its own with one value per stress period and series, handed to the store in batches of 5000
// entries. Once they are all in the store, every period that repeats the one before it takes the
// store's use-last flag.
#include <memory>
#include <string>
#include <vector>

#include "models/modflow/griddata/ModelData.h"

class EMfBcCache {
 public:
  static constexpr int kBatchSize = 5000;
  // The store's type index (0 river, 1 drain, 2 general head, 3 well, 4 stream, 5 specified head)
  // and the values per period.
  EMfBcCache(int bcType, int numValues, int iface);
  EMfBcCache(const EMfBcCache&) = delete;
  EMfBcCache& operator=(const EMfBcCache&) = delete;
  virtual ~EMfBcCache() = default;

  // A new entry with the first period's values (numValues of them).
  void AddCell(int cellId, double factor, const std::string& name, const std::string& mapId, const double* values);
  // The next period's values of the last entry.
  void AppendValues(const double* values);
  // Hands every entry to the store in batches and empties the cache; false when the store refused.
  virtual bool Flush();

  int Type() const { return bcType; }
  int NumEntries() const { return static_cast<int>(cellIds.size()); }

 protected:
  // Entry n's first value of series v.
  double FirstValue(int v, int n) const { return series[v][n].front(); }
  int CellId(int n) const { return cellIds[n]; }

  // One batch of entries first..last - 1 as the store takes them.
  struct Batch {
    std::vector<int> ids, iface;
    std::vector<std::string> mapIds, names;
    std::vector<double> factors;
    std::vector<BcCellSeries> values;
  };
  virtual bool StoreBatch(EMfModelData& data, int first, int last, const Batch& batch);

 private:
  int bcType, numValues, iface;
  std::vector<int> cellIds;
  std::vector<double> factors;
  std::vector<std::string> names, mapIds;
  // series[v][entry][period]
  std::vector<std::vector<std::vector<double>>> series;
};

struct EMfBcCacheRiv : EMfBcCache {
  EMfBcCacheRiv() : EMfBcCache(0, 3, 6) {}
};
struct EMfBcCacheDrn : EMfBcCache {
  EMfBcCacheDrn() : EMfBcCache(1, 2, 6) {}
};
struct EMfBcCacheGhb : EMfBcCache {
  EMfBcCacheGhb() : EMfBcCache(2, 2, 6) {}
};
struct EMfBcCacheWell : EMfBcCache {
  EMfBcCacheWell() : EMfBcCache(3, 1, 0) {}
};
// Stream reaches (stage, conductance, bottom, top, width, slope, roughness) with their segment
// numbers, and per segment its inflow over the periods, tributaries and upstream (diversion)
// segment.
class EMfBcCacheStr : public EMfBcCache {
 public:
  EMfBcCacheStr() : EMfBcCache(4, 7, 6) {}
  void AddReach(int cellId, double factor, const std::string& mapId, int segment, const double* values);
  bool HasSegment(int segment) const;
  void AddSegment(int segment, double inflow, std::vector<int> tributaries, int upstream);
  // The next period's inflow of the segment.
  void AppendInflow(int segment, double inflow);
  bool Flush() override;
  // Hands the segments to the store, which then orders its reaches by segment.
  bool FlushSegments();

 protected:
  bool StoreBatch(EMfModelData& data, int first, int last, const Batch& batch) override;

 private:
  std::vector<int> reachSegments;
  std::vector<int> segments, upstream;
  std::vector<std::vector<double>> inflows;
  std::vector<std::vector<int>> tributaries;
};

// Start and end head; a specified-head cell starts at its first head.
struct EMfBcCacheChd : EMfBcCache {
  EMfBcCacheChd() : EMfBcCache(5, 2, 0) {}
  bool Flush() override;
};

// The recharge array or one evapotranspiration array of a run (the store's areal kind: 4 recharge,
// 0 ET surface, 1 extinction depth, 2 maximum ET rate): per polygon the grid columns it supplies
// (0-based row x columns + column) with one value per stress period, added to the store's array.
class EMfArealCache {
 public:
  static constexpr int kBatchSize = 5000;
  explicit EMfArealCache(int kind) : kind(kind) {}
  EMfArealCache(const EMfArealCache&) = delete;
  EMfArealCache& operator=(const EMfArealCache&) = delete;

  // A new series over the columns; a full cache hands its series over first.
  void BeginSeries(std::vector<int> columns);
  // The next period's value of the last series.
  void AppendValue(double value);
  // Hands every series to the store and empties the cache; false when the store refused.
  bool Flush();

  int Kind() const { return kind; }
  int NumSeries() const { return static_cast<int>(series.size()); }

 private:
  int kind;
  std::vector<std::vector<int>> columns;
  std::vector<std::vector<double>> series;
};

// The caches of a run; while it lasts it is the current set the value routines write into.
class EMfBcCacheSet {
 public:
  EMfBcCacheSet();
  // Flushes what a failed run left, so that nothing cached is lost.
  ~EMfBcCacheSet();
  EMfBcCacheSet(const EMfBcCacheSet&) = delete;
  EMfBcCacheSet& operator=(const EMfBcCacheSet&) = delete;

  // Flushes every cache (specified head, well, general head, drain, river, then the areal ones),
  // then sets the use-last flags from what the store holds, so that the heads a specified-head
  // conflict left decide, and not those of the entries it removed.
  bool FlushAll();
  std::vector<EMfBcCache*> Caches();

  EMfBcCacheRiv river;
  EMfBcCacheDrn drain;
  EMfBcCacheGhb generalHead;
  EMfBcCacheWell well;
  EMfBcCacheChd specHead;
  EMfBcCacheStr stream;
  EMfArealCache recharge{4}, etRate{2}, etSurface{0}, etDepth{1};

 private:
  bool flushed = false;
};

EMfBcCacheSet*& mfCurrentBcCacheSet();


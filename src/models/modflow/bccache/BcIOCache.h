#pragma once
// An import cache of one list package (river, drain, general head, well, stream, specified head):
// the records of a MODFLOW package file arrive period by period, one per line and cell; the cache keeps each distinct cell entry's data once and a slot
// per cached period for each of its values, and writes them into the model data's boundary-
// condition object in large blocks: when it holds more than about 500000 cell-period values and
// when it is destroyed (also after an error, so that what was read is kept). A cell listed twice in
// one period has two entries; its records of later periods go to them in order.
#include <string>
#include <vector>

#include "geom/mesh/ContinuousArrays.h"
#include "models/modflow/griddata/ModelData.h"

class EMfBcIOCache {
 public:
  // The store's type index of the object fed and the number of values per record.
  EMfBcIOCache(int bcType, int numValues);
  EMfBcIOCache(const EMfBcIOCache&) = delete;
  EMfBcIOCache& operator=(const EMfBcIOCache&) = delete;
  // Flushes what is left and, when a period reused the one before it, applies the use-last flags
  // to the stored values.
  virtual ~EMfBcIOCache();

  // Hands the cached chunk to the model data and keeps one slot per entry for the next period.
  virtual void Flush();
  // A slot of 0.0 for every entry and value.
  virtual void AddPeriodSlot();
  // The current period takes the values of the one before it (a negative item count); the
  // argument is not used.
  virtual void RepeatLastPeriod(int unused);

  // Begins the next period, flushing first when the cache is full; the new current slot.
  int NextStressPeriod();
  void FlushAll();
  // The entry a record of the current period goes to: the cell's next entry not used in this period,
  // else a new one. occurrences counts per 3D cell (id - 1) the records of this period.
  int FindOrAddEntry(int cellId, double factor, const std::string& name, const std::string& mapId, int iface,
                     std::vector<int>& occurrences);

  int NumEntries() const { return static_cast<int>(cellIds.size()); }

 protected:
  // A record's count values into the current slot of its entry; a record that does not fit is
  // dropped. The entry, or -1 when dropped.
  int StoreRecord(int cellId, double factor, const std::string& name, const std::string& mapId, int iface,
                   const double* values, int count, std::vector<int>& occurrences);
  // The current slot of one value of one entry (bounds checked).
  double& Slot(int value, int entry);
  // Every entry's slots cut back to one, holding 0.0, after a flush.
  void KeepOneSlot();
  // The cached chunk as a block [values, entries, slots].
  bool ChunkBlock(EContinuousArray3D* block) const;

  int flushThreshold = 500000;
  int chunkStart = 0;
  int currentSlot = -1;
  bool useLastSeen = false;
  int bcType;
  // The entries of each cell id in the order they were made: the first per cell (index id - 1,
  // -1 for none) and the next of each entry (-1 after the last), a multimap from cell id to entry
  // that finds a cell's entries without a search.
  std::vector<int> firstEntryOfCell;
  std::vector<int> nextEntryOfCell;
  std::vector<int> cellIds;
  std::vector<int> ifaces;
  std::vector<std::string> names;
  std::vector<std::string> mapIds;
  std::vector<double> factors;
  // Per value of the object, the slots of every entry in one block: slot s of entry e at
  // e x slotCapacity + s, so that a new period touches no allocation but once in a while.
  std::vector<std::vector<double>> valueSlots;
  int slotCapacity = 0;
  int slotCount = 0;  // slots in use per entry: currentSlot + 1 once a period has begun
};

// The AddCell of each kind: one record of the current period with the kind's values, in the order
// of the package file's columns; occurrences as for FindOrAddEntry.
class EMfBcIOCacheRiv : public EMfBcIOCache {
 public:
  EMfBcIOCacheRiv() : EMfBcIOCache(0, 3) {}
  void AddCell(int cellId, double factor, const std::string& mapId, int iface, double stage, double conductance,
               double bottom, std::vector<int>& occurrences);
};

class EMfBcIOCacheDrn : public EMfBcIOCache {
 public:
  EMfBcIOCacheDrn() : EMfBcIOCache(1, 2) {}
  void AddCell(int cellId, double factor, const std::string& mapId, int iface, double conductance, double elevation,
               std::vector<int>& occurrences);
};

class EMfBcIOCacheGhb : public EMfBcIOCache {
 public:
  EMfBcIOCacheGhb() : EMfBcIOCache(2, 2) {}
  void AddCell(int cellId, double factor, const std::string& mapId, int iface, double head, double conductance,
               std::vector<int>& occurrences);
};

class EMfBcIOCacheWell : public EMfBcIOCache {
 public:
  EMfBcIOCacheWell() : EMfBcIOCache(3, 1) {}
  void AddCell(int cellId, const std::string& mapId, const std::string& name, int iface, double rate,
               std::vector<int>& occurrences);
};

class EMfBcIOCacheChd : public EMfBcIOCache {
 public:
  EMfBcIOCacheChd() : EMfBcIOCache(5, 2) {}
  void AddCell(int cellId, double factor, const std::string& mapId, double startHead, double endHead,
               std::vector<int>& occurrences);
};

#pragma once
// The eight boundary-condition objects of a MODFLOW simulation and the temporary ZOPA working file
// ("<GUID>.h5" in the per-process temporary folder) that holds their data. Every operation opens the
// file, lets the objects work and closes it again, unless a long task keeps it open between
// BeginKeepOpen and EndKeepOpen (nested brackets are counted; the outermost end closes it). The
// store also makes the detached working copies the package dialogs edit, and writes them back.
// Type indices: 0 river, 1 drain, 2 general head, 3 well, 4 stream, 5 specified head. Array kinds:
// 0-3 ET, 4-5 recharge (ArealBc.h).
#include <hdf5.h>

#include <functional>
#include <string>
#include <vector>

#include "models/modflow/bc/ArealBc.h"
#include "models/modflow/bc/SourceSinkBc.h"
#include "models/modflow/bc/StreamBc.h"

// A block of a list object's values: first and count of value rows, cells and periods.
struct BcValueRange {
  int firstValue = 0, valueCount = 0, firstCell = 0, cellCount = 0, firstPeriod = 0, periodCount = 0;
};

class EMfBcStore {
 public:
  EMfBcStore();
  EMfBcStore(const EMfBcStore&) = delete;
  EMfBcStore& operator=(const EMfBcStore&) = delete;
  // Closes and deletes the working file.
  ~EMfBcStore();

  // Both a type index and an array kind run from 0 to 5.
  static bool IsValidIndex(int index) { return index >= 0 && index <= 5; }
  EMfBcSourceSink* GetSourceSink(int type);
  EMfBcAreal* GetAreal(int kind);
  EMfBcStr& Stream() { return stream; }

  // A new working file; false (and no file) on a library error.
  bool CreateFile();
  // The working file and the objects' data sets, made unless they exist already.
  bool EnsureFile();
  // Read-only when asked and not open yet; an open file is used as it is.
  bool OpenFile(bool readOnly = false);
  // Leaves the file open inside a keep-open bracket; false on a library error.
  bool CloseFile();
  void BeginKeepOpen();
  void EndKeepOpen();
  // Every object reset and the working file deleted.
  void ClearAll();
  // A copy of the working file at the path, replacing a file of that name.
  bool CopyFileTo(const std::string& path);
  hid_t FileId() const { return fileId; }
  const std::string& StorePath() const { return storePath; }
  bool KeepsOpen() const { return keepOpen > 0; }
  // Whether data given to the store was lost since it was made or cleared: the working file could not
  // be made, or the library failed a write into it.
  bool LostData() const;
  // The failed operations so far: a working file that would not open or close, a library failure
  // inside an operation, a read the library failed. A task that must read back all the store holds
  // compares the count before and after.
  long Failures() const;

  // On every object.
  bool AddStressPeriods(int n);
  // This store's objects take the cell data of the old store's and its periods through the map.
  bool RemapStressPeriods(const std::vector<int>& periodMap, EMfBcStore& oldStore);
  void GridEdited(int position, int oldRows, int oldCols, int oldLayers, int axis, int count, bool deleted);
  // These two leave the file as it is: the caller has it open when cells are removed.
  bool ClearCells();
  bool RemoveCellsById(const std::vector<int>& ids);

  // On one list object.
  bool RemoveCellsById(int type, const std::vector<int>& ids);
  bool SetIface(int type, const std::vector<int>& codes);
  void SetUseLast(int period, int type, bool flag);
  bool GetUseLast(int period, int type);
  bool ApplyUseLast(int type);
  bool GetCellIds(int type, std::vector<int>* out);
  bool GetNames(int type, std::vector<std::string>* out);
  bool GetIface(int type, std::vector<int>* out);
  bool GetMapIds(int type, std::vector<std::string>* out);
  bool GetFactors(int type, std::vector<double>* out);
  bool ReadValueBlock(int type, const BcValueRange& range, EContinuousArray3D* out);
  // One output per value: 3, 2, 2, 2, 1 and 7 of them.
  bool GetRiverValues(std::vector<BcCellSeries>* out) { return GetValues(0, out); }
  bool GetDrainValues(std::vector<BcCellSeries>* out) { return GetValues(1, out); }
  bool GetGhbValues(std::vector<BcCellSeries>* out) { return GetValues(2, out); }
  bool GetChdValues(std::vector<BcCellSeries>* out) { return GetValues(5, out); }
  bool GetWellValues(std::vector<BcCellSeries>* out) { return GetValues(3, out); }
  bool GetStreamValues(std::vector<BcCellSeries>* out) { return GetValues(4, out); }
  bool SetSpecHeadValues(const BcCellSeries& startHeads, const BcCellSeries& endHeads);
  // New cells with their values from period 0: one to three series (per cell, per period) by the
  // object's value count; the stream takes seven and the reaches' segment numbers.
  bool AddCells(int type, const std::vector<int>& ids, const std::vector<std::string>& mapIds,
                const std::vector<std::string>& names, const std::vector<double>& factors,
                const std::vector<int>& iface, const BcCellSeries* series1, const BcCellSeries* series2 = nullptr,
                const BcCellSeries* series3 = nullptr);
  bool AddStreamCells(const std::vector<int>& ids, const std::vector<std::string>& mapIds,
                      const std::vector<std::string>& names, const std::vector<double>& factors,
                      const std::vector<int>& iface, const std::vector<int>& reachSegmentIds,
                      const std::vector<BcCellSeries>& series);
  // An import cache's chunk: its entries beyond the object's cells are new cells, and the values of
  // all entries go in from firstPeriod. Refused, with a message and nothing written, when the leading
  // entries are not the object's cells in its order.
  bool AddCellsFromCache(int type, int firstPeriod, const std::vector<int>& ids, const std::vector<std::string>& names,
                         const std::vector<std::string>& mapIds, const std::vector<double>& factors,
                         const std::vector<int>& iface, const EContinuousArray3D& values);
  bool AddStreamCellsFromCache(int firstPeriod, const std::vector<int>& ids, const std::vector<std::string>& names,
                               const std::vector<std::string>& mapIds, const std::vector<double>& factors,
                               const std::vector<int>& iface, const std::vector<int>& reachSegmentIds,
                               const EContinuousArray3D& values);
  bool RemoveCellsAt(int type, const std::vector<int>& indices);

  // The stream's segments.
  bool SetStreamSegments(const std::vector<int>& segmentIds, const std::vector<std::vector<double>>& flows,
                         const std::vector<std::vector<int>>& tributaries, const std::vector<int>& upstreamIds);
  bool GetStreamSegments(std::vector<int>* segmentIds, std::vector<std::vector<double>>* flows,
                         std::vector<std::vector<int>>* tributaries, std::vector<int>* upstreamIds);
  bool SetSegmentFlows(const std::vector<std::vector<double>>& flows);
  bool GetReachSegmentIds(std::vector<int>* out);
  // Reaches and segments in ascending segment number, each segment's reaches from its last to its
  // first in cell order, wherever they stand.
  bool SortStreamSegments();

  // On one areal object.
  bool SetArealDimensions(int kind, int rows, int cols, int periods);
  bool ResetArealValues(int kind);
  void SetArealUseLast(int period, int kind, bool flag);
  bool GetArealUseLast(int period, int kind);
  bool ApplyArealUseLast(int kind);
  // The rows of values, in order, as the period's array; nothing for no rows.
  bool SetArealPeriodArray(int period, int kind, const std::vector<std::vector<double>>& rowLists, double multiplier);
  bool GetArealPeriodArray(int period, int kind, std::vector<double>* out, double* multiplier);
  // EMfBcAreal::GetPeriodChunk with the file open: the stored run of periods that holds the period.
  bool GetArealPeriodChunk(int period, int kind, int* first, std::vector<std::vector<double>>* out,
                           std::vector<double>* multipliers);
  bool SetArealCellSeries(int kind, const std::vector<int>& cellIds, const BcCellSeries& series);
  bool GetArealCellSeries(int kind, const std::vector<int>& cellIds, BcCellSeries* out);
  bool GetArealArrays(int kind, BcCellSeries* out, std::vector<double>* multipliers);
  // EMfBcAreal::ForEachOwnPeriodBlock with the file open.
  bool ForEachArealOwnPeriodBlock(int kind, const std::function<bool(const std::vector<double>&)>& visit);
  bool AddArealZoneSeries(int kind, const std::vector<std::vector<int>>& zoneCells,
                          const std::vector<std::vector<double>>& zoneSeries);
  bool SetArealAllPeriods(int kind, const std::vector<std::vector<std::vector<double>>>& periodRows,
                          const std::vector<double>& multipliers);
  // A [values, cells, periods] block and its [values, periods] multipliers from the period on;
  // nothing unless both hold a row and two periods (and the values a cell).
  bool WriteArealBlock(int period, int kind, const EContinuousArray3D& values,
                       const std::vector<std::vector<double>>& multipliers);

  // Working copies: the copy gets a scratch file of its own and the object's data; write-back
  // copies it into the object and disposes of the scratch file. True without an object there.
  bool MakeWorkingCopy(int type, EMfBc* copy);
  bool MakeArealWorkingCopy(int kind, EMfBc* copy);
  bool WriteBack(int type, EMfBc* copy);
  bool WriteBackAreal(int kind, EMfBc* copy);

 private:
  void DisposeFile();
  // Runs the work with the file open and closes it after; false when it can't be opened, and when
  // an in-memory block or the library fails inside.
  template <typename Work>
  bool WithFile(Work&& work, bool readOnly = false);
  bool GetValues(int type, std::vector<BcCellSeries>* out);
  bool CopyOut(EMfBc* object, EMfBc* copy);
  bool CopyBack(EMfBc* object, EMfBc* copy);
  // The leading ids of a cache chunk are the object's cells in their order.
  bool LeadsWithCellsOf(EMfBcSourceSink& object, const std::vector<int>& ids);

  std::string storePath;
  hid_t fileId = -1;
  int keepOpen = 0;
  bool lostData = false;
  long storeFailuresBefore = 0;  // the library's failed writes when the store was made or cleared
  long failedOperations = 0;
  EMfBcRiv river;
  EMfBcDrn drain;
  EMfBcGhb generalHead;
  EMfBcChd specifiedHead;
  EMfBcWell well;
  EMfBcStr stream;
  EMfBcRech recharge;
  EMfBcET et;
  std::vector<EMfBc*> bcList;
};

// A new ZOPA file at the path, overwriting one of that name; false (id -1) on a library error.
bool bcCreateScratchFile(const std::string& path, hid_t* fileId);
// An object's series (per cell, per period) as a value block [series, cells, periods of the first
// cell's first series]; a missing value is 0.0.
bool bcSeriesBlock(const std::vector<const BcCellSeries*>& series, EContinuousArray3D* block);

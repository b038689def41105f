#pragma once
// The stress-period table that MODFLOW and the transport models share, with the transport models'
// per-period source data: point sources and recharge and evapotranspiration concentration arrays.
// One instance exists at a time. Each period's fields sit together in one record, so every
// per-period field always has one entry per period. Periods are numbered from 0.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "models/modflow/griddata/ArrayControl.h"

struct gridcellrec;
class EContinuousArray3D;
class EMfBc;
class EMfBcStore;
struct BcValueRange;

// Per cell (or entry), its values over the periods.
using BcCellSeries = std::vector<std::vector<double>>;

// A transport point source: a grid cell (not owned), a source type code and one value per species.
struct mfpointsourcerec {
  gridcellrec* cell = nullptr;
  int typeCode = 6;
  std::vector<double> values;
  int fileType = 0;  // the transport file's ITYPE when the kind's own does not name it (e.g. 27); 0: none

  bool operator==(const mfpointsourcerec&) const = default;
};

// The unit in which dialogs, importers and New Simulation hand a period over.
struct mfstressperiodrec {
  int index = -1;
  double length = 1.0;
  int numTimeSteps = 10;
  double multiplier = 1.0;
  double transportStepSize = 0.0;
  int maxTransportSteps = 1000;
  double transportStepMultiplier = 1.0;
  double maxTransportStepSize = 0.0;
  unsigned char steadyState = 0;  // 0 transient, 1 steady state, 2 keep the period's value
  bool transportSteadyState = false;  // the transport simulator solves the period for steady state
};

// What a period holds.
struct mfperiodrec {
  std::vector<EArrayControl> etConcentration, rechargeConcentration;  // one per species
  double length = 1.0;
  double multiplier = 1.0;
  int numTimeSteps = 1;
  bool steadyState = false;
  double transportStepSize = 0.0, transportMultiplier = 1.0, maxTransportStepSize = 0.0;
  int maxTransportSteps = 1000;
  bool transportSteadyState = false;
  bool pointSourceFlag = false, rechargeConcFlag = false, etConcFlag = false;
  std::vector<mfpointsourcerec> pointSources;  // list order and keys change only through EMfModelData
};

// Only the map-to-transport transfer adds point sources one period at a time; it passes this text.
inline constexpr const char* kMt3dPointSourceToken = "map to transport point sources";

class EMfModelData {
 public:
  EMfModelData() = default;
  // One record owns one store: a copy would share its working file.
  EMfModelData(const EMfModelData&) = delete;
  EMfModelData& operator=(const EMfModelData&) = delete;

  int GetNumStressPeriods() const { return static_cast<int>(periods_.size()); }
  // Cuts to n, or adds copies of the last period (a first period of length 1.0 and one step when
  // there was none).
  void SetNumStressPeriods(int n);
  // Copies the record's fields into period i; nothing outside the table.
  void SetStressPeriod(int i, const mfstressperiodrec& record);
  // Period i; null outside the table. Writable access may change the point-source lists, so it
  // drops their index (FindMt3dPointSource).
  mfperiodrec* Period(int i);
  const mfperiodrec* Period(int i) const;

  // Getters give 0 (false) and setters do nothing outside the table.
  double GetPeriodLength(int i) const;
  void SetPeriodLength(int i, double v);
  int GetNumTimeSteps(int i) const;
  void SetNumTimeSteps(int i, int v);
  double GetTimeStepMultiplier(int i) const;
  void SetTimeStepMultiplier(int i, double v);
  bool IsSteadyState(int i) const;
  void SetSteadyState(int i, bool v);
  bool IsTransportSteadyState(int i) const;
  double GetTransportStepSize(int i) const;
  void SetTransportStepSize(int i, double v);
  int GetMaxTransportSteps(int i) const;
  void SetMaxTransportSteps(int i, int v);
  double GetTransportStepMultiplier(int i) const;
  void SetTransportStepMultiplier(int i, double v);
  double GetMaxTransportStepSize(int i) const;
  void SetMaxTransportStepSize(int i, double v);
  bool GetPointSourceFlag(int i) const;
  void SetPointSourceFlag(int i, bool v);
  bool GetRechargeConcFlag(int i) const;
  void SetRechargeConcFlag(int i, bool v);
  bool GetEtConcFlag(int i) const;
  void SetEtConcFlag(int i, bool v);

  // Appends to period i's list when given the transfer's token.
  void AddMt3dPointSource(const std::string& token, const mfpointsourcerec& record, int i);
  // Period i's point sources; null outside the table.
  const std::vector<mfpointsourcerec>* GetMt3dSources(int i) const;
  // The number in the first period (0 without periods).
  int GetNumMt3dSources() const;
  void AddMt3dPointSourceToAllPeriods(const mfpointsourcerec& record);
  // The position of the first record of the cell and type code, the same in every period's list,
  // or -1. An index kept beside the lists answers in constant time; appended records join it.
  int FindMt3dPointSource(const gridcellrec* cell, int typeCode) const;
  // Record n of period i's list, null outside; its cell and type code must stay as they are.
  mfpointsourcerec* Mt3dSource(int i, int n);
  // Every record of the cell and type code, from every period; true when one went.
  bool RemoveMt3dPointSource(const gridcellrec* cell, int typeCode);
  // Every record whose cell has one of the ids, from every period.
  void RemoveMt3dPointSourcesAtCells(const std::vector<int>& cellIds);
  void FreeMt3dPointSources();
  // Records of one cell and type code become one holding their mean, in every period.
  void MergeMt3dPointSources();
  void FreeRechargeConcArrays();
  void FreeEtConcArrays();
  // For a map with one entry per period: period i takes the transport flags, point sources and
  // concentration arrays of source period map[i]; -1 repeats the one used last (0 at first).
  // The boundary conditions follow through the same map.
  void CopyWithPeriodMap(const EMfModelData& source, const std::vector<int>& map);

  // The boundary conditions of the simulation live in a store of their own, which this record owns.
  // The members below that reach it are defined with the store (models/modflow/bc), whose library
  // the code that calls them links; without a store they do nothing and report false (0).
  void MakeBcStore();
  EMfBcStore* GetBcStore() const { return bcStore_.get(); }

  // Cells of list type 0-5 (0 for any other type), without touching the file.
  int GetNumBcs(int type) const;
  bool GetBcCellIds(int type, std::vector<int>* out) const;
  bool GetBcNames(int type, std::vector<std::string>* out) const;
  bool GetBcIfaces(int type, std::vector<int>* out) const;
  bool GetBcMapIds(int type, std::vector<std::string>* out) const;
  bool GetBcFactors(int type, std::vector<double>* out) const;
  bool GetRiverValues(std::vector<BcCellSeries>* out) const;
  bool GetDrainValues(std::vector<BcCellSeries>* out) const;
  bool GetGhbValues(std::vector<BcCellSeries>* out) const;
  bool GetChdValues(std::vector<BcCellSeries>* out) const;
  bool GetWellValues(std::vector<BcCellSeries>* out) const;
  bool GetStreamValues(std::vector<BcCellSeries>* out) const;
  bool GetStreamSegments(std::vector<int>* segmentIds, std::vector<std::vector<double>>* flows,
                         std::vector<std::vector<int>>* tributaries, std::vector<int>* upstreamIds) const;
  bool GetStreamReachSegmentIds(std::vector<int>* out) const;
  bool SetStreamSegments(const std::vector<int>& segmentIds, const std::vector<std::vector<double>>& flows,
                         const std::vector<std::vector<int>>& tributaries, const std::vector<int>& upstreamIds);
  bool SetSegmentFlows(const std::vector<std::vector<double>>& flows);
  bool SortStreamSegments();
  void SetBcUseLast(int period, int type, bool flag);
  bool GetBcUseLast(int period, int type) const;
  bool ApplyBcUseLast(int type);
  bool AddBcCells(int type, const std::vector<int>& ids, const std::vector<std::string>& mapIds,
                  const std::vector<std::string>& names, const std::vector<double>& factors,
                  const std::vector<int>& iface, const BcCellSeries* series1, const BcCellSeries* series2 = nullptr,
                  const BcCellSeries* series3 = nullptr);
  bool AddStreamCells(const std::vector<int>& ids, const std::vector<std::string>& mapIds,
                      const std::vector<std::string>& names, const std::vector<double>& factors,
                      const std::vector<int>& iface, const std::vector<int>& reachSegmentIds,
                      const std::vector<BcCellSeries>& series);
  // An import cache's chunk from firstPeriod: one to three series by the object's value count.
  bool AddBcCellsFromCache(int type, int firstPeriod, const std::vector<int>& ids,
                           const std::vector<std::string>& names, const std::vector<std::string>& mapIds,
                           const std::vector<double>& factors, const std::vector<int>& iface,
                           const BcCellSeries* series1, const BcCellSeries* series2 = nullptr,
                           const BcCellSeries* series3 = nullptr);
  bool RemoveBcCells(int type, const std::vector<int>& ids);
  bool RemoveBcCellsAt(int type, const std::vector<int>& indices);
  bool ReadBcValueBlock(int type, const BcValueRange& range, EContinuousArray3D* out) const;
  bool SetSpecHeadValues(const BcCellSeries& startHeads, const BcCellSeries& endHeads);
  bool GetArealBcValues(int kind, BcCellSeries* out, std::vector<double>* multipliers) const;
  bool GetArealValues(int kind, const std::vector<int>& cellIds, BcCellSeries* out) const;
  bool SetArealValues(int kind, const std::vector<int>& cellIds, const BcCellSeries& series);
  bool GetArealPeriodArray(int period, int kind, std::vector<double>* out, double* multiplier) const;
  bool SetArealPeriodArray(int period, int kind, const std::vector<std::vector<double>>& rowLists, double multiplier);
  void SetArealUseLast(int period, int kind, bool flag);
  bool GetArealUseLast(int period, int kind) const;
  bool ApplyArealUseLast(int kind);
  bool AddArealZoneSeries(int kind, const std::vector<std::vector<int>>& zoneCells,
                          const std::vector<std::vector<double>>& zoneSeries);
  bool SetArealAllPeriods(int kind, const std::vector<std::vector<std::vector<double>>>& periodRows,
                          const std::vector<double>& multipliers);
  // The values of the kind's object for a run of periods from firstPeriod in one write: a
  // [values, cells, periods] block and its [values, periods] multipliers; at least two periods.
  bool SetArealValueBlock(int firstPeriod, int kind, const EContinuousArray3D& values,
                          const std::vector<std::vector<double>>& multipliers);
  // The recharge or ET arrays over rows x columns for the periods.
  bool InitRechargeBc(int rows, int cols, int periods);
  bool InitEtBc(int rows, int cols, int periods);
  // A long task's bracket that keeps the store's file open.
  void BeginBcAccess();
  void EndBcAccess();
  void GridEditedBcs(int position, int oldRows, int oldCols, int oldLayers, int axis, int count, bool deleted);
  // False when copy is null or could not be made.
  bool MakeBcWorkingCopy(int type, EMfBc* copy);
  bool MakeArealWorkingCopy(int kind, EMfBc* copy);
  // False when copy is null; true when no object has the address.
  bool WriteBackBc(int type, EMfBc* copy);
  bool WriteBackAreal(int kind, EMfBc* copy);

  // What this record's own routines ask of the store; MakeBcStore fills it, so that the record
  // builds and runs without the store's library.
  struct BcStoreHooks {
    void (*periodsAdded)(EMfBcStore& store, int oldCount, int newCount) = nullptr;
    void (*periodsRemapped)(EMfBcStore& store, const std::vector<int>& map, EMfBcStore& oldStore) = nullptr;
  };

 private:
  mfperiodrec* period(int i);
  void dropSourceIndex() const;

  std::vector<mfperiodrec> periods_;
  // First position by (cell, type code) of the first period's first `indexedSources_` records.
  struct SourceKey {
    const gridcellrec* cell;
    int typeCode;
    bool operator==(const SourceKey&) const = default;
  };
  struct SourceKeyHash {
    std::size_t operator()(const SourceKey& k) const noexcept;
  };
  mutable std::unordered_map<SourceKey, std::size_t, SourceKeyHash> sourceIndex_;
  mutable std::size_t indexedSources_ = 0;
  // Shared only so that this record destroys the store without knowing its type.
  std::shared_ptr<EMfBcStore> bcStore_;
  BcStoreHooks bcHooks_;
};

// The model data; null while absent.
std::unique_ptr<EMfModelData>& mfModelData();

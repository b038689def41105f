#pragma once
// The stress-period table that MODFLOW and the transport models share, with the transport models'
// per-period source data: point sources and recharge and evapotranspiration concentration arrays.
// One instance exists at a time. Each period's fields sit together in one record, so every
// per-period field always has one entry per period. Periods are numbered from 0.
#include <memory>
#include <string>
#include <vector>

#include "models/modflow/griddata/ArrayControl.h"

struct gridcellrec;

// A transport point source: a grid cell (not owned), a source type code and one value per species.
struct mfpointsourcerec {
  gridcellrec* cell = nullptr;
  int typeCode = 6;
  std::vector<double> values;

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
  double transportMultiplier = 1.0;
  double maxTransportStepSize = 0.0;
  unsigned char steadyState = 0;  // 0 transient, 1 steady state, 2 keep the period's value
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
  bool pointSourceFlag = false, rechargeConcFlag = false, etConcFlag = false;
  std::vector<mfpointsourcerec> pointSources;
};

// Only the map-to-transport transfer adds point sources one period at a time; it passes this text.
inline constexpr const char* kMt3dPointSourceToken = "map to transport point sources";

class EMfModelData {
 public:
  int GetNumStressPeriods() const { return static_cast<int>(periods_.size()); }
  // Cuts to n, or adds copies of the last period (a first period of length 1.0 and one step when
  // there was none).
  void SetNumStressPeriods(int n);
  // Copies the record's fields into period i; nothing outside the table.
  void SetStressPeriod(int i, const mfstressperiodrec& record);
  // Period i; null outside the table.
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
  void CopyWithPeriodMap(const EMfModelData& source, const std::vector<int>& map);

 private:
  std::vector<mfperiodrec> periods_;
};

// The model data; null while absent.
std::unique_ptr<EMfModelData>& mfModelData();

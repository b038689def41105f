#pragma once
// The lake package: its solver options, one use-previous flag per stress period, and the lakes with
// their fixed attributes and per-period fluxes. Which cells belong to a lake is kept on the cells.
// Every per-lake list has one entry per lake; every flux list and the flags one per period.
#include <memory>
#include <string>
#include <vector>

struct mfnamefile;
struct mfnamefileentry;

// A lake's four fluxes over the periods, taken out and put back together.
struct mflakfluxes {
  std::vector<std::vector<double>> precipitation, evaporation, runoff, withdrawal;
};

class mflakrec {
 public:
  explicit mflakrec(int numPeriods);

  double theta = 0.0;
  int newtonIterations = 20;
  double newtonCriterion = 0.01;
  double surfaceDepth = 0.0;  // SURFDEPTH, which MODFLOW-2000 reads after a negative THETA

  int GetNumPeriods() const { return numPeriods_; }
  int GetNumLakes() const { return static_cast<int>(names_.size()); }
  // Periods added copy the last period (a first period of zeros and a clear flag when there was
  // none); periods removed drop from the end. A failure while adding restores the old count.
  void Resize(int n);
  // The periods rearranged: new period i takes the fluxes and reuse flag of old period map[i], and
  // one marked -1 (added) those of the nearest period before it that has an old one (old period 0
  // at the start). The first period reuses nothing. Unchanged for an empty map.
  void RemapPeriods(const std::vector<int>& map);
  // The flags from the fluxes: a period repeats the one before when every lake's four fluxes equal
  // those of that period; the first never does. Nothing without lakes.
  void RecomputeUsePrevious();
  // The tables a reader fills, for the lakes there are: clear flags, empty outlets, zero stages,
  // leakances and sills, and one zero flux per period.
  void lakResizeTables();

  const std::vector<bool>& GetUsePrevious() const { return usePrevious_; }
  const std::vector<std::string>& GetNames() const { return names_; }
  const std::vector<std::string>& GetParents() const { return parents_; }
  const std::vector<double>& GetInitialStages() const { return initialStage_; }
  const std::vector<double>& GetMinimumStages() const { return minimumStage_; }
  const std::vector<double>& GetMaximumStages() const { return maximumStage_; }
  const std::vector<double>& GetLeakances() const { return leakance_; }
  const std::vector<double>& GetSillElevations() const { return sillElevation_; }
  mflakfluxes GetFluxes() const { return fluxes_; }

  // Flags with one entry per period; false, nothing changed, for another length.
  bool SetUsePrevious(const std::vector<bool>& flags);
  // The lakes as a whole: every per-lake list one entry per name, every flux list one value per
  // period; false, nothing changed, otherwise.
  struct Lakes {
    std::vector<std::string> names, parents;
    std::vector<double> initialStage, minimumStage, maximumStage, leakance, sillElevation;
    mflakfluxes fluxes;
  };
  bool SetLakes(const Lakes& lakes);
  // One lake appended to every table; an empty name becomes "Lake(1)". False, nothing changed, when a
  // flux list has not one value per period.
  bool lakAddLake(const std::string& name, const std::string& outlet, double stage, double minimumStage,
                  double maximumStage, double leakance, double sillElevation, const std::vector<double>& precipitation,
                  const std::vector<double>& evaporation, const std::vector<double>& runoff,
                  const std::vector<double>& withdrawal);

  // A MODFLOW-2000 LAK3 file into this record and the cells' lake numbers; the entry's file is
  // closed afterwards, whatever the outcome. Built with the MODFLOW-2000 importers.
  bool ImportMF2K(const mfnamefile& table, mfnamefileentry& entry);

 private:
  class mf2kreader;  // ImportMF2K's reader, which fills the tables in place
  void AppendPeriodCopy();
  void CutPeriods(int n);

  int numPeriods_ = 0;
  std::vector<bool> usePrevious_;
  std::vector<std::string> names_, parents_;
  std::vector<double> initialStage_, minimumStage_, maximumStage_, leakance_, sillElevation_;
  mflakfluxes fluxes_;
};

// The lake package record; null while the simulation has none.
std::unique_ptr<mflakrec>& mfLakeRecord();
mflakrec* mfGetLakeData();
bool mfHasLakeData();

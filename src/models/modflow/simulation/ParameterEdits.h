#pragma once
// The working copy that the Parameters dialog edits: the simulation's parameters and run values with
// the rules of every edit (unique names and keys, default names that follow key and type, bounds,
// pilot points, ties, multipliers), the columns a run option shows, and the stochastic run values:
// how many runs there are and how each parameter's values are drawn or entered. Refused edits warn
// and leave the copy as it was; nothing reaches the simulation until the caller takes the copy.
#include <array>
#include <string>
#include <vector>

#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/Parameters.h"
#include "models/modflow/simulation/StochasticValues.h"

class gnRandomGenerator;

// The columns of the parameter table.
enum {
  kColAnalyze = 0, kColSolve, kColRandomize, kColName, kColKey, kColType, kColValue, kColMin, kColMax, kColLog,
  kColBscal, kColTied, kColMultiplier, kColDataSet, kParamColumnCount
};

struct mfparameditsetup {
  int runOption = kRunForward;
  int stochasticMethod = 0;  // 0 parameter randomization; another method draws no run values here
  int stochasticOption = kSamplingRandom;
  int instances = 50;
  bool flowFromMaterials = false;  // flow properties from material ids, or HUF: no "Single Array"
};

class EMf2kParamEdits {
 public:
  // Takes the list over (its ties stay within it) and copies the run values: a row whose length is
  // not the number of instances becomes that many values 1.0.
  EMf2kParamEdits(mfparameterlist list, const std::vector<std::vector<double>>& runValues,
                  const mfparameditsetup& setup, gnRandomGenerator& generator);

  mfparameterlist parameters;
  // One row per parameter, one value per run; NaN marks a run value not yet entered.
  std::vector<std::vector<double>> runValues;
  mfparameditsetup setup;
  bool showAllColumns = false, useMultiplierArrays = false;

  int Count() const { return static_cast<int>(parameters.size()); }
  EMf2kParam& At(int index);
  const EMf2kParam& At(int index) const;
  // The lower area of run values is in use: stochastic simulation by parameter randomization.
  bool StochasticRuns() const;
  bool IsDefaultNamed(const EMf2kParam& parameter) const;

  // New: key one below the smallest (at most -1), type HK, value 0.1, default name. Its index.
  int AddNew();
  // Removes the parameters of the selected table rows (mfDeleteSelectedParameters) with their run
  // values; ties to them go. The number removed.
  int RemoveSelected(const mfcellrange& selection);
  void RemoveAll();

  // Cell edits of the parameter table; false after the warning when refused.
  bool EditName(int index, const std::string& text);
  bool EditKey(int index, int key);
  void EditType(int index, int type);
  void EditValue(int index, double value);
  bool ChoosePilotPoints(int index, bool scatterSetsExist);
  bool EditMin(int index, double value);
  void EditMax(int index, double value);
  void EditRandomize(int index, bool on);
  void EditLogTransform(int index, bool on);
  // "<none>" or a name of the list.
  void EditTie(int index, const std::string& name);
  // By the choice's text: "Single Array", "Mult. Arrays", anything else none.
  void EditMultiplier(int index, const std::string& choice);

  // "<none>" and the names of the parameters without pilot points but the row's own.
  std::vector<std::string> TiedChoices(int index) const;
  // Ties to parameters that now use pilot points go.
  void DropTiesToPilotPoints();
  std::vector<std::string> MultiplierChoices() const;
  std::string MultiplierText(const EMf2kParam& parameter) const;
  std::array<bool, kParamColumnCount> ShownColumns() const;
  // Some parameter has effective array type 1 or 2: "Use multiplier arrays" stays checked.
  bool MultipliersInUse() const;
  bool UsesMultipleArrays() const;

  // --- Run values.
  void PopulateRuns(int index);
  void RepopulateAll();
  // Rows of run values follow the number of runs, new runs not entered.
  void ResizeRuns(int runs);
  // One run (from 0) more before the given one, not entered in any row; or that run gone, while
  // more than one is left.
  void InsertRun(int run);
  void DeleteRun(int run);
  // The number of runs under Latin Hypercube: the segment product of the randomizing parameters.
  int LatinHypercubeRuns() const;
  // False, the option unchanged, for Latin Hypercube while a parameter uses "Mult. Arrays".
  bool ChangeStochasticOption(int option);
  // The number of instances edit: resizes, and redraws unless the values are user-defined.
  void ChangeInstances(int runs);
  bool EditDeviation(int index, double value);
  void EditMean(int index, double value);
  void EditDistribution(int index, const std::string& text);
  bool EditSegments(int index, int segments);
  // User-defined: one run value (run from 0); min and max widen to take it.
  void EditRunValue(int index, int run, double value);
  // The mean and standard deviation of the entered run values (empty ones count 0).
  double RunMean(int index) const;
  double RunDeviation(int index) const;
  // User-defined: a randomizing parameter's min and max widen to its entered run values.
  void WidenBoundsToRuns(int index);

  // After a folder pick, a multiplier or a pilot-point change: the number of runs becomes the fewest
  // data sets of the "Mult. Arrays" folders when there are such folders, and unless user-defined the
  // runs are drawn again.
  void RecountRunsFromArrays();
  // On opening, with "Mult. Arrays" parameters: stored rows shorter than the fewest data sets are
  // filled (user-defined, with the mean) or drawn again, and the number of runs follows the folders.
  void CheckStoredRows();

  // OK's checks of the run values: true to close. Incomplete user-defined values refuse; incomplete
  // drawn values ask whether to draw all again.
  bool CheckRunValuesForOk();

 private:
  // The runs as many as the randomizing parameters' segments multiply to, all drawn again.
  void RecountLatinHypercubeRuns();
  bool EnsureRunRow(int index);

  gnRandomGenerator& m_generator;
  bool m_deviationAsked = false;
};

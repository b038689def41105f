#pragma once
// What the flow budget, flow time-series and sensitivity plots ask of the project: the current
// cell-by-cell flow solution of the 3D grid and its budget terms, the selected cells and the zone
// budget array, the parameters and the files of the solutions, and the selected feature objects of
// the active coverage with their computed flows. The plots sit below the grid, MODFLOW and the map,
// so those modules install an implementation; without one there is no solution and nothing is
// selected.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

inline constexpr int PL_BUDGET_TERMS = 16;

// One budget per term, numbered as the cell-by-cell flow terms are.
struct plBudgetTerms {
  std::array<double, PL_BUDGET_TERMS> in{}, out{};
};

// The kinds of feature object a flow time-series plot tries, in this order.
enum class plFeatureKind { Point, ArcGroup, Arc, Polygon };

struct plFlowFeature {
  int id = 0;
  double x = 0.0, y = 0.0;       // the coordinates of the object's key
  bool hasRow = false;           // its kind's attribute table has a row for the id
  std::string type;              // the row's "Type"
  int observedSeries = -1;       // "Obs. flow rate": the XY series of its observed flow; -1 none
  double observedInterval = 0.0;  // "Obs. flow interval"
};

// The selected objects of one kind in the active coverage.
struct plFeatureSelection {
  bool hasAttributes = false;  // the coverage has an attribute set
  std::string coverageGuid;    // the coverage's GUID as text
  bool transientObservedFlow = false;
  std::vector<plFlowFeature> objects;
};

// A computed flow of a feature object: the time as text, and the flow.
using plTimedFlows = std::vector<std::pair<std::string, double>>;

class EFlowPlotSources {
 public:
  virtual ~EFlowPlotSources() = default;

  // ---- the current cell-by-cell flow solution of a cell-centred 3D grid
  virtual bool HasFlowSolution() const { return false; }
  // Reads the solution's budget terms when they are not read yet; the reader reports its errors.
  virtual void LoadCCFData() {}
  virtual int NumTimeSteps() const { return 0; }
  virtual double TimeStepTime(int) const { return 0.0; }
  virtual int CurrentTimeStep() const { return 0; }
  virtual void SetCurrentTimeStep(int) {}
  // The name of budget term 0..15 ("Storage", "Constant heads", ...).
  virtual std::string TermName(int) const { return {}; }

  // ---- the selected 3D grid cells (ids) and the zone budget array
  virtual std::vector<int> SelectedCells() const { return {}; }
  // In sums the positive flows of the cells at the step, Out the negative ones (so Out <= 0).
  virtual plBudgetTerms CellBudget(const std::vector<int>&, int) const { return {}; }
  // In sums the positive flows of the zone's cells at the step, Out the magnitudes of the others.
  virtual plBudgetTerms ZoneBudget(int, int) const { return {}; }
  // The distinct zone numbers of the zone budget array, ascending.
  virtual std::vector<int> ZoneBudgetIds() const { return {}; }

  // ---- parameters and solutions
  // The type name of the parameter of that name; empty when no parameter has it.
  virtual std::string ParameterType(const std::string&) const { return {}; }
  // The path of the solution's file; empty when there is no such solution.
  virtual std::string SolutionFile(const std::string&) const { return {}; }

  // ---- feature objects of the active coverage
  // False when there is no active coverage.
  virtual bool SelectedFeatures(plFeatureKind, plFeatureSelection&) const { return false; }
  // The computed source/sink flows under the object's key; false when the key has none.
  virtual bool ComputedFeatureFlows(const std::string&, plTimedFlows&) const { return false; }
  // The reference time of the 3D grid's active dataset when it is a MODFLOW solution's; else none.
  virtual double SolutionReferenceTime() const;
};

// Installs the sources (null: none); the previous ones are dropped.
void plSetFlowPlotSources(std::unique_ptr<EFlowPlotSources> sources);
EFlowPlotSources& plFlowSources();

// The calls of the flow plots, through the installed sources.
// Reads the current flow solution's budget terms when they are not read yet.
void mfLoadCCFData();
// The computed flows under a feature object's key; false, flows unchanged, when the key has none.
bool obGetComputedFeatureFlows(const std::string& key, plTimedFlows& flows);
// The times and values of the XY series of an observed flow (empty for no such series).
void obGetObservedFlowSeries(int series, std::vector<double>& times, std::vector<double>& values);

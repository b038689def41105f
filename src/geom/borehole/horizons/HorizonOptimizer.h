#pragma once
// The search for the horizon table that best settles the rows whose cells disagree on their HGU:
// depth first over the HGU each invalid row keeps, a few rows at a time ("lifts"), keeping the best
// partial tables between lifts and the best complete one overall. Run works on one thread; Stop may
// be called from any other, and Run then returns at its next row visit.
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "geom/borehole/horizons/HorizonTable.h"

// Where the search reports each evaluation. Called on the searching thread.
class EHorizonOptimizerView {
 public:
  virtual ~EHorizonOptimizerView() = default;
  virtual void AddLine(const std::string& line) = 0;
  virtual void AddPoint(int iteration, double error) = 0;
  virtual void ResetPlot() = 0;
};

class EHorizonOptimizer {
 public:
  // Tables are kept under the negated error, so a map's first entry is its worst.
  using Choices = std::map<int, int>;
  using Ranked = std::map<double, EHorizonTable>;

  EHorizonOptimizer(const EHorizonTable& table, const EAutoHorSettings& settings);

  void Run(EHorizonOptimizerView& view);
  void Stop() { stopRequested.store(true); }
  bool Stopped() const { return stopRequested.load(); }

  // The best complete table found, when there is one.
  const EHorizonTable* Best() const { return best.empty() ? nullptr : &best.begin()->second; }
  // The rows of lift l's window.
  int WindowStart(int l) const;
  int WindowEnd(int l) const;

  Ranked best;
  Ranked retained;
  std::map<double, Choices> retainedChoices;
  EAutoHorSettings settings;
  EHorizonTable working;
  int lift = 1;
  int iteration = 0;

 private:
  EHorizonTable& Current() { return stack[current]; }
  void Explore(int row);
  void Branch(int row);
  void EvaluateLeaf(int row);
  bool EvaluateFinal();
  void NextLift();
  void ReportProgress();
  void Push();

  std::atomic<bool> stopRequested{false};
  std::vector<EHorizonTable> stack;
  std::size_t current = 0;
  Choices choices;
  EHorizonOptimizerView* view = nullptr;
};

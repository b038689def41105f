#include "models/modflow/tree/FlowBudgetSources.h"

#include <set>

#include "data/tools/items/CcfItems.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/tree/ZoneBudgetIds.h"
#include "plots/flow/FlowPlotSources.h"

namespace {

class GridFlowBudget : public EFlowPlotSources {
 public:
  bool HasFlowSolution() const override {
    return ge3DGrid().exists() && ge3DGrid().gridType == kCellCentred && mfGetCurrentCCFFunction();
  }
  void LoadCCFData() override {
    if (ECcfRecord* record = mfGetCurrentCCFFunction(); record && !record->IsRead()) record->Read();
  }
  int NumTimeSteps() const override { return record() ? record()->GetNumTimesteps() : 0; }
  double TimeStepTime(int step) const override { return record() ? record()->GetTime(step) : 0.0; }
  int CurrentTimeStep() const override { return record() ? record()->GetCurrentTimestep() : 0; }
  void SetCurrentTimeStep(int step) override {
    if (ECcfRecord* r = record()) r->SetCurrentTimestep(step);
  }
  std::string TermName(int term) const override { return mfGetCCFTermName(term); }
  std::vector<int> SelectedCells() const override {
    std::vector<int> ids;
    for (const gridcellrec* cell : seGetSelectedGridCells()) ids.push_back(int(cell->id));
    return ids;
  }
  // Positive flows go In, negative ones Out (kept negative).
  plBudgetTerms CellBudget(const std::vector<int>& cells, int step) const override {
    plBudgetTerms sum;
    for (int term = 0; term < PL_BUDGET_TERMS; ++term) {
      const std::vector<float> values = termValues(term, step);
      for (int id : cells) add(sum, term, valueAt(values, id), false);
    }
    return sum;
  }
  // Positive flows go In, the magnitudes of the others Out.
  plBudgetTerms ZoneBudget(int zone, int step) const override {
    plBudgetTerms sum;
    std::vector<int> zones;
    if (!mfGetZoneBudgetIds(zones)) return sum;
    for (int term = 0; term < PL_BUDGET_TERMS; ++term) {
      const std::vector<float> values = termValues(term, step);
      for (std::size_t i = 0; i < zones.size(); ++i)
        if (zones[i] == zone) add(sum, term, valueAt(values, int(i) + 1), true);
    }
    return sum;
  }
  std::vector<int> ZoneBudgetIds() const override {
    std::vector<int> zones;
    mfGetZoneBudgetIds(zones);
    const std::set<int> distinct(zones.begin(), zones.end());
    return {distinct.begin(), distinct.end()};
  }

 private:
  static ECcfRecord* record() { return mfGetCurrentCCFFunction(); }
  static std::vector<float> termValues(int term, int step) {
    const ECcfRecord* r = record();
    return r && r->HasTerm(term) ? r->GetTermValues(term, step) : std::vector<float>{};
  }
  static double valueAt(const std::vector<float>& values, int id) {
    return id >= 1 && std::size_t(id) <= values.size() ? values[std::size_t(id) - 1] : 0.0;
  }
  static void add(plBudgetTerms& sum, int term, double flow, bool outAsMagnitude) {
    if (flow > 0.0)
      sum.in[std::size_t(term)] += flow;
    else
      sum.out[std::size_t(term)] += outAsMagnitude ? -flow : flow;
  }
};

}  // namespace

void mfInstallFlowBudgetSources() { plSetFlowPlotSources(std::make_unique<GridFlowBudget>()); }

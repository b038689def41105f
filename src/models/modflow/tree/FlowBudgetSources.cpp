#include "models/modflow/tree/FlowBudgetSources.h"

#include <set>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "data/tools/items/CcfItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/GridSelections.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/tree/ZoneBudgetIds.h"
#include "plots/widget/PlotData.h"

namespace {

double valueAt(const std::vector<float>& values, int id) {
  return id >= 1 && std::size_t(id) <= values.size() ? values[std::size_t(id) - 1] : 0.0;
}

void add(plBudgetTerms& sum, int term, double flow, bool outAsMagnitude) {
  if (flow > 0.0)
    sum.in[std::size_t(term)] += flow;
  else
    sum.out[std::size_t(term)] += outAsMagnitude ? -flow : flow;
}

}  // namespace

bool EGridFlowBudget::HasFlowSolution() const {
  return ge3DGrid().exists() && ge3DGrid().gridType == kCellCentred && mfGetCurrentCCFFunction();
}

void EGridFlowBudget::LoadCCFData() {
  if (ECcfRecord* r = record(); r && !r->IsRead()) r->Read();
}

int EGridFlowBudget::NumTimeSteps() const { return record() ? record()->GetNumTimesteps() : 0; }

double EGridFlowBudget::TimeStepTime(int step) const { return record() ? record()->GetTime(step) : 0.0; }

int EGridFlowBudget::CurrentTimeStep() const { return record() ? record()->GetCurrentTimestep() : 0; }

void EGridFlowBudget::SetCurrentTimeStep(int step) {
  if (ECcfRecord* r = record()) r->SetCurrentTimestep(step);
}

std::string EGridFlowBudget::TermName(int term) const { return mfGetCCFTermName(term); }

std::vector<int> EGridFlowBudget::SelectedCells() const {
  std::vector<int> ids;
  for (const gridcellrec* cell : seGetSelectedGridCells()) ids.push_back(int(cell->id));
  return ids;
}

plBudgetTerms EGridFlowBudget::CellBudget(const std::vector<int>& cells, int step) const {
  plBudgetTerms sum;
  for (int term = 0; term < PL_BUDGET_TERMS; ++term) {
    const std::vector<float> values = termValues(term, step);
    for (int id : cells) add(sum, term, valueAt(values, id), false);
  }
  return sum;
}

plBudgetTerms EGridFlowBudget::ZoneBudget(int zone, int step) const {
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

std::vector<int> EGridFlowBudget::ZoneBudgetIds() const {
  std::vector<int> zones;
  mfGetZoneBudgetIds(zones);
  const std::set<int> distinct(zones.begin(), zones.end());
  return {distinct.begin(), distinct.end()};
}

std::string EGridFlowBudget::ParameterType(const std::string& name) const { return mfGetParamTypeOfName(name); }

std::string EGridFlowBudget::SolutionFile(const std::string& solution) const {
  const ETreeItem* root = ptGetModuleRoot(MK_GRID3D);
  const ETreeItemSolution* folder = root ? fnFindSolutionFolder(root, solution, SOLUTION_MODFLOW) : nullptr;
  const solutionrec* r = folder ? folder->GetSolution() : nullptr;
  return r ? r->filePath : std::string();
}

double EGridFlowBudget::SolutionReferenceTime() const {
  const functionrec* active = ge3DGrid().scalarData.GetActive(false);
  return active && fnIsModflowSolutionFunction(active) ? active->GetRefTime() : PLOT_NO_TIME;
}

ECcfRecord* EGridFlowBudget::record() { return mfGetCurrentCCFFunction(); }

std::vector<float> EGridFlowBudget::termValues(int term, int step) {
  const ECcfRecord* r = record();
  return r && r->HasTerm(term) ? r->GetTermValues(term, step) : std::vector<float>{};
}

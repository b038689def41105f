/*
 * Supplies a flow budget plot with its data from the grid, the cell selection and the current CCF
 * record. The record is looked up again on each call instead of being kept, so the answers follow
 * a change of the current one. Without a record the counts, times and sums are zero. Cell and zone
 * sums are gathered in arrays with one slot per budget term and then repacked for the plot.
 */
#include "models/modflow/tree/FlowBudgetSources.h"

#include <algorithm>
#include <array>
#include <map>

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

// Both arrays are indexed by CCF term, and the copy keeps that index, so slot n of the result is
// still the term TermName(n) names.
plBudgetTerms flowBudgetSourcesTerms(const std::array<double, CCF_TERM_COUNT>& in,
                                     const std::array<double, CCF_TERM_COUNT>& out) {
  plBudgetTerms sum;
  std::copy(in.begin(), in.end(), sum.in.begin());
  std::copy(out.begin(), out.end(), sum.out.begin());
  return sum;
}

}  // namespace

bool EGridFlowBudget::HasFlowSolution() const {
  // All three must hold: a grid, of the cell-centred type, and a current CCF record.
  return ge3DGrid().exists() && ge3DGrid().gridType == kCellCentred && mfGetCurrentCCFFunction();
}

void EGridFlowBudget::LoadCCFData() {
  // Reads a record once; later calls find it already read and return.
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
  // Cell ids count from 1, so they are not direct indices into per-cell arrays.
  for (const gridcellrec* cell : seGetSelectedGridCells()) ids.push_back(int(cell->id()));
  return ids;
}

plBudgetTerms EGridFlowBudget::CellBudget(const std::vector<int>&, int) const {
  // The budget dialog's sums, so that plot and dialog agree on a cell that both takes and gives.
  std::array<double, CCF_TERM_COUNT> in{}, out{};
  // The summing call requires a mask to fill; the plot has no use for it.
  unsigned mask = 0;
  if (const ECcfRecord* r = record()) r->mfSumSelectedCellsBudget(in, out, mask);
  return flowBudgetSourcesTerms(in, out);
}

plBudgetTerms EGridFlowBudget::ZoneBudget(int zone, int step) const {
  std::array<double, CCF_TERM_COUNT> in{}, out{};
  // The flows to and from other zones are required by the call too, but only the totals per term
  // go into the result.
  std::map<int, double> inflowFrom, outflowTo;
  unsigned mask = 0;
  if (const ECcfRecord* r = record()) r->mfSumZoneBudget(in, out, inflowFrom, outflowTo, mask, zone, step);
  return flowBudgetSourcesTerms(in, out);
}

std::vector<int> EGridFlowBudget::ZoneBudgetIds() const { return mfGetDistinctZoneBudgetIds(); }

std::string EGridFlowBudget::ParameterType(const std::string& name) const { return mfGetParamTypeOfName(name); }

std::string EGridFlowBudget::SolutionFile(const std::string& solution) const {
  const ETreeItem* root = ptGetModuleRoot(MK_GRID3D);
  // Each lookup may find nothing, and a miss at any stage falls through to the empty path at the
  // end.
  const ETreeItemSolution* folder = root ? fnFindSolutionFolder(root, solution, SOLUTION_MODFLOW) : nullptr;
  const solutionrec* r = folder ? folder->GetSolution() : nullptr;
  return r ? r->filePath : std::string();
}

double EGridFlowBudget::SolutionReferenceTime() const {
  const functionrec* active = ge3DGrid().scalarData.GetActive(false);
  // The time comes from the active scalar dataset, not from the CCF record. If that dataset is
  // absent or no MODFLOW solution, PLOT_NO_TIME says there is no reference time.
  return active && fnIsModflowSolutionFunction(active) ? active->GetRefTime() : PLOT_NO_TIME;
}

ECcfRecord* EGridFlowBudget::record() { return mfGetCurrentCCFFunction(); }

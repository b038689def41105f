/*
 * Maps dataset names to kinds and finds a solution's datasets by kind. The search starts from the
 * mesh's active dataset and looks among the datasets under its parent tree item, so which solution
 * is found depends on what is active. spGetSolutionDataset adds the check that the active dataset
 * belongs to a solution, and spUpdateTotalFlowRate builds on it.
 */
#include "models/seep2d/Seep2dSolutionKinds.h"

#include <vector>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetNode.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/seep2d/Seep2dSimulation.h"

int spSolutionKindOfName(const std::string& name) {
  static const struct {
    const char* name;
    int kind;
  } kNames[] = {{"total head", SEEP_KIND_TOTAL_HEAD}, {"pore pressure", SEEP_KIND_PORE_PRESSURE},
                {"pressure head", SEEP_KIND_PRESSURE_HEAD}, {"flowrate", SEEP_KIND_FLOWRATE},
                {"flowline", SEEP_KIND_FLOWLINE}, {"velocity", SEEP_KIND_VELOCITY}};
  for (const auto& entry : kNames)
    if (name == entry.name) return entry.kind;
  return SEEP_KIND_OTHER;
}

// Looser than spSolutionKindOfName: "flowrate 2" gives 2 here but 7 there.
int spSectionKindOfName(const std::string& name) {
  return name.find("flowrate") != std::string::npos ? SEEP_KIND_FLOWRATE : SEEP_KIND_FLOWLINE;
}

int solutionKind(const functionrec& dataset) { return dataset.dataCode; }

functionrec* spGetFlowLineDataset(int key) {
  meshrec& mesh = me2DMesh();
  if (mesh.nodes.numNodes == 0) return nullptr;
  const functionrec* active = mesh.nodes.scalarDataSets.GetActive(false);
  const EDataSetNode* node = active ? active->GetTreeItem() : nullptr;
  std::vector<functionrec*> datasets;
  fnGetSolutionFunctions(node ? node->GetParentItem() : nullptr, datasets);
  for (functionrec* dataset : datasets)
    if (solutionKind(*dataset) == key) return dataset;
  return nullptr;
}

functionrec* spGetSolutionDataset(int kind) {
  meshrec& mesh = me2DMesh();
  if (mesh.nodes.numNodes == 0 || mesh.nodes.scalarDataSets.count() == 0) return nullptr;
  const functionrec* active = mesh.nodes.scalarDataSets.GetActive(false);
  // Either sign is enough: the dataset counts as a solution function, or its solution model is
  // SEEP2D.
  if (!active || (!fnIsSolutionFunction(active) && fnGetSolutionModel(active) != SOLUTION_SEEP2D)) return nullptr;
  return spGetFlowLineDataset(kind);
}

void spUpdateTotalFlowRate() {
  double total = 0.0;
  if (functionrec* flowrate = spGetSolutionDataset(SEEP_KIND_FLOWRATE)) {
    std::vector<float> values;
    std::vector<unsigned char> active;
    if (flowrate->GetScalarValues(flowrate->GetCurrentTimestep(), values, active)) {
      // Activity flags count only where the step carries one per value.
      const bool flagged = active.size() == values.size();
      // Values 2, -1 and 3 with flags 1, 1 and 0 give 2; without flags they give 5.
      for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] > 0.0f && (!flagged || active[i])) total += values[i];
    }
  }
  // Written in every case, so the total of an earlier solution does not linger when no flowrate
  // dataset is found.
  spAnalysis().totalFlowRate = total;
}

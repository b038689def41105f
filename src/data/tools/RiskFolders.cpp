/*
 * Searches a folder's subtree for solution folders and scalar datasets and answers what a risk
 * analysis can use there. The listing functions supply model names, condition names, solutions and
 * datasets; obDatasetMatchesName later decides which dataset a chosen condition name applies to.
 * The link between the two is the spelling of model and result names, so a name changed in one
 * place must be changed in the other.
 */
#include "data/tools/RiskFolders.h"

#include <algorithm>
#include <set>

#include "data/DataSet.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"

namespace {

// Kind codes the solution readers give their datasets.
constexpr int kModflowHead = 8, kFemwaterConcentration = 15, kFemwaterHead = 17, kWashHead = 18;

// The solution folder a dataset node lies in, or null.
const ETreeItem* solutionOf(const ETreeItem* node) { return ptFindAncestorOfKind(node, TI_SOLUTION); }

// A null folder gives an empty list, so the public listing functions accept one.
std::vector<ETreeItem*> itemsBelow(const ETreeItem* folder, int kind) {
  std::vector<ETreeItem*> items;
  if (folder) ptFindItemsOfKind(folder, kind, items);
  return items;
}

// Empty for a folder without a solution record: it stands for no model's run.
std::string modelNameOf(const ETreeItem* solution) {
  const solutionrec* record = fnGetSolutionRecord(solution);
  return record ? fnGetModelName(record->modelType) : std::string();
}


// Pairs a dataset's kind code with a condition name it answers to; one code may appear with
// several names.
struct CodedName {
  int dataCode;
  const char* name;
};

bool matchesCode(const std::vector<CodedName>& rules, int dataCode, const std::string& name) {
  return std::any_of(rules.begin(), rules.end(),
                     [&](const CodedName& r) { return r.dataCode == dataCode && name == r.name; });
}

}  // namespace

// The pointers refer to static lists that last for the program, so callers do not own them. Null
// tells ptGetSolutionTypeNames to collect names from the datasets instead.
const std::vector<std::string>* ptFixedResultNames(const std::string& model) {
  static const std::vector<std::string> modflow = {"Head"};
  static const std::vector<std::string> femwater = {"Head", "Concentration"};
  static const std::vector<std::string> seep2d = {"Total Head", "Pressure Head", "Pore Pressure",
                                                  "Velocity Magnitude"};
  if (model == "MODFLOW") return &modflow;
  if (model == "FEMWATER") return &femwater;
  if (model == "SEEP2D") return &seep2d;
  return nullptr;
}

std::vector<std::string> ptGetSolutionModelNames(const ETreeItem* folder) {
  // The set both merges and sorts: two runs of one model and three loose datasets give that
  // model's name and "OTHER", once each.
  std::set<std::string> names;
  for (const ETreeItem* solution : itemsBelow(folder, TI_SOLUTION))
    if (std::string name = modelNameOf(solution); !name.empty()) names.insert(name);
  for (const ETreeItem* node : itemsBelow(folder, TI_FUNC))
    if (!solutionOf(node)) names.insert(RISK_OTHER_MODEL);
  return {names.begin(), names.end()};
}

void ptGetSolutionTypeNames(const ETreeItem* folder, const std::string& model, std::vector<std::string>& names,
                         std::vector<ETreeItem*>& solutions) {
  names.clear();
  solutions.clear();
  std::set<std::string> unique;
  const std::vector<std::string>* fixed = ptFixedResultNames(model);
  // Passing through the set changes the order: "FEMWATER" yields "Concentration" before "Head".
  // The fixed names are offered even when no solution of the model is found.
  if (fixed) unique.insert(fixed->begin(), fixed->end());
  for (ETreeItem* solution : itemsBelow(folder, TI_SOLUTION)) {
    // A folder without a solution record has an empty model name and so is passed over for any
    // named model.
    if (modelNameOf(solution) != model) continue;
    solutions.push_back(solution);
    if (fixed) continue;
    for (ETreeItemFunc* node : fnGetSolutionFunctions(solution))
      if (node->GetKind() == TI_FUNC && node->GetDataSet()) unique.insert(node->GetDataSet()->GetName());
  }
  names.assign(unique.begin(), unique.end());
}

void ptGetFolderDatasets(const ETreeItem* folder, std::vector<std::string>& names,
                         std::vector<functionrec*>& datasets) {
  // The name is offered even when no loose dataset is found, so callers must look at the datasets
  // to tell.
  names = {"data set"};
  datasets.clear();
  for (ETreeItem* item : itemsBelow(folder, TI_FUNC)) {
    const auto* node = dynamic_cast<const ETreeItemFunc*>(item);
    if (node && node->GetDataSet() && !solutionOf(node)) datasets.push_back(node->GetDataSet());
  }
}

void ptGetSolutionDatasetTypes(const ETreeItem* folder, const std::string& model, std::vector<std::string>& names,
                               std::vector<functionrec*>& datasets) {
  if (model == RISK_OTHER_MODEL) {
    ptGetFolderDatasets(folder, names, datasets);
    return;
  }
  std::vector<ETreeItem*> solutions;
  ptGetSolutionTypeNames(folder, model, names, solutions);
  datasets.clear();
  // No filter by name is applied: for a model with fixed names, datasets that none of those names
  // covers are listed too.
  for (const ETreeItem* solution : solutions)
    for (ETreeItemFunc* node : fnGetSolutionFunctions(solution))
      if (node->GetKind() == TI_FUNC && node->GetDataSet()) datasets.push_back(node->GetDataSet());
}

// Goes from the dataset to its tree node, up to the solution folder and on to its record, then
// applies the rule of the named model. The run's own model type must fit as well, so a dataset of
// another model's run is refused even if its name agrees.
bool obDatasetMatchesName(const std::string& conditionName, const std::string& model, const functionrec& dataset) {
  const auto* node = dynamic_cast<const ETreeItemFunc*>(dataset.GetTreeItem());
  const solutionrec* record = node ? fnGetSolutionRecord(solutionOf(node)) : nullptr;
  if (!record) return false;
  const int type = record->modelType;
  const int code = dataset.dataCode;
  const bool sameName = dataset.GetName() == conditionName;
  // The kind code alone decides here; the condition's name is not compared.
  if (model == "MODFLOW") return type == SOLUTION_MODFLOW && code == kModflowHead;
  // The transport models' results are species, known by name whichever of them made the run.
  if (model == "MT3DMS" || model == "RT3D" || model == "SEAM3D" || model == "ART3D")
    return (type == SOLUTION_MT3DMS || type == SOLUTION_RT3D || type == SOLUTION_SEAM3D || type == SOLUTION_ART3D) &&
           sameName;
  if (model == "UTCHEM") return type == SOLUTION_UTCHEM && sameName;
  if (model == "WASH123D") return type == SOLUTION_WASH123D && code == kWashHead;
  // The dataset's own name plays no part: its code is compared with the condition's name. Code 17
  // answers to "Head" and "Trans. Head", but not to "Concentration".
  if (model == "FEMWATER")
    return type == SOLUTION_FEMWATER &&
           matchesCode({{kFemwaterHead, "Head"}, {kFemwaterHead, "Trans. Head"},
                        {kFemwaterConcentration, "Concentration"}},
                       code, conditionName);
  // This model has no fixed names, so ptGetSolutionTypeNames offers the dataset names; a condition
  // applies only if its name is one of these six and the code agrees.
  if (model == "FACT")
    return type == SOLUTION_FACT && matchesCode({{23, "Total Head"}, {24, "Concentration"}, {25, "Velocity Magnitude"},
                                                 {26, "Water Saturation"}, {27, "Pressure Head"},
                                                 {28, "Immobile Concentration"}},
                                                code, conditionName);
  // The names must stay spelled as in ptFixedResultNames, which supplies the conditions for this
  // model.
  if (model == "SEEP2D")
    return type == SOLUTION_SEEP2D &&
           matchesCode({{3, "Total Head"}, {5, "Pressure Head"}, {4, "Pore Pressure"}, {6, "Velocity Magnitude"}},
                       code, conditionName);
  return false;
}

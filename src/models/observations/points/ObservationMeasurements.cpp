/*
 * Links the measurements of a coverage, each a kind plus a model name, to the solution datasets
 * that can supply them. The model name selects a geometry kind, which leads either to a dataset
 * list, for the dataset now active, or to an explorer root whose solution folders are searched.
 * One predicate decides whether a dataset fits a measurement, so the lookup by name, the active
 * measurement and the list of solutions agree. Attributes and tree are read again on each call.
 * The residual statistics at the end stand apart from this.
 */
#include "models/observations/points/ObservationMeasurements.h"

#include <cmath>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tools/RiskFolders.h"
#include "data/DataSetOwner.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"

namespace {

// The comparison is exact and case-sensitive, so a model name in another spelling falls through to
// the caller's "none" case.
bool isOneOf(const std::string& model, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (model == n) return true;
  return false;
}

bool isGridModel(const std::string& model) {
  return isOneOf(model, {"MODFLOW", "MT3DMS", "RT3D", "SEAM3D", "UTCHEM", "FACT", "ART3D"});
}
bool isTransportModel(const std::string& model) { return isOneOf(model, {"MT3DMS", "RT3D", "SEAM3D", "ART3D"}); }

// The geometry of the model as a module and dataset-owner kind (the two share their codes); 0: none.
int geometryKind(const std::string& model) {
  if (isGridModel(model)) return OBJECT_GRID3D;
  if (isOneOf(model, {"FEMWATER", "WASH123D"})) return OBJECT_MESH3D;
  if (model == "SEEP2D") return OBJECT_MESH2D;
  return 0;
}

// Accepts a null coverage, so callers need to test only the attribute set they get back.
const ECovAtts* attsOf(const coveragerec* coverage) { return coverage ? fcGetCoverageAtts(coverage) : nullptr; }

// The first dataset of the folder that matches; null when none does.
functionrec* firstMatchIn(const ETreeItem* folder, const std::string& kind, const std::string& model) {
  std::vector<functionrec*> datasets;
  fnGetSolutionFunctions(folder, datasets);
  for (functionrec* d : datasets)
    if (obIsMeasurementDataset(kind, model, d)) return d;
  return nullptr;
}

// Steps from the dataset to its tree item and up to the parent, so that its neighbours can be
// searched. The cast yields null for a missing item or one of another type, and so does the
// function.
const ETreeItem* folderOf(const functionrec* dataset) {
  const auto* node = dynamic_cast<const ETreeItem*>(dataset->GetTreeItem());
  return node ? ptGetParentItem(node) : nullptr;
}

}  // namespace

functionlisttype* obGetModelDataSetList(const std::string& model) {
  const int kind = geometryKind(model);
  EDataSetOwner* owner = kind ? fnGetDataSetOwner(kind) : nullptr;
  return owner ? &owner->GetScalarDataSetList() : nullptr;
}

ETreeItem* obGetModelModuleRoot(const std::string& model) {
  const int kind = geometryKind(model);
  return kind ? ptGetModuleRoot(kind) : nullptr;
}

void obGetMeasurementKinds(const ECovAtts* atts, const std::string& model, const std::string& currentKind,
                           std::vector<std::string>& kinds) {
  // Drops whatever the caller's vector held and leaves the none entry at index 0.
  kinds.assign(1, CONMOD_NONE);
  if (isOneOf(model, {"MT3DMS", "RT3D", "SEAM3D"})) {
    std::vector<std::string> species;
    if (atts) atts->GetSpeciesNames(species);
    // A null attribute set ends here as well, because the species list then stays empty.
    if (species.empty()) {
      kinds.clear();
      return;
    }
    kinds.insert(kinds.end(), species.begin(), species.end());
    bool listed = false;
    for (const std::string& s : species) listed = listed || s == currentKind;
    // With species A and B, a current kind C gives NONE, A, B, C, while a current kind B gives
    // NONE, A, B. A kind already in use thus stays in the list when the species change.
    if (!listed) kinds.push_back(currentKind);
  } else if (const std::vector<std::string>* names = ptFixedResultNames(model == "FACT" ? "FEMWATER" : model)) {
    // FACT measures what FEMWATER does.
    kinds.insert(kinds.end(), names->begin(), names->end());
  } else if (model == "ART3D") {
    kinds.push_back(currentKind);
  }
}

bool obIsMeasurementDataset(const std::string& kind, const std::string& model, const functionrec* dataset) {
  // A measurement's dataset is found by the rule the risk conditions use for their results. A
  // SEEP2D coverage observes "Head", which its solution holds as the total head.
  const bool seepHead = model == "SEEP2D" && kind == "Head";
  return dataset && obDatasetMatchesName(seepHead ? "Total Head" : kind, model, *dataset);
}

bool obIsMeasurementTransientAt(const coveragerec* coverage, int measurement) {
  const ECovAtts* atts = attsOf(coverage);
  bool transient = false;
  // The range test must precede the query, and the result needs both a successful query and the
  // flag it fills in.
  return atts && measurement >= 0 && measurement < atts->GetNumObservationTypes() &&
         atts->IsObsMeasureSeries(measurement, transient) && transient;
}

void obGetMeasurementNames(const coveragerec* coverage, std::vector<std::string>& names) {
  names.clear();
  const ECovAtts* atts = attsOf(coverage);
  // A coverage without attributes ends the loop at once. One entry is pushed per index even when
  // its name cannot be read, so a position in the list is also the measurement index.
  for (int i = 0; atts && i < atts->GetNumObservationTypes(); ++i) {
    std::string name;
    atts->GetObsMeasureName(i, name);
    names.push_back(name);
  }
}

bool obGetMeasurementNameAndModel(const coveragerec* coverage, int measurement, std::string& name,
                                  std::string& model) {
  name.clear(), model.clear();
  const ECovAtts* atts = attsOf(coverage);
  if (!atts || measurement < 0 || measurement >= atts->GetNumObservationTypes()) return false;
  // The model is read only after the name succeeded, so a false result can leave the name filled
  // and the model empty.
  return atts->GetObsMeasureName(measurement, name) && atts->GetObsMeasureModel(measurement, model);
}

functionrec* obFindSolutionDataset(const std::string& kind, const std::string& model, const std::string& solution) {
  ETreeItem* root = obGetModelModuleRoot(model);
  // With a root and a solution name only that folder counts, and the active dataset plays no part.
  // Without a root the name is ignored and the active dataset is tried.
  if (root && !solution.empty())
    return firstMatchIn(fnFindSolutionFolder(root, solution, fnGetModelCode(model)), kind, model);
  functionlisttype* list = obGetModelDataSetList(model);
  functionrec* active = list ? list->GetActive(true) : nullptr;
  // Only a solution dataset has a solution folder around it to search, so an active dataset of
  // another origin ends the lookup.
  if (!active || !fnIsSolutionFunction(active)) return nullptr;
  if (obIsMeasurementDataset(kind, model, active)) return active;
  return firstMatchIn(folderOf(active), kind, model);
}

int obGetActiveMeasurement(const coveragerec* coverage) {
  int index = -1;
  const ECovAtts* atts = attsOf(coverage);
  for (int i = 0; atts && i < atts->GetNumObservationTypes(); ++i) {
    std::string name, model;
    obGetMeasurementNameAndModel(coverage, i, name, model);
    const functionrec* found = obFindSolutionDataset(name, model, "");
    functionlisttype* list = obGetModelDataSetList(model);
    // The lookup may return a neighbour of the active dataset, so the result is compared with the
    // active one itself. A measurement that merely has its data in the same folder does not
    // qualify.
    if (found && list && list->GetActive(true) == found) index = i;
    if (!found && model == "MODAEM") index = i;
  }
  return index;
}

void obGetMeasurementSolutions(std::vector<std::string>& names, int& current, const coveragerec* coverage,
                               int measurement) {
  names.clear();
  current = -1;
  std::string kind, model;
  if (!obGetMeasurementNameAndModel(coverage, measurement, kind, model)) return;
  // MODAEM has no geometry kind and hence no module root, so its single fixed entry must be given
  // before the root test below, which would leave the list empty.
  if (model == "MODAEM") {
    names = {"MODAEM"};
    current = 0;
    return;
  }
  const ETreeItem* root = obGetModelModuleRoot(model);
  if (!root) return;
  const int code = fnGetModelCode(model);
  std::vector<ETreeItem*> folders;
  ptFindItemsOfKind(root, TI_SOLUTION, folders);
  for (const ETreeItem* folder : folders) {
    const solutionrec* record = fnGetSolutionRecord(folder);
    // Several models share a geometry kind and so a module root; the stored model code tells their
    // solution folders apart.
    if (!record || record->modelType != code) continue;
    std::vector<functionrec*> datasets;
    fnGetSolutionFunctions(folder, datasets);
    for (const functionrec* d : datasets) {
      const bool matches = obIsMeasurementDataset(kind, model, d);
      // A transport solution counts as current while any of its datasets is shown.
      if (isTransportModel(model) && d->IsActive()) current = names.empty() ? 0 : int(names.size()) - 1;
      if (!matches) continue;
      // A folder with two matching datasets enters its name twice, so the current index counts
      // entries and not folders.
      names.push_back(folder->GetName());
      if (d->IsActive()) current = int(names.size()) - 1;
    }
  }
}

// Magnitudes are summed so that opposite signs do not cancel: 3 and -4 give 7 / 2 = 3.5, where a
// plain mean would give -0.5.
double obMeanAbsolute(const std::vector<double>& residuals) {
  if (residuals.empty()) return 0.0;
  double sum = 0.0;
  for (double r : residuals) sum += std::fabs(r);
  return sum / double(residuals.size());
}

// Squaring gives large residuals more weight: 3 and -4 give sqrt(25 / 2), about 3.54. The test for
// an empty list avoids a division by zero.
double obRootMeanSquare(const std::vector<double>& residuals) {
  if (residuals.empty()) return 0.0;
  double sum = 0.0;
  for (double r : residuals) sum += r * r;
  return std::sqrt(sum / double(residuals.size()));
}

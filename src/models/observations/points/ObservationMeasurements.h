#pragma once
// The measurements of a coverage's observations and the solution datasets they are compared with. A
// measurement has a name (the dataset kind it observes) and a model; a model's solutions lie in
// solution folders under the module root of its geometry, and a dataset matches a measurement by its
// folder's model code and its kind code or name.
#include <string>
#include <vector>

class coveragerec;
class ECovAtts;
class ETreeItem;
class functionlisttype;
class functionrec;

// The dataset list of the model's geometry (3D grid, 3D mesh or 2D mesh); null for a model without
// one (MODAEM) or when the geometry does not exist.
functionlisttype* obGetModelDataSetList(const std::string& model);
// The explorer root of the model's geometry module; null as above.
ETreeItem* obGetModelModuleRoot(const std::string& model);
// The dataset kinds a measurement of the model may take, "NONE" first; transport models list the
// species (and the current kind when it is none of them), and an empty list when there are none.
void obGetMeasurementKinds(const ECovAtts* atts, const std::string& model, const std::string& currentKind,
                           std::vector<std::string>& kinds);
// Whether a solution dataset holds what a measurement of that kind and model observes.
bool obIsMeasurementDataset(const std::string& kind, const std::string& model, const functionrec* dataset);

// ---- measurements of a coverage (none without an attribute set)
bool obIsMeasurementTransientAt(const coveragerec* coverage, int measurement);
void obGetMeasurementNames(const coveragerec* coverage, std::vector<std::string>& names);
// Both emptied first; false without an attribute set or such a measurement.
bool obGetMeasurementNameAndModel(const coveragerec* coverage, int measurement, std::string& name,
                                  std::string& model);

// ---- solution datasets
// In the named solution folder of the model; with no name, the model's active dataset when it is a
// matching solution dataset, else the first match beside it in its folder. Null when none.
functionrec* obFindSolutionDataset(const std::string& kind, const std::string& model, const std::string& solution);
// The measurement the active solution shows (the last that qualifies; a MODAEM measurement qualifies
// when no dataset is found for it); -1 when none.
int obGetActiveMeasurement(const coveragerec* coverage);
// The solutions able to supply the measurement, one name per matching dataset in tree order, and the
// index of the current one (-1 when none is).
void obGetMeasurementSolutions(std::vector<std::string>& names, int& current, const coveragerec* coverage,
                               int measurement);

// ---- statistics of residuals; 0 for none
double obMeanAbsolute(const std::vector<double>& residuals);
double obRootMeanSquare(const std::vector<double>& residuals);

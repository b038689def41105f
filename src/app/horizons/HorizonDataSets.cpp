/*
 * Stores one array of point values as a scalar dataset with a single time step on a scatter set.
 * The dataset is created in the set's scalar list, sized and made active before its values are
 * written through an elevation file. A null result stands for a failure in creating the dataset,
 * opening the file or writing the step.
 */
#include "app/horizons/HorizonDataSets.h"

#include <algorithm>

#include "data/BinaryDatasetWriter.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetOwner.h"
#include "data/tools/ElevationDataSetFile.h"
#include "data/tree/TreeKinds.h"
#include "geom/scatter/ScatterSet.h"

functionrec* bhiAddHorizonDataSet(scatterrec& set, const std::string& name, const std::vector<float>& values,
                                  const std::vector<unsigned char>& active) {
  functionrec* dataset = fnNewFunction(set.points.scalars, nullptr, nullptr);
  if (!dataset) return nullptr;
  const int n = static_cast<int>(values.size());
  dataset->SetName(name);
  dataset->valueKind = VALUE_KIND_SCALAR;
  dataset->SetNumValues(n);
  dataset->SetNumActive(n);
  set.points.scalars.SetActive(dataset);
  // A set without points has nothing to write: its dataset keeps one empty step.
  if (values.empty()) return fnAddTimestep(dataset) ? dataset : nullptr;
  FilePtr file = fnOpenElevationFile(*dataset, fnGetBinaryObjectType(MK_SCAT2D), "bhiAddHorizonDataSet");
  if (!file) return nullptr;
  double minimum = 0.0, maximum = 0.0;
  if (!values.empty()) {
    // The range covers all values, including those of points flagged inactive.
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    minimum = *low, maximum = *high;
  }
  if (!fnWriteElevationStep(*dataset, file.get(), values, active, minimum, maximum, set.guid)) return nullptr;
  return dataset;
}

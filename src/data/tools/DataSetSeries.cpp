/*
 * Builds one row of values per requested item, reading each time step once and picking the items
 * from it, so position j in a row belongs to times[j].
 */
#include "data/tools/DataSetSeries.h"

#include <string>

#include "data/DataSet.h"
#include "plots/widget/PlotData.h"

plItemSeries fnItemSeries(functionrec& dataset, const std::vector<int>& ids, const char* labelPrefix) {
  plItemSeries series;
  const int steps = dataset.GetNumTimesteps();
  for (int j = 0; j < steps; ++j) series.times.push_back(dataset.GetTime(j));
  for (int id : ids) series.labels.push_back(labelPrefix + std::to_string(id));
  series.values.assign(ids.size(), {});
  std::vector<float> values;
  std::vector<unsigned char> active;
  for (int j = 0; j < steps; ++j) {
    dataset.GetScalarValues(j, values, active);
    for (std::size_t k = 0; k < ids.size(); ++k) {
      // Id 1 is index 0; an id of 0 wraps to a huge index and, like one past the end, gives
      // PLOT_MISSING_VALUE.
      const std::size_t at = std::size_t(ids[k] - 1);
      series.values[k].push_back(at < values.size() ? values[at] : PLOT_MISSING_VALUE);
    }
  }
  return series;
}

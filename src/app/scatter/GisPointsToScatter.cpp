#include "app/scatter/GisPointsToScatter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/DataSet.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/scatter/ScatterConversions.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr double kNoValue = -999.0;

bool readsAsNumber(const std::string& text, double& value) {
  return !text.empty() && std::sscanf(text.c_str(), "%lf", &value) == 1;
}

const std::string& fieldText(const GisPointFeature& feature, std::size_t field) {
  static const std::string empty;
  return field < feature.values.size() ? feature.values[field] : empty;
}

}  // namespace

int scLabelField(const std::vector<std::string>& fields) {
  for (std::size_t f = 0; f < fields.size(); ++f) {
    std::string name = fields[f];
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.find("name") != std::string::npos || name.find("label") != std::string::npos) return static_cast<int>(f);
  }
  return -1;
}

double scGisFieldValue(const std::string& text) {
  double value = 0.0;
  return readsAsNumber(text, value) ? value : kNoValue;
}

bool scConvertPointLayerToScatter(const GisPointLayer& layer) {
  EProgress progress;
  progress.Begin("Converting GIS points to scatter points...", 0.01);
  if (layer.features.empty()) {
    utMessage(MSG_WARNING, "Shapefile has no records");
    return false;
  }
  const int labelField = scLabelField(layer.fields);
  std::vector<std::size_t> numeric;
  double ignored = 0.0;
  for (std::size_t f = 0; f < layer.fields.size(); ++f)
    if (readsAsNumber(fieldText(layer.features.front(), f), ignored)) numeric.push_back(f);

  scatterrec* set = scStartConvertedSet(SCATTER_KIND_2D, layer.name);
  if (!set) return false;
  std::vector<const GisPointFeature*> placed;
  for (const GisPointFeature& feature : layer.features) {
    if (!feature.hasPoint) continue;
    if (!scPushConvertedPoint(*set, feature.x, feature.y, feature.z, static_cast<int>(placed.size()) + 1)) {
      utOutOfMemory("scConvertPointLayerToScatter");
      return false;
    }
    set->points.head->scalarValue = 0.0f;
    if (labelField >= 0) set->points.head->name = fieldText(feature, static_cast<std::size_t>(labelField));
    placed.push_back(&feature);
  }
  vrReverseVertexList(set->points);
  progress.Update(0.2);

  for (std::size_t f : numeric) {
    EDataSetList::ScalarSteps steps;
    steps.name = layer.fields[f];
    steps.refTime = 0.0;
    steps.times = {0.0};
    std::vector<float> values;
    for (const GisPointFeature* feature : placed) values.push_back(static_cast<float>(scGisFieldValue(fieldText(*feature, f))));
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    steps.minima = {values.empty() ? 0.0f : *low};
    steps.maxima = {values.empty() ? 0.0f : *high};
    steps.values = {std::move(values)};
    EDataSetNodePool pool;
    fnNewFunctionToScalarList(&set->points.scalars, set->kind, steps, set->treeItem,
                              set->treeItem ? pool.Make(false) : nullptr, nullptr);
  }
  progress.Update(0.8);
  scApplyActiveDataSets(SCATTER_KIND_2D);
  scComputeScatterSetCenter(set);
  scAddDataSet(set->points.scalars.GetActive(true), set);
  set->rebuildLists = SCATTER_REBUILD_ALL;
  drRequestRedraw(0);
  progress.Update(1.0);
  return true;
}

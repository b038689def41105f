/*
 * Converts a GIS point layer in several passes over its features. The first pass places the points
 * and labels; then each numeric field gets a search of its own, whose values become one data set.
 * Passes are matched by feature position, so the builder is also told of features without a point,
 * and every search has to deliver the features in the same order. A failed read ends the
 * conversion.
 */
#include "app/scatter/GisLayerPointsToScatter.h"

#include <memory>
#include <utility>

#include "app/scatter/GisPointsToScatter.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "gis/sources/GisMapLayer.h"

namespace {

constexpr const char* kFeaturesUnreadable = "The features of the GIS layer could not be read.";

std::string fieldText(const GisMapFeature& feature, int field) {
  // A field that cannot be read as text counts as empty and does not stop the conversion.
  std::string text;
  return feature.GetFieldText(field, text) ? text : std::string();
}

// False, after the report, when the cursor fails.
bool nextFeature(GisFeatureCursor& cursor, std::unique_ptr<GisMapFeature>& feature) {
  // True covers the end of the layer too: the cursor then leaves feature null, and callers must
  // test for that.
  if (cursor.NextFeature(feature)) return true;
  utMessage(MSG_WARNING, kFeaturesUnreadable);
  return false;
}

// The points of every feature from the first; false, after the report, when a read fails.
bool addPoints(GisScatterSetBuilder& builder, GisFeatureCursor& cursor, std::unique_ptr<GisMapFeature> feature,
               int labelField) {
  // The first feature comes in already fetched, so the loop handles it before asking the cursor
  // for the next.
  while (feature) {
    double x = 0.0, y = 0.0;
    if (!feature->GetPoint(x, y)) {
      // A feature without a point still takes up a position. If features 0 and 2 have points and 1
      // has none, the value of feature 2 is later put under index 2, not 1.
      builder.SkipFeature();
    } else {
      bool zAware = false;
      double z = 0.0;
      if (!feature->GetPointZ(zAware, z)) {
        utMessage(MSG_WARNING, "The z value of a GIS point could not be read.");
        return false;
      }
      const std::string label = labelField >= 0 ? fieldText(*feature, labelField) : std::string();
      // The z is used only when the geometry says that it carries one; otherwise the point lies at
      // 0.
      if (!builder.AddPoint(x, y, zAware ? z : 0.0, label)) return false;
    }
    if (!nextFeature(cursor, feature)) return false;
  }
  return true;
}

// The field's value of every feature of a new search, on the feature's own point; false, after the
// report, when the search or a read fails.
bool readFieldValues(GisMapLayer& layer, const GisScatterSetBuilder& builder, int field, std::vector<float>& values) {
  std::unique_ptr<GisFeatureCursor> cursor = layer.Search();
  if (!cursor) {
    utMessage(MSG_WARNING, "The features of the GIS layer could not be searched.");
    return false;
  }
  // Starts from the builder's no-value entries, so a feature whose field cannot be read as a
  // number keeps its entry.
  values = builder.NoValues();
  std::unique_ptr<GisMapFeature> feature;
  // k counts every feature read, with or without a point or value, in line with the positions of
  // the first pass.
  for (std::size_t k = 0;; ++k) {
    if (!nextFeature(*cursor, feature)) return false;
    if (!feature) return true;
    double value = 0.0;
    if (feature->GetFieldDouble(field, value)) builder.PutValue(values, k, value);
  }
}

}  // namespace

bool scConvertGisLayerPointsToScatter(GisMapLayer& layer) {
  if (!layer.HasFeatures()) return false;
  std::vector<std::string> fields;
  if (!layer.GetFieldNames(fields)) {
    utMessage(MSG_WARNING, "The table of the GIS layer could not be read.");
    return false;
  }
  std::unique_ptr<GisFeatureCursor> cursor = layer.Search();
  if (!cursor) return false;
  std::unique_ptr<GisMapFeature> first;
  // Fetched ahead of the rest so that an empty layer is reported before a scatter set is started.
  if (!nextFeature(*cursor, first)) return false;
  if (!first) {
    utMessage(MSG_WARNING, "Shapefile has no records");
    return false;
  }

  EProgress progress;
  progress.Begin("Converting GIS points to scatter points...", 0.01);
  std::vector<std::string> firstTexts;
  // The texts of the first record alone decide which fields are numeric. They must be read now,
  // because first is moved into addPoints below.
  for (int f = 0; f < static_cast<int>(fields.size()); ++f) firstTexts.push_back(fieldText(*first, f));
  const std::vector<int> numeric = scNumericGisFields(firstTexts);
  const int labelField = scLabelField(fields);

  GisScatterSetBuilder builder("scConvertGisLayerPointsToScatter");
  if (!builder.Start(layer.GetLayerName())) return false;
  const bool placed = addPoints(builder, *cursor, std::move(first), labelField);
  // Called even if placing the points failed, so that the point stage is closed before returning.
  builder.EndPoints();
  if (!placed) return false;
  progress.Update(0.4);

  for (std::size_t done = 0; done < numeric.size(); ++done) {
    const int field = numeric[done];
    std::vector<float> values;
    if (!readFieldValues(layer, builder, field, values)) return false;
    builder.AddDataSet(fields[static_cast<std::size_t>(field)], std::move(values));
    // The points took the first 0.4 and the fields share the rest: with three of them the bar goes
    // to 0.6, 0.8 and 1.0. The divisor is not zero, as the loop body runs only when there are
    // fields.
    progress.Update(0.4 + 0.6 * static_cast<double>(done + 1) / static_cast<double>(numeric.size()));
  }
  builder.Finish();
  progress.Update(1.0);
  return true;
}

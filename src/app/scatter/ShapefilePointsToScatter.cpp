/*
 * Turns a point shapefile into a 2D scatter set in two passes. The first walks the shapes and
 * gives the builder one point or one skip for each; the second reads the attribute table and adds
 * a dataset for each numeric field. The passes meet through the row number, so the builder has to
 * hear of each shape in file order.
 */
#include "app/scatter/ShapefilePointsToScatter.h"

#include <utility>

#include "app/scatter/GisPointsToScatter.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "gis/sources/GisShapefile.h"

namespace {

// A row may be shorter than the table; the missing texts are empty.
const std::string& textAt(const std::vector<std::string>& row, int field) {
  // Static because the function returns a reference, which must stay valid after the call.
  static const std::string empty;
  return field >= 0 && static_cast<std::size_t>(field) < row.size() ? row[static_cast<std::size_t>(field)] : empty;
}

}  // namespace

bool scConvertShapefilePointsToScatter(const GisShapefile& shapefile) {
  const std::vector<std::string> fields = shapefile.GetFieldNames();
  EProgress progress;
  progress.Begin("Converting GIS points to scatter points...", 0.01);
  const int labelField = scLabelField(fields);
  const GisShape* first = shapefile.GetFirstShape();
  if (!first) {
    utMessage(MSG_WARNING, "Shapefile has no records");
    return false;
  }
  std::vector<std::string> firstTexts = first->GetShapeAttributes();
  // Padded or cut to the number of fields, so the indices found in it also fit the field names.
  // The first record alone decides which fields are numeric.
  firstTexts.resize(fields.size());
  const std::vector<int> numeric = scNumericGisFields(firstTexts);

  GisScatterSetBuilder builder("scConvertShapefilePointsToScatter");
  if (!builder.Start(shapefile.GetFileName())) return false;
  for (const GisShape* shape = first; shape; shape = shape->GetNextShape()) {
    // A null shape has no point to place; its row is passed over with it.
    const std::vector<Point2d> points = shape->GetShapePoints();
    if (points.empty()) {
      // Keeps table rows and points in step: if the second of three shapes is empty, row 2 still
      // belongs to the second point made.
      builder.SkipFeature();
      continue;
    }
    // textAt returns a reference into the row, so the text is copied in the same statement, while
    // a temporary row still exists.
    const std::string label = labelField >= 0 ? textAt(shape->GetShapeAttributes(), labelField) : std::string();
    if (!builder.AddPoint(points.front().x, points.front().y, 0.0, label)) {
      builder.EndPoints();
      return false;
    }
  }
  builder.EndPoints();
  progress.Update(0.2);

  const std::vector<std::vector<std::string>> rows = shapefile.GetAllShapeAttributes();
  progress.Update(0.8);
  for (int field : numeric) {
    std::vector<float> values = builder.NoValues();
    for (std::size_t row = 0; row < rows.size(); ++row)
      builder.PutValue(values, row, scGisFieldValue(textAt(rows[row], field)));
    builder.AddDataSet(fields[static_cast<std::size_t>(field)], std::move(values));
  }
  builder.Finish();
  progress.Update(1.0);
  return true;
}

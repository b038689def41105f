/*
 * Exports a 2D scatter set as a point shapefile with its attribute table. The shapefile headers
 * are written first, from extents computed over all points, then the table's fields are defined
 * and looked up, and last one shape and one table record are written per point. Both loops follow
 * the vertex list, so shape and record numbers agree.
 */
#include "geom/scatter/ScatterShapefile.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "data/DataSet.h"
#include "geom/scatter/ScatterSet.h"
#include "gis/arc/DbaseWriter.h"
#include "gis/export/ShapefileWriter.h"

namespace {

constexpr const char* kLabelField = "Label";

// One exported dataset: its column in the table and its values in vertex order. The column pointer
// comes from the table and is used only while the table is open.
struct exporteddataset {
  dbasefieldrec* field = nullptr;
  std::vector<float> values;
};

bool anyLabel(const scatterrec& set) {
  for (const vertexrec* v = set.points.head; v; v = v->next)
    if (!v->name.empty()) return true;
  return false;
}

// Data sets of one time step, in list order.
std::vector<functionrec*> steadyDataSets(const scatterrec& set) {
  // The single time step is what lets the export read step 0 and still cover the whole dataset.
  std::vector<functionrec*> sets;
  for (functionrec* f = set.points.scalars.head(); f; f = f->next.get())
    if (f->GetNumTimesteps() == 1) sets.push_back(f);
  return sets;
}

}  // namespace

bool giiWriteScatterPointRecord(shapefilepair& files, const vertexrec* vertex) {
  return giiWritePointShape(files, vertex->x, vertex->y);
}

bool giExportScatterPointsToGIS(const std::string& path, const scatterrec* set) {
  if (!set) {
    utMessage(MSG_WARNING, "There are no 2d scatter points to export!");
    return false;
  }
  std::string base = path;
  ioRemoveExtension(base);
  shapefilepair shapes;
  if (!giiOpenShapefilePair(base, shapes)) return false;
  std::vector<Point3d> points;
  for (const vertexrec* v = set->points.head; v; v = v->next) points.push_back({v->x, v->y, v->z});
  if (!giiWriteShapefileHeaders(SHAPE_POINT, giiComputePointExtents(points), shapes)) return false;
  std::unique_ptr<dbaserec> table;
  if (!giInitDBaseFile(base + ".dbf", table)) return false;

  // Closes the shapefile and drops the table before removing the files, since Windows refuses to
  // delete a file that is still open. A null message shows nothing here.
  const auto fail = [&](const char* message) {
    if (message) utMessage(MSG_ERROR, message);
    giiCloseShapefile(shapes);
    table.reset();
    for (const char* extension : {".shp", ".shx", ".dbf"}) std::remove((base + extension).c_str());
    return false;
  };
  const bool labels = anyLabel(*set);
  if (labels && !giAddField(*table, kLabelField, 'C', 20, 0)) return fail("Error adding Label field.");
  const std::vector<functionrec*> dataSets = steadyDataSets(*set);
  for (functionrec* f : dataSets)
    if (!giAddField(*table, f->GetName(), 'N', 16, 3)) return fail("Error adding one of the function fields.");

  // Stays null when no point has a label, and the record loop then skips the column.
  dbasefieldrec* label = nullptr;
  if (labels && !(label = giFindDBaseField(*table, kLabelField))) return fail("Error getting Label field definition.");
  std::vector<exporteddataset> exported;
  for (functionrec* f : dataSets) {
    exporteddataset e;
    std::vector<unsigned char> active;
    e.field = giFindDBaseField(*table, f->GetName());
    if (!e.field) return fail("Error getting fld_val field definition.");
    f->GetScalarValues(0, e.values, active);
    exported.push_back(std::move(e));
  }

  int record = 0;
  // Blanked before the first record and again after each write, so no text or number carries over
  // from the point before.
  giiBlankDBaseRecord(*table);
  for (const vertexrec* v = set->points.head; v; v = v->next, ++record) {
    if (!giiWriteScatterPointRecord(shapes, v)) return fail(nullptr);
    if (label) giSetDBaseFieldValue(*table, *label, v->name, 0.0);
    // A dataset with fewer values than the set has points gives 0 for the rest: with 3 values and
    // 5 points, records 3 and 4 get 0.
    for (const exporteddataset& e : exported)
      giSetDBaseFieldValue(*table, *e.field, "",
                           record < static_cast<int>(e.values.size()) ? static_cast<double>(e.values[record]) : 0.0);
    if (!giWriteDBaseRecord(*table, record)) return fail(nullptr);
    giiBlankDBaseRecord(*table);
  }
  if (!giiFinishShapefile(shapes)) return fail(nullptr);
  // The shapes are already finished here, so fail, which closes them, is no longer used.
  if (!giWriteDBaseHeader(*table) || !giCloseDBaseFile(table)) {
    table.reset();
    std::remove((base + ".dbf").c_str());
    return false;
  }
  utMessage(MSG_INFO, "Shapefile exported.");
  return true;
}

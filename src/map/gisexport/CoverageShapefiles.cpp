/*
 * Turns one kind of a coverage's features into an open shapefile trio and then into its records.
 * giOpenShapefileTrio comes first: it writes the shape headers, derives a dBase field from each
 * attribute column and leaves three parallel lists in the trio. The giiWrite...Record functions
 * then send geometry to the shape pair, while giWriteFeatureAttributes fills the table's current
 * record through those lists. The projection text goes to a file of its own and needs no open
 * trio.
 */
#include "map/gisexport/CoverageShapefiles.h"

#include <algorithm>
#include <fstream>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "gis/coords/CoordState.h"
#include "gis/export/GisExportSettings.h"
#include "gis/map/SpatialReference.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"

namespace {

// Indexed by feature kind: 0 points, 2 arcs, 3 polygons. The 0 at index 1 only holds the place, so
// that the kind can serve as the index directly.
constexpr int kShapeTypeOfKind[] = {SHAPE_POINT, 0, SHAPE_POLYLINE, SHAPE_POLYGON};

struct fielddefinition {
  char type;
  int width;
  int decimals;
};

constexpr int kTextFieldWidth = 8;
constexpr int kLongestTextField = 254;
constexpr int kIntegerFieldWidth = 4;

// A text or integer column's field is as wide as its longest value (at least the usual 8 or 4
// characters), so no value is cut or turned into a rounded exponent; dBase holds at most 254.
int fieldWidthOf(const EAttTable* table, const std::string& column, int valueType, int width) {
  // Without a table or such a column there is nothing to measure, so the starting width stands.
  const int index = table ? table->GetColumnIndex(column) : -1;
  if (index < 0) return width;
  std::string text;
  int whole = 0;
  // Every row is measured, and the minus sign counts: -12345 needs 6 characters, so the integer
  // field grows from 4 to 6. A row whose value cannot be read leaves the width alone.
  for (int row = 0; row < table->GetNumRows(); ++row) {
    if (valueType == ATT_INT && table->GetIntValue(row, index, whole))
      width = std::max(width, static_cast<int>(std::to_string(whole).size()));
    else if (valueType == ATT_STRING && table->GetStringValue(row, index, text))
      width = std::max(width, static_cast<int>(text.size()));
  }
  return std::min(width, kLongestTextField);
}

// Only integer and text widths follow the data. Real columns take the width and decimals of the
// export settings, so those must be set before the trio is opened. Any type other than integer or
// real becomes a text field.
fielddefinition fieldOfColumn(const EAttTable* table, const std::string& column, int valueType) {
  if (valueType == ATT_INT) return {'N', fieldWidthOf(table, column, ATT_INT, kIntegerFieldWidth), 0};
  if (valueType == ATT_DOUBLE) return {'N', giExportSettings().numberWidth, giExportSettings().numberDecimals};
  return {'C', fieldWidthOf(table, column, ATT_STRING, kTextFieldWidth), 0};
}

void addPoints(const fpointlist& list, std::vector<Point3d>& points) {
  for (const fpointrec* p = list.head; p; p = p->next) points.push_back({p->x, p->y, p->z});
}

// Returns false so that a failing step can close both parts of the trio and leave in one
// statement. An empty message shows nothing here.
bool fail(shapefiletrio& trio, const std::string& message) {
  if (!message.empty()) utMessage(MSG_ERROR, message);
  giiCloseShapefile(trio.shapes);
  giCloseDBaseFile(trio.table);
  return false;
}

}  // namespace

shapeextents giiComputeShapefileExtents(const coveragerec* coverage, int kind) {
  std::vector<Point3d> points;
  // Free points count only for the point file; the node list is added for every kind.
  if (kind == FK_POINT) addPoints(coverage->points, points);
  addPoints(coverage->nodes, points);
  return giiComputePointExtents(points);
}

bool giOpenShapefileTrio(const coveragerec* coverage, const std::string& folder, const std::string& fileName,
                         int kind, shapefiletrio& trio) {
  std::string base = folder + fileName;
  ioRemoveExtension(base);
  // The lists are emptied first so that a trio used before does not keep columns or field pointers
  // of its former table.
  trio.columns.clear();
  trio.fieldNames.clear();
  trio.fields.clear();
  if (!giiOpenShapefilePair(base, trio.shapes)) return false;
  if (!giiWriteShapefileHeaders(kShapeTypeOfKind[kind], giiComputeShapefileExtents(coverage, kind), trio.shapes))
    return fail(trio, "");
  if (!giInitDBaseFile(base + ".dbf", trio.table)) return fail(trio, "");

  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (atts) atts->GetColumnNames(kind, trio.columns);
  std::vector<std::string> used;
  // Without attributes the column list is empty, so the loop body never reaches a null atts.
  for (const std::string& column : trio.columns) {
    // Text is the type that stands if the lookup leaves valueType unset.
    int valueType = ATT_STRING;
    atts->GetColumnValueType(kind, column, valueType);
    const fielddefinition field = fieldOfColumn(atts->GetTable(kind), column, valueType);
    trio.fieldNames.push_back(giiShapefileFieldName(column, used));
    if (!giAddField(*trio.table, trio.fieldNames.back(), field.type, field.width, field.decimals))
      return fail(trio, "Error adding " + column + " field.");
  }
  // Field pointers are looked up only after the last field is added, so none is taken while the
  // table is still growing. The order matches trio.columns, which lets index i address a column
  // and its field together.
  for (const std::string& name : trio.fieldNames) {
    dbasefieldrec* field = giFindDBaseField(*trio.table, name);
    if (!field) return fail(trio, "Error getting Type field definition.");
    trio.fields.push_back(field);
  }
  return true;
}

bool giWriteShapefileProjection(const std::string& folder, const std::string& fileName) {
  const std::string text = aoProjectionFileText(csGetProjectCoordSys());
  if (text.empty()) return true;
  std::string path = folder + fileName;
  ioRemoveExtension(path);
  path += ".prj";
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  // Closing flushes the buffered text, so the test that follows also catches an error that shows
  // up only then, such as a full disk.
  file.close();
  if (file) return true;
  utMessage(MSG_ERROR, "Could not write to file.  Check permissions or disk space.");
  return false;
}

bool giiWritePointRecord(shapefilepair& files, const fpointrec* point) {
  return giiWritePointShape(files, point->x, point->y);
}

bool giiWriteArcRecord(shapefilepair& files, const farcrec* arc) {
  return giiWritePolylineShape(files, feGetArcMpoints(arc));
}

bool giiWritePolygonRecord(shapefilepair& files, const fpolyrec* polygon) {
  std::unique_ptr<fpolyloopsrec> loops = feGetPolygonMpointArrays(polygon);
  if (!loops) return false;
  // The outer loop goes in first and the holes follow. The point arrays are moved out of loops
  // rather than copied, so loops must not be read for points afterwards.
  std::vector<std::vector<Point3d>> rings;
  rings.push_back(std::move(loops->outside));
  for (std::vector<Point3d>& hole : loops->inside) rings.push_back(std::move(hole));
  feFreePolygonMpointArrays(loops);
  return giiWritePolygonShape(files, rings);
}

void giWriteFeatureAttributes(const coveragerec* coverage, shapefiletrio& trio, int kind, int featureId) {
  // Blanking comes before the early returns, so a feature with no table or no row does not inherit
  // the values of the record before it.
  giiBlankDBaseRecord(*trio.table);
  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  const EAttTable* table = atts ? atts->GetTable(kind) : nullptr;
  if (!table) return;
  const int row = table->FindRowById(featureId);
  if (row < 0) return;
  // Column i is written to field i. Numbers travel in the last argument with an empty text, and
  // text travels with 0.0. When a value cannot be read, no branch sets the field and it stays
  // blank.
  for (std::size_t i = 0; i < trio.columns.size(); ++i) {
    const int column = table->GetColumnIndex(trio.columns[i]);
    const int valueType = table->GetColumnValueType(column);
    int whole = 0;
    double real = 0.0;
    std::string text;
    if (valueType == ATT_INT && table->GetIntValue(row, column, whole))
      giSetDBaseFieldValue(*trio.table, *trio.fields[i], "", whole);
    else if (valueType == ATT_DOUBLE && table->GetDoubleValue(row, column, real))
      giSetDBaseFieldValue(*trio.table, *trio.fields[i], "", real);
    else if (valueType == ATT_STRING && table->GetStringValue(row, column, text))
      giSetDBaseFieldValue(*trio.table, *trio.fields[i], text, 0.0);
  }
}

#pragma once
// The shapefile trio (.shp, .shx, .dbf) of one feature kind of a coverage: opened with one dBase
// field per attribute column of the kind, shape records written from the feature records, and one
// feature's attribute values put into the table's current record.
#include <memory>
#include <string>
#include <vector>

#include "gis/arc/DbaseWriter.h"
#include "gis/export/ShapefileWriter.h"

class coveragerec;
struct farcrec;
struct fpointrec;
struct fpolyrec;

struct shapefiletrio {
  shapefilepair shapes;
  std::unique_ptr<dbaserec> table;
  std::vector<std::string> columns;     // the kind's attribute columns, in order
  std::vector<std::string> fieldNames;  // the dBase field name of each column
  std::vector<dbasefieldrec*> fields;   // the field of each column, owned by the table
};

// Opens folder + file name (extension replaced) as the trio of the kind (0 points, 2 arcs,
// 3 polygons) with the headers written and every field made: integer columns N 4.0, real columns N
// with the "GIS" width and decimals, text columns C as wide as their longest value (8 to 254). False after the message of the step that
// failed; what was opened is closed, files made stay on disk.
bool giOpenShapefileTrio(const coveragerec* coverage, const std::string& folder, const std::string& fileName,
                         int kind, shapefiletrio& trio);
// Writes folder + file name (extension replaced by ".prj") with the project coordinate system's spatial
// reference, so a GIS places the shapes; nothing when the system has none. False after the write-error message.
bool giWriteShapefileProjection(const std::string& folder, const std::string& fileName);
// The header box of a kind's file: free points, nodes and vertices for points; nodes and vertices
// for arcs and polygons; zeros when there is none.
shapeextents giiComputeShapefileExtents(const coveragerec* coverage, int kind);
bool giiWritePointRecord(shapefilepair& files, const fpointrec* point);
bool giiWriteArcRecord(shapefilepair& files, const farcrec* arc);
bool giiWritePolygonRecord(shapefilepair& files, const fpolyrec* polygon);
// Clears the table's current record and puts the feature's values into it, each column read by its
// type; a feature without a row keeps a blank record.
void giWriteFeatureAttributes(const coveragerec* coverage, shapefiletrio& trio, int kind, int featureId);

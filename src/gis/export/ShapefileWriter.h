#pragma once
// The main file (.shp) and index (.shx) of a shapefile being written: both headers, one record per
// shape with its index entry, and the file lengths patched in at the end. Callers give plain
// coordinates; the objects they come from are their business. Big-endian and little-endian fields
// are laid down byte by byte, so the files are the same on any machine. Every failed write beeps
// and reports "Could not write to file.  Check permissions or disk space." once per call.
#include <cstdio>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

// The two open files; closed by giiCloseShapefile or the destructor.
struct shapefilepair {
  shapefilepair() = default;
  shapefilepair(const shapefilepair&) = delete;
  shapefilepair& operator=(const shapefilepair&) = delete;
  ~shapefilepair();
  std::FILE* shp = nullptr;
  std::FILE* shx = nullptr;
  long lengthPosition = 24;  // of the file-length field in both headers
  int records = 0;           // written so far; record numbers start at 1
};

struct shapeextents {
  double xmin = 0.0, ymin = 0.0, xmax = 0.0, ymax = 0.0;
};

enum ShapeType { SHAPE_POINT = 1, SHAPE_POLYLINE = 3, SHAPE_POLYGON = 5 };

// Opens base + ".shp" and base + ".shx" for writing. False, with both closed, when either cannot be
// opened: "Cannot open file <name>, check permissions" (".shx": with a period), name without folder.
bool giiOpenShapefilePair(const std::string& base, shapefilepair& files);
// The plan box of the points; all zero for none.
shapeextents giiComputePointExtents(const std::vector<Point3d>& points);
// The 100-byte header of both files, the file length left 0 until giiFinishShapefile.
bool giiWriteShapefileHeaders(int shapeType, const shapeextents& extents, shapefilepair& files);
// One record each; the number is files.records + 1. The z of the points is not written.
bool giiWritePointShape(shapefilepair& files, double x, double y);
bool giiWritePolylineShape(shapefilepair& files, const std::vector<Point3d>& points);
// Rings: the outer loop first, then the holes, each open (the writer closes it with its first point);
// a ring of no points is left out.
bool giiWritePolygonShape(shapefilepair& files, const std::vector<std::vector<Point3d>>& rings);
// Writes both file lengths (warns when the index length is not 50 + 4 per record) and closes both.
bool giiFinishShapefile(shapefilepair& files);
// Closes whatever is open; nothing is written.
void giiCloseShapefile(shapefilepair& files);

// The dBase field name of an attribute column: '.' and blanks dropped; a name above 10 characters
// is cut to 10 and its trailing white space dropped, and while it clashes (any case) with a name in
// used it ends in a counter that replaces as many characters as it has digits. The name is added to
// used.
std::string giiShapefileFieldName(const std::string& column, std::vector<std::string>& used);

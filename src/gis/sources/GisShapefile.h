#pragma once
// A shapefile as the program's own shapefile classes hand it to the code that reads its shapes: the
// attribute table's field names, the shapes in file order with their points, and their attribute
// values as texts. The GIS module implements it; the object belongs to the GIS node that holds it.
#include <functional>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

class GisShape {
 public:
  virtual ~GisShape() = default;
  // The shape after this one in the file; null after the last.
  virtual const GisShape* GetNextShape() const = 0;
  // The shape's points; empty for a null shape.
  virtual std::vector<Point2d> GetShapePoints() const = 0;
  // The shape's attribute values as texts, in field order.
  virtual std::vector<std::string> GetShapeAttributes() const = 0;
};

class GisShapefile {
 public:
  virtual ~GisShapefile() = default;
  // The name the shapefile object carries.
  virtual std::string GetFileName() const = 0;
  // The names of the attribute table's fields, in table order.
  virtual std::vector<std::string> GetFieldNames() const = 0;
  // The first shape of the file; null when the file has none.
  virtual const GisShape* GetFirstShape() const = 0;
  // The attribute values of every shape as texts: one row per shape, in shape order.
  virtual std::vector<std::vector<std::string>> GetAllShapeAttributes() const = 0;
  // The write-back of a coordinate conversion: every shape's points, with their z, handed in file
  // order to the visitor, which changes them in place; then the layer's box.
  virtual void EditShapePoints(const std::function<void(std::vector<Point3d>& points)>& visit) = 0;
  virtual void SetExtents(const Point3d& min, const Point3d& max) = 0;
};

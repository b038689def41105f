#pragma once
// The shapes of a shapefile layer: one per record that carries geometry. Points and multipoints are
// ArcPoint, polylines ArcLine, polygons with any number of rings ArcPolygon. Each draws itself with
// the GIS shape display settings, answers the select tool's hit tests and keeps a selected flag and
// the row of a joined table that matches it. The shapes of one file are a singly linked list.
#include <cstdint>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "gis/sources/GisShapefile.h"

class EShapefile;
class coveragerec;
struct fpointrec;

class ArcShape : public GisShape {
 public:
  ArcShape() = default;
  ArcShape(const ArcShape&) = delete;
  ArcShape& operator=(const ArcShape&) = delete;
  ~ArcShape() override = default;

  virtual void Draw() const = 0;
  virtual void DrawSelected() const = 0;
  // Empties the points, takes the record number (1-based) and the first point.
  virtual void Begin(const Point3d& point, int recordNumber);
  virtual void AddPoint(const Point3d& point) { m_points.push_back(point); }
  virtual void SetParts(std::vector<std::int32_t> parts) { m_parts = std::move(parts); }
  // False, nothing written, without points.
  virtual bool GetBounds(Point3d& min, Point3d& max) const;
  // A non-additive click first drops the selection; a hit then flips it.
  virtual void ToggleSelectionAt(double x, double y, double z, double tolX, double tolY, double tolZ, bool additive);
  // Plan view; z is ignored.
  virtual bool HitTest(double x, double y, double z, double tolX, double tolY, double tolZ) const = 0;
  virtual int GetShapeType() const = 0;

  std::vector<Point3d> GetPoints() const { return m_points; }
  void SetPoints(std::vector<Point3d> points) { m_points = std::move(points); }
  std::vector<std::int32_t> GetParts() const { return m_parts; }
  const std::vector<Point3d>& Points() const { return m_points; }
  bool IsSelected() const { return m_selected; }
  void Select() { m_selected = true; }
  void Deselect() { m_selected = false; }
  int GetRecordIndex() const { return m_recordIndex; }
  void SetJoinRow(int row) { m_joinRow = row; }
  int GetJoinRow() const { return m_joinRow; }
  // A hit (a point inside, or a segment crossing an edge, parts joined) flips the selection once.
  void SelectInRectangle(const Point3d& min, const Point3d& max, bool additive);
  // The polygon test of ArcPolygon::HitTest on x and y.
  bool ContainsPoint(double x, double y) const;
  // A free feature point of the coverage at point i (the first by default), made by the map; null
  // when the shape has no point i or there is no coverage.
  fpointrec* ToFeaturePoint(coveragerec* coverage, std::size_t i = 0) const;

  ArcShape* next = nullptr;
  // The shapefile whose list holds the shape, so that its table is found without a search of every
  // layer's list; null for a shape of no file.
  const EShapefile* owner = nullptr;

  // GisShape: the list order, the plan points, the record's texts.
  const GisShape* GetNextShape() const override { return next; }
  std::vector<Point2d> GetShapePoints() const override;
  std::vector<std::string> GetShapeAttributes() const override;

 protected:
  // The range [begin, end) of part i in the points, held inside the points whatever the parts say.
  void PartRange(std::size_t i, std::size_t& begin, std::size_t& end) const;
  std::size_t PartCount() const { return m_parts.empty() ? 1 : m_parts.size(); }
  // Draws every part as a polyline.
  void DrawParts() const;

  std::int32_t m_recordIndex = 0;
  std::vector<Point3d> m_points;
  std::vector<std::int32_t> m_parts;
  bool m_selected = false;
  std::int32_t m_joinRow = -1;
};

class ArcPoint : public ArcShape {
 public:
  void Draw() const override;
  void DrawSelected() const override;
  void SetParts(std::vector<std::int32_t>) override {}
  bool GetBounds(Point3d& min, Point3d& max) const override;
  bool HitTest(double x, double y, double z, double tolX, double tolY, double tolZ) const override;
  int GetShapeType() const override { return m_points.size() > 1 ? 8 : 1; }
};

class ArcLine : public ArcShape {
 public:
  void Draw() const override;
  void DrawSelected() const override;
  bool HitTest(double x, double y, double z, double tolX, double tolY, double tolZ) const override;
  int GetShapeType() const override { return 3; }
};

class ArcPolygon : public ArcShape {
 public:
  void Draw() const override;
  void DrawSelected() const override;
  bool HitTest(double x, double y, double z, double tolX, double tolY, double tolZ) const override;
  int GetShapeType() const override { return 5; }
};

#pragma once
// GIS geometry turned into feature objects of a coverage: points, arcs whose ends and vertices merge
// with what the coverage holds, and polygons with holes built from ring edges. One algorithm serves
// the shapefile shapes and the GIS map's features; the sources differ only in how their points are
// read (EGenericGISConversion, EArcGISConversion).
//
// Every coordinate goes through one point-merge table sized once for the coverage's nodes and
// vertices and all input points, so a location is found by a hash probe and never by a scan of the
// coverage; edge and arc searches walk only the arc list of one node. Each conversion records, in
// input order, which object it made for which source, for the attribute mapping that follows.
#include <cstdint>
#include <limits>
#include <vector>

#include "base/geom/Point3d.h"
#include "gis/mapping/PartChaining.h"

class coveragerec;
struct fpointrec;
struct farcrec;
struct fpolyrec;

// One ring of a polygon source: an outer ring has its own id (1 or more) and parent -1; a hole has
// own id -1 and its outer ring's id as parent.
struct giRingRecord {
  giPointList points;
  int ownId = -1;
  int parentId = -1;
};

// The box of the existing and the new geometry; it starts empty.
struct giGeometryBox {
  Point3d min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
              std::numeric_limits<double>::max()};
  Point3d max{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
              -std::numeric_limits<double>::max()};
  void Add(const Point3d& p);
  void Add(const giGeometryBox& other);
  // Per axis; an extent that is zero (|e| <= |e| x 1e-6, or none at all) counts as 1.
  Point3d Extents() const;
};

class EGISFeatureConversion {
 public:
  explicit EGISFeatureConversion(coveragerec* coverage) : m_coverage(coverage) {}
  virtual ~EGISFeatureConversion() = default;

  // Each returns false, changing nothing, when there is nothing of its kind, and after an
  // out-of-memory report (the objects made so far stay in the coverage).
  bool CreateFeaturePoints();
  bool CreateFeatureArcs();
  bool CreateFeaturePolygons();

  // The highest ids of the coverage: free points and nodes together, arcs, polygons; 0 for none.
  void GetMaxFeatureIds(int& maxPointId, int& maxArcId, int& maxPolygonId) const;

  coveragerec* GetCoverage() const { return m_coverage; }

  // One per point source, in source order.
  std::vector<fpointrec*> createdPoints;
  // Shapefile multipoints: one per point of each, the first included, in shape and point order.
  std::vector<fpointrec*> extraMultipointPoints;
  // One per arc source: the arc, or null for a source of fewer than two points.
  std::vector<farcrec*> createdArcs;
  // One per outer ring; null once its polygon no longer belongs to the coverage.
  std::vector<fpolyrec*> createdPolygons;
  // The polygon source of each outer ring.
  std::vector<int> outerRingSource;

 protected:
  virtual std::size_t PointSourceCount() const = 0;
  // The feature point's location, and for a multipoint every point of it (else nothing); false for a
  // source without a point, which gives a null entry.
  virtual bool GetPointSource(std::size_t i, Point3d& location, std::vector<Point3d>& multipoint) const = 0;
  virtual std::size_t ArcSourceCount() const = 0;
  // True when the point lists are read before the merge table exists (their count sizes it); false
  // when the sources give their box and point count first and the lists afterwards, chained with
  // the table's tolerance.
  virtual bool ReadsArcListsFirst() const = 0;
  virtual void AddArcSourceBounds(giGeometryBox& box) const = 0;
  virtual std::size_t CountArcSourcePoints() const = 0;
  virtual std::vector<giPointList> GetArcPointLists(double tolerance, giGeometryBox& box) const = 0;
  virtual std::size_t PolygonSourceCount() const = 0;
  // The rings of every source with their ids (see giRingRecord), the box widened, and the source of
  // each outer ring appended to outerRingSource.
  virtual std::vector<giRingRecord> GetPolygonRings(int maxPolygonId, giGeometryBox& box,
                                                    std::vector<int>& ringSources) const = 0;
  virtual const char* ArcProgressText() const = 0;
  // The class name under which out-of-memory failures are reported.
  virtual const char* ReportName() const = 0;

 private:
  coveragerec* m_coverage;
};

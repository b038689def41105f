#pragma once
// The conversion of features of the GIS map's layers: every coordinate projected into the map's
// spatial reference, z taken only from z-aware geometry (points without it take the coverage's
// default elevation, lines and rings 0), a polyline's parts run through as one list, and polygons
// given as each outer ring followed by its holes, one id per outer ring.
#include <string>
#include <vector>

#include "map/gismapping/FeatureConversion.h"

struct aoFeatureShape;

// One feature of a map layer taken for the conversion: its layer index, its id, its geometry and
// what the layer says of that geometry.
struct giArcGISSource {
  int layer = -1;
  long long feature = -1;
  const aoFeatureShape* shape = nullptr;
  std::string spatialReference;
  bool zAware = false;
  int geometryType = 0;
};

class EArcGISConversion : public EGISFeatureConversion {
 public:
  using EGISFeatureConversion::EGISFeatureConversion;

  std::vector<giArcGISSource> pointSources;
  std::vector<giArcGISSource> arcSources;
  std::vector<giArcGISSource> polygonSources;

 protected:
  std::size_t PointSourceCount() const override { return pointSources.size(); }
  bool GetPointSource(std::size_t i, Point3d& location, std::vector<Point3d>& multipoint) const override;
  std::size_t ArcSourceCount() const override { return arcSources.size(); }
  bool ReadsArcListsFirst() const override { return true; }
  void AddArcSourceBounds(giGeometryBox&) const override {}
  std::size_t CountArcSourcePoints() const override { return 0; }
  std::vector<giPointList> GetArcPointLists(double tolerance, giGeometryBox& box) const override;
  std::size_t PolygonSourceCount() const override { return polygonSources.size(); }
  std::vector<giRingRecord> GetPolygonRings(int maxPolygonId, giGeometryBox& box,
                                            std::vector<int>& ringSources) const override;
  const char* ArcProgressText() const override { return "Converting to feature arcs."; }
  const char* ReportName() const override { return "CDialogArcGISMapping"; }
};

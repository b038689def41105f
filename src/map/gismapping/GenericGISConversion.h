#pragma once
// The conversion of shapefile shapes loaded by the program itself: points as stored (a multipoint's
// every point also becomes a point of its own), multi-part polylines chained into one arc, polygon
// parts told into outer rings and holes by the sign of their area, one polygon id per shape.
#include <vector>

#include "map/gismapping/FeatureConversion.h"

class ArcShape;

class EGenericGISConversion : public EGISFeatureConversion {
 public:
  using EGISFeatureConversion::EGISFeatureConversion;

  std::vector<const ArcShape*> pointSources;
  std::vector<const ArcShape*> arcSources;
  std::vector<const ArcShape*> polygonSources;

  // The box of every arc shape.
  void GetArcShapeBounds(giGeometryBox& box) const;

 protected:
  std::size_t PointSourceCount() const override { return pointSources.size(); }
  bool GetPointSource(std::size_t i, Point3d& location, std::vector<Point3d>& multipoint) const override;
  std::size_t ArcSourceCount() const override { return arcSources.size(); }
  bool ReadsArcListsFirst() const override { return false; }
  void AddArcSourceBounds(giGeometryBox& box) const override { GetArcShapeBounds(box); }
  std::size_t CountArcSourcePoints() const override;
  std::vector<giPointList> GetArcPointLists(double tolerance, giGeometryBox& box) const override;
  std::size_t PolygonSourceCount() const override { return polygonSources.size(); }
  std::vector<giRingRecord> GetPolygonRings(int maxPolygonId, giGeometryBox& box,
                                            std::vector<int>& ringSources) const override;
  const char* ArcProgressText() const override { return "Converting to feature arcs"; }
  const char* ReportName() const override { return "CDlgGenericGISMapping"; }
};

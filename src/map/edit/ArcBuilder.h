#pragma once
// Drawing a new feature arc with the mouse: the rubber-band polyline keeps a world twin of each
// clicked point, snaps clicks to existing points, to the first point and onto arcs, and at the end
// turns the polyline into an arc joined to what it snapped to.
#include <vector>

#include "base/geom/Point3d.h"
#include "wingui/draw/PolyLineXor2D.h"

class coveragerec;
struct fpointrec;
struct farcrec;

class EArcBuilder : public EPolyLineXor2D {
 public:
  // The first point is placed (and snapped) at the mouse point at once.
  EArcBuilder(const IntPoint2d& mouse, coveragerec* coverage);

  void AddPoint() override;
  // The view zooms or pans as it would without the drawing; the placed points keep their world place.
  void OnMouseWheel(const drTrackInput& message) override;
  void OnMButtonDown(const drTrackInput& message) override;
  // The first point cannot be taken back.
  void RemoveLastPoint() override;
  // Runs the interaction; the new arc, or null when cancelled or refused.
  farcrec* CreateArc();
  void SetSnapTolerance(int pixels) { snapTolerance = pixels; }
  bool CheckEnds(coveragerec* coverage, int count, const fpointrec* start, const fpointrec* end);

  const std::vector<Point3d>& points() const { return worldPoints; }

 private:
  // The window changes the view; the cursor and every placed point are mapped anew and drawn again.
  void followView(const drTrackInput& message);

  std::vector<Point3d> worldPoints;
  fpointrec* startFeature = nullptr;
  fpointrec* endFeature = nullptr;
  coveragerec* coverage = nullptr;
  int snapTolerance = 5;
};

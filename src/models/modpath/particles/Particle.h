#pragma once
// One particle: a starting location (cell-local fractions for MODFLOW particles, world coordinates
// otherwise) and an optional pathline of points (x, y, z, tracking time).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

struct mpPathPoint {
  double x = 0.0, y = 0.0, z = 0.0, t = 0.0;
};

// Particle flags.
enum : unsigned char {
  kParticleSelected = 1,
  kParticleModflow = 2,   // x, y, z are fractions of the starting cell
  kParticleAtNode = 4,    // starts at the mesh node `node`
  kParticleNearNode = 8,  // near, but not on, its node
};

// Points a tracked path holds at most.
inline constexpr int kTrackedPathPoints = 10000;
// Points a path grows to on its first point when nothing was reserved.
inline constexpr int kParticlePathReserve = 500;

class EParticle {
 public:
  // A new id; location 0, 0, 0; no cell, face, node or end cell; no path; no flags.
  EParticle();
  // A new id; the end cell is the start cell; flag 4 is added when a node is given.
  EParticle(double x, double y, double z, int cell, int face, int node, unsigned char flags);
  // Copies keep the id; the path gets an array of the source's capacity.
  EParticle(const EParticle& other);
  EParticle& operator=(const EParticle& other);
  EParticle(EParticle&&) noexcept = default;
  EParticle& operator=(EParticle&&) noexcept = default;
  virtual ~EParticle() = default;

  // Compares the scalar fields and the path's size and capacity, not its points.
  bool operator==(const EParticle& other) const;
  bool operator!=(const EParticle& other) const { return !(*this == other); }

  // With end and a path, its last point; else the start (MODFLOW particles in world coordinates).
  Point3d GetLocation(bool end) const;
  Point3d GetStoredLocation() const { return {x, y, z}; }
  double GetPathLength() const;
  // Time of the last path point less the first; 0 without points.
  double GetTrackingTime() const;
  // Room for at least n points; the points held are kept.
  void ReservePath(int n);
  // A full array doubles first; an array never reserved grows to kParticlePathReserve points.
  void AddPathPoint(double px, double py, double pz, double t);
  void ShrinkPath();
  void ClearPath();
  bool IsSelected() const { return (flags & kParticleSelected) != 0; }
  // Tracks the particle through the 3D mesh with the tracker (its callbacks set, its run started) for
  // the duration (0 for no limit), forward (direction 0) or backward (1); the path becomes the points
  // returned, at most kTrackedPathPoints, the earlier path let go. On failure the error text takes
  // the tracker's text and the result is false; the points returned are kept.
  bool BuildPath(double duration, int direction, std::string& errorText);
  const mpPathPoint* Path() const { return path.get(); }

  // Drawing (in the current list or window). The pathline up to the display time, coloured by the
  // IBOUND zone (by cell id - 1) of its start or end cell as the display options say; 2 for fewer
  // than two points (nothing drawn), else 0.
  int DrawPath(const std::vector<int32_t>* zones, double displayTime) const;
  // An arrow every `interval` of tracking time; a backward set (direction 1) points them back.
  void DrawArrows(int direction, double interval, int length, double displayTime) const;
  // Exclusive draws in exclusive-or with the highlight colour, so a second call takes it off;
  // direction is that of the active set of the particle's container, for the arrows.
  void DrawHighlight(bool exclusive, int direction) const;

  int id = 0;
  double x = 0.0, y = 0.0, z = 0.0;
  int cell = -1, face = -1, node = -1, endCell = -1;
  std::unique_ptr<mpPathPoint[]> path;
  int numPoints = 0;
  int capacity = 0;
  unsigned char flags = 0;

 private:
  void resize(int n);
};

/*
 * Keeps a particle's start and its growable pathline, an owned array of which the first numPoints
 * entries of capacity are in use. Copies duplicate that array, and the path methods go through
 * resize to change its size, so pointer, count and capacity stay in step.
 */
#include "models/modpath/particles/Particle.h"

#include <algorithm>
#include <cmath>

#include "models/modpath/particles/CellLocalCoordinates.h"

namespace {

// Ids are serial numbers over the whole run; copies keep theirs.
int nextId = 1;

}  // namespace

EParticle::EParticle() : id(nextId++) {}

EParticle::EParticle(double px, double py, double pz, int startCell, int startFace, int startNode,
                     unsigned char startFlags)
    : id(nextId++), x(px), y(py), z(pz), cell(startCell), face(startFace), node(startNode), endCell(startCell),
      flags(static_cast<unsigned char>(startNode != -1 ? startFlags | kParticleAtNode : startFlags)) {}

// The member defaults are set first, then assignment fills them; no new serial number is drawn.
EParticle::EParticle(const EParticle& other) { *this = other; }

EParticle& EParticle::operator=(const EParticle& other) {
  // Without this test, a self-assignment would free the very points it is about to copy.
  if (this == &other) return *this;
  id = other.id;
  x = other.x, y = other.y, z = other.z;
  cell = other.cell, face = other.face, node = other.node, endCell = other.endCell;
  flags = other.flags;
  path.reset();
  // Room that was reserved but not yet filled is copied as capacity; only the points in use are
  // copied over.
  if (other.capacity > 0) {
    path = std::make_unique<mpPathPoint[]>(static_cast<size_t>(other.capacity));
    std::copy_n(other.path.get(), other.numPoints, path.get());
  }
  numPoints = other.numPoints;
  capacity = other.capacity;
  return *this;
}

bool EParticle::operator==(const EParticle& o) const {
  return id == o.id && x == o.x && y == o.y && z == o.z && cell == o.cell && face == o.face && node == o.node &&
         endCell == o.endCell && flags == o.flags && numPoints == o.numPoints && capacity == o.capacity;
}

Point3d EParticle::GetLocation(bool end) const {
  // Path points are returned as stored, while a MODFLOW start must first be turned from fractions
  // into world coordinates.
  if (end && numPoints > 0) {
    const mpPathPoint& p = path[static_cast<size_t>(numPoints - 1)];
    return {p.x, p.y, p.z};
  }
  if (flags & kParticleModflow) return mpCellLocalToWorld(cell, x, y, z);
  return {x, y, z};
}

double EParticle::GetPathLength() const {
  double length = 0.0;
  // Starting at the second point makes a path of none or one 0 long.
  for (int i = 1; i < numPoints; ++i) {
    const mpPathPoint& a = path[static_cast<size_t>(i - 1)];
    const mpPathPoint& b = path[static_cast<size_t>(i)];
    length += std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
  }
  return length;
}

double EParticle::GetTrackingTime() const {
  if (numPoints == 0) return 0.0;
  return path[static_cast<size_t>(numPoints - 1)].t - path[0].t;
}

// An n below the point count cuts the path's tail. The points are copied before the old array is
// let go.
void EParticle::resize(int n) {
  auto grown = std::make_unique<mpPathPoint[]>(static_cast<size_t>(n));
  std::copy_n(path.get(), std::min(numPoints, n), grown.get());
  path = std::move(grown);
  numPoints = std::min(numPoints, n);
  capacity = n;
}

// Taking the larger number keeps points from being lost, yet unused room can shrink: 3 points in
// an array of 500 with n = 10 end in an array of 10.
void EParticle::ReservePath(int n) { resize(std::max(n, numPoints)); }

void EParticle::AddPathPoint(double px, double py, double pz, double t) {
  // Unreserved paths grow 500, 1000, 2000 and so on, so adding many points seldom copies the
  // array.
  if (numPoints == capacity) resize(capacity > 0 ? capacity * 2 : kParticlePathReserve);
  path[static_cast<size_t>(numPoints++)] = {px, py, pz, t};
}

void EParticle::ShrinkPath() {
  // An empty path frees its array outright instead of keeping one of zero length.
  if (numPoints == 0) {
    ClearPath();
    return;
  }
  resize(numPoints);
}

void EParticle::ClearPath() {
  path.reset();
  numPoints = 0;
  capacity = 0;
}

// Moving one trail position through the flow over the triangles of a list.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/geom/Barycentric.h"
#include "base/geom/Vectors.h"
#include "core/geometry/TriList.h"
#include "plots/animation/FlowTraceSteps.h"

namespace {

// One step of a weight byte: a corner weight this small counts as lying on the edge opposite that
// corner.
constexpr double kMinWeight = 1.0 / 255.0;
// Serves as the smallest distance, the smallest time left and the smallest inside weight alike.
constexpr double kTiny = 1e-6;
// Bounds the recursion of fliAdvectParticle; beyond it the position is saved and fliStepParticle
// restarts from there.
constexpr int kMaxDepth = 150;
// A particle caught on an edge can restart without covering time; it stops there after this many.
constexpr int kMaxRestarts = 1000;

const trianglerec& triangleAt(const trilistrec& list, int index) {
  return list.triangles[static_cast<std::size_t>(index)];
}

const Point3d& cornerPoint(const trilistrec& list, int index, int corner) {
  return list.points[static_cast<std::size_t>(triangleAt(list, index).corner[corner])];
}

Point3d add(const Point3d& a, const Point3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point3d cross(const Point3d& a, const Point3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Point3d scale(const Point3d& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double length(const Point3d& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
double distance(const Point3d& a, const Point3d& b) { return length(add(a, scale(b, -1.0))); }

// The triangle's flat normal; built from its corners when the list keeps no normals.
Point3d faceNormal(const trilistrec& list, int index) {
  const trianglerec& t = triangleAt(list, index);
  if (t.faceNormal >= 0 && static_cast<std::size_t>(t.faceNormal) < list.normals.size())
    return list.normals[static_cast<std::size_t>(t.faceNormal)];
  const Point3d& p0 = cornerPoint(list, index, 0);
  const Point3d a = add(cornerPoint(list, index, 1), scale(p0, -1.0)), b = add(cornerPoint(list, index, 2), scale(p0, -1.0));
  Point3d n = cross(a, b);
  gmNormalizeVector(n, n);
  return n;
}

// The weights of corners 0, 1 and 2 in x, y and z; a negative one puts p beyond the edge opposite
// that corner.
Point3d barycentric(const trilistrec& list, int index, const Point3d& p) {
  Point3d origin, out;
  double coef[6];
  int axis = 0;
  gmBarycentricSetup(cornerPoint(list, index, 0), cornerPoint(list, index, 1), cornerPoint(list, index, 2),
                     faceNormal(list, index), origin, coef, axis, true);
  gmBarycentricWeights(p, origin, coef, axis, out);
  return out;
}

// A rounding of 0.5 gives the nearest byte, 0.0 cuts off: weight 0.5 becomes 128 or 127. Weights
// outside 0 to 1 are clamped.
unsigned char toByte(double weight, double rounding) {
  return static_cast<unsigned char>(std::clamp(std::trunc(weight * 255.0 + rounding), 0.0, 255.0));
}

// Which of the neighbour's links points back to the triangle left: 1, 2, else 0.
int backLink(const trilistrec& list, int neighbor, int left) {
  const trianglerec& n = triangleAt(list, neighbor);
  // Neighbour links count triangles from 1, hence the + 1.
  if (n.neighbor[1] == left + 1) return 1;
  if (n.neighbor[2] == left + 1) return 2;
  return 0;
}

// The weights of a position on the shared edge, seen from the neighbour entered.
void remapWeights(int code, double w[3]) {
  // The code is ten times the link left through plus the link entered by. Code 12 leaves opposite
  // corner 0 and enters opposite corner 1: weights 0, 0.3, 0.7 become 0.3, 0, 0.7.
  const double w0 = w[0], w1 = w[1], w2 = w[2];
  double r[3];
  switch (code) {
    case 0: r[0] = w1, r[1] = w0, r[2] = 0; break;
    case 1: r[0] = 0, r[1] = 1 - w0, r[2] = 1 - w1; break;
    case 2: r[0] = 1 - w1, r[1] = 0, r[2] = 1 - w0; break;
    case 10: r[0] = 1 - w1, r[1] = 1 - w2, r[2] = 0; break;
    case 11: r[0] = 0, r[1] = 1 - w1, r[2] = 1 - w2; break;
    case 12: r[0] = 1 - w2, r[1] = 0, r[2] = 1 - w1; break;
    case 20: r[0] = 1 - w2, r[1] = 1 - w0, r[2] = 0; break;
    case 21: r[0] = 0, r[1] = 1 - w2, r[2] = 1 - w0; break;
    default: r[0] = 1 - w0, r[1] = 0, r[2] = 1 - w2; break;  // 22
  }
  std::copy(r, r + 3, w);
}

// The same for weight bytes (corner 2 implied).
void remapBytes(int code, unsigned char& b0, unsigned char& b1) {
  // Code 10 with bytes 0 and 100: corner 2 implies 155, which moves to corner 0, so the result is
  // 155 and 100.
  const int a = b0, b = b1;
  int r0 = a, r1 = b;
  switch (code) {
    case 0: r0 = b, r1 = a; break;
    case 1: r0 = 0, r1 = b; break;
    case 2: r0 = a, r1 = 0; break;
    case 10: r0 = 255 - b, r1 = b; break;
    case 11: r0 = a, r1 = 255 - b; break;
    case 12: r0 = b, r1 = 0; break;
    case 20: r0 = a, r1 = 255 - a; break;
    case 21: r0 = 0, r1 = a; break;
    default: r0 = 255 - a, r1 = b; break;  // 22
  }
  b0 = static_cast<unsigned char>(r0);
  b1 = static_cast<unsigned char>(r1);
}

}  // namespace

Point3d fliGetParticleVelocity(const trilistrec& list, const flowparticlerec& particle) {
  if (particle.triangle == 0 || list.pointVectors.empty()) return {};
  // The triangle number counts from 1 and its sign is ignored; 0 means no triangle and was
  // answered with a zero vector above.
  const int index = std::abs(particle.triangle) - 1;
  const trianglerec& t = triangleAt(list, index);
  const double w0 = particle.weight0 / 256.0, w1 = particle.weight1 / 256.0, w2 = 1.0 - w0 - w1;
  const auto vector = [&](int c) { return list.pointVectors[static_cast<std::size_t>(t.corner[c])]; };
  Point3d v = add(add(scale(vector(0), w0), scale(vector(1), w1)), scale(vector(2), w2));
  const Point3d n = faceNormal(list, index);
  // For a unit normal, n x (v x n) drops the part of v along n, which keeps the particle in the
  // triangle's plane: n = (0, 0, 1) and v = (3, 0, 4) leave (3, 0, 0).
  return scale(cross(n, cross(v, n)), fliState().velocityScale);
}

// Moves the particle for the given time, calling itself for the time left after an edge or a
// shortened step. On return time holds what was covered. The result is 2 at an edge without a
// neighbour; -1 comes back when the depth limit was hit, with destination unwritten and the whole
// time still in time.
int fliAdvectParticle(const trilistrec& list, const flowparticlerec& source, double& time,
                      flowparticlerec& destination) {
  FlowTraceState& s = fliState();
  if (++s.depth > kMaxDepth) {
    s.savedParticle = source;
    s.savedTime = time;
    s.resume = true;
    return -1;
  }
  int current = std::abs(source.triangle) - 1;
  double w[3] = {source.weight0 / 255.0, source.weight1 / 255.0, 0.0};
  w[2] = 1.0 - w[0] - w[1];
  const Point3d p0 = add(add(scale(cornerPoint(list, current, 0), w[0]), scale(cornerPoint(list, current, 1), w[1])),
                         scale(cornerPoint(list, current, 2), w[2]));
  const Point3d va = fliGetParticleVelocity(list, source);
  const double speedA = length(va);
  Point3d p1 = add(p0, scale(va, time));
  // A particle that hardly moves stays put, and its whole time counts as covered.
  if (distance(p1, p0) < kTiny) {
    destination = source;
    return 0;
  }
  Point3d b = barycentric(list, current, p1);
  // Walk across edges the position lies on while the step leaves through them.
  for (int guard = 0; guard < list.numTriangles + 3; ++guard) {
    int code = -1, link = -1;
    // Link 1 lies opposite corner 0, link 2 opposite corner 1 and link 0 opposite corner 2. Where
    // several edges qualify, the last test wins.
    if (w[0] <= kMinWeight && b.x < 0) code = 10, link = 1;
    if (w[1] <= kMinWeight && b.y < 0) code = 20, link = 2;
    if (w[2] <= kMinWeight && b.z < 0) code = 0, link = 0;
    if (link < 0) break;
    const int neighbor = triangleAt(list, current).neighbor[link] - 1;
    if (neighbor < 0) {
      destination.triangle = source.triangle;
      destination.weight0 = source.weight0;
      destination.weight1 = source.weight1;
      destination.velocity = source.velocity;
      time = 0.0;  // nothing of the step was covered
      return 2;
    }
    // backLink needs the triangle being left, so the weights are converted before current changes;
    // b is then worked out again for the new one.
    remapWeights(code + backLink(list, neighbor, current), w);
    current = neighbor;
    b = barycentric(list, current, p1);
  }
  unsigned char b0 = 0, b1 = 0;
  // next is the index of the triangle to enter, -1 to stay in this one, or -2 at the border of the
  // list.
  int next = -1, exitCode = 0;
  double remaining = 0.0, covered = time;
  if (b.x >= kTiny && b.y >= kTiny && b.z >= kTiny) {
    b0 = toByte(b.x, 0.5);
    b1 = toByte(b.y, 0.5);
  } else {
    const double bk[3] = {b.x, b.y, b.z};
    double tk[3];
    // The fraction of the step at which each weight reaches zero, with 2.0 for no crossing: 0.25
    // falling to -0.25 gives 0.5, so a step of 0.4 covers 0.2 and leaves 0.2. A weight already on
    // its edge is left out, or the step would end where it began.
    for (int k = 0; k < 3; ++k) tk[k] = (w[k] - bk[k] > 0 && w[k] > kMinWeight) ? w[k] / (w[k] - bk[k]) : 2.0;
    double t = 1.0;
    int link = -1;
    if (tk[0] < t) t = tk[0], link = 1, exitCode = 10;
    if (tk[1] < t) t = tk[1], link = 2, exitCode = 20;
    if (tk[2] < t) t = tk[2], link = 0, exitCode = 0;
    p1 = add(scale(p0, 1.0 - t), scale(p1, t));
    b0 = toByte(std::clamp((1.0 - t) * w[0] + t * bk[0], 0.0, 1.0), 0.5);
    b1 = toByte(std::clamp((1.0 - t) * w[1] + t * bk[1], 0.0, 1.0), 0.5);
    remaining = (1.0 - t) * time;
    covered = t * time;
    // Without a crossing t is still 1 and no time remains, so the 0 set here leads into no
    // triangle.
    next = link < 0 ? 0 : triangleAt(list, current).neighbor[link] - 1;
    if (link >= 0 && next < 0) next = -2;
  }
  // Halve the step while the speed changes by more than the limit along it.
  flowparticlerec at;
  at.triangle = current + 1;
  Point3d vb;
  for (;;) {
    at.weight0 = b0, at.weight1 = b1;
    vb = fliGetParticleVelocity(list, at);
    if (std::fabs(length(vb) - speedA) <= s.maxDMagnitude) break;
    p1 = scale(add(p1, p0), 0.5);
    // Ends the halving when the speed limit cannot be met even over a negligible distance.
    if (distance(p1, p0) < kTiny) break;
    b = barycentric(list, current, p1);
    b0 = toByte(b.x, 0.0);
    b1 = toByte(b.y, 0.0);
    // The shortened step ends before the edge, so the rest goes on in this triangle.
    next = -1;
    // Covered and remaining time keep their sum: 0.8 and 0.2 become 0.4 and 0.6.
    remaining += covered / 2.0;
    covered /= 2.0;
  }
  const Point3d mean = scale(add(va, vb), 0.5);
  // At the border next is -2, so the time left is dropped and only the covered part is reported.
  if (std::fabs(remaining) > kTiny && next >= -1) {
    flowparticlerec middle;
    middle.triangle = current + 1;
    middle.weight0 = b0, middle.weight1 = b1;
    if (next >= 0) {
      // The weight bytes belong to this triangle's corners and must be restated for the
      // neighbour's.
      remapBytes(exitCode + backLink(list, next, current), middle.weight0, middle.weight1);
      middle.triangle = next + 1;
    }
    middle.velocity = mean;
    double rest = remaining;
    const int result = fliAdvectParticle(list, middle, rest, destination);
    // The call has replaced rest by the time it covered itself.
    time = covered + rest;
    return result;
  }
  destination.triangle = current + 1;
  destination.weight0 = b0, destination.weight1 = b1;
  destination.velocity = mean;
  time = covered;
  return -next;
}

// Runs one whole step, restarting the trace whenever it grew too deep. Depth and restart point
// live in the shared state, so two steps must not run at the same time.
int fliStepParticle(const trilistrec& list, const flowparticlerec& source, double& time,
                    flowparticlerec& destination) {
  FlowTraceState& s = fliState();
  s.depth = 0;
  s.resume = false;
  int result = fliAdvectParticle(list, source, time, destination);
  // The time up to the restart point plus what the continuation covers.
  for (int restarts = 0; s.resume && restarts < kMaxRestarts; ++restarts) {
    const flowparticlerec from = s.savedParticle;
    double rest = s.savedTime;
    // After a cut-off, time still holds the full step. With 1.0 asked and 0.25 left at the
    // restart, 0.75 was covered; if the continuation then manages 0.1, time becomes 0.85.
    const double before = time - rest;
    s.depth = 0;
    s.resume = false;
    result = fliAdvectParticle(list, from, rest, destination);
    time = before + rest;
  }
  // Takes back a restart request still standing once the allowed number is used up.
  s.resume = false;
  return result;
}

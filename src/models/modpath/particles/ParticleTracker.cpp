/*
 * Traces particles through a finite element mesh known only through callbacks, stepping inside an
 * element by the midpoint rule and passing to the neighbour where a step crosses a face.
 * SET_CALLBACKS comes first; PTRACE_INIT then opens a run, BUILD_PATH traces one particle per
 * call, and ERROR_STRING gives the run's failure lines until PTRACE_FINISH drops them. Inside,
 * failures travel as TrackError, which BUILD_PATH turns into an error code. Callbacks, runs and
 * the current run are file-wide state without a lock, so calls from different threads must not
 * overlap.
 */
#include "models/modpath/particles/ParticleTracker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "base/geom/Point3d.h"
#include "geom/mesh/ElementInterpolation.h"
#include "geom/mesh/ElementShapes3D.h"

namespace {

// A hexahedron sets both limits: 8 corners and 6 faces. Its quadrilateral faces count twice, which
// is why an element has room for 12 planes.
constexpr int kMaxCorners = 8;
constexpr int kMaxFaces = 6;
constexpr int kMaxIds = 50;
// Steps cover this share of the element's largest extent.
constexpr double kStepShare = 0.5;
// Crossings that move the particle by less than this share of the element are no progress; this
// many of them in a row mean the particle sits where the flow meets itself.
constexpr double kNoProgressShare = 1e-12;
constexpr int kStallLimit = 20;
// A start point this share of the element outside a face still counts as inside.
constexpr double kInsideShare = 1e-9;
// Run handles stay clear of the error codes.
constexpr int32_t kFirstRunHandle = 1001;

ptcallbacks callbacks;
std::map<int32_t, std::string> runs;
int32_t nextRun = kFirstRunHandle;
// 0 means that no run is open. Handles count up from 1001, so it is no key of runs and BUILD_PATH
// then records no text.
int32_t currentRun = 0;

Point3d operator-(const Point3d& a, const Point3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3d operator+(const Point3d& a, const Point3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point3d operator*(double s, const Point3d& a) { return {s * a.x, s * a.y, s * a.z}; }
double dot(const Point3d& a, const Point3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point3d cross(const Point3d& a, const Point3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double length(const Point3d& a) { return std::sqrt(dot(a, a)); }

// A face plane of an element, its normal pointing out; a quadrilateral face has one per half.
struct FacePlane {
  // The normal has unit length, so a dot product with it is a distance in mesh units.
  Point3d normal, point;
  // Counted from 0 as in elFaceNodeTable; faceNeighbour and PathEnd use this number plus 1.
  int face = 0;
};

// One element as the callbacks describe it, with the velocities of its corners.
struct TrackElement {
  int32_t id = 0;
  int count = 0;
  Point3d corners[kMaxCorners];
  Point3d velocities[kMaxCorners];
  FacePlane planes[2 * kMaxFaces];
  int numPlanes = 0;
  // Largest side of the bounding box along the axes; step length and tolerances scale with it.
  double size = 0.0;
};

class TrackError {
 public:
  explicit TrackError(int32_t code) : code(code) {}
  int32_t code;
};

// Tested once per BUILD_PATH, so the tracking code can call the pointers without checking them.
bool allCallbacksSet() {
  return callbacks.elementCount && callbacks.nodeCount && callbacks.elementNodes && callbacks.nodeCoordinates &&
         callbacks.nodeVelocity && callbacks.faceNeighbour && callbacks.nodeElements && callbacks.edgeElements;
}

// Any nonzero flag becomes the same error code; the callback's own value is not passed on.
void check(int32_t flag) {
  if (flag != 0) throw TrackError(PT_ERROR_CALLBACK_FAILED);
}

void addPlane(TrackElement& e, int face, const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& inner) {
  Point3d n = cross(b - a, c - a);
  const double l = length(n);
  // Coinciding corners or corners on one line span no plane. Such a half is left out, so it
  // neither bounds the element nor can be crossed.
  if (l == 0.0) return;
  n = (1.0 / l) * n;
  // Oriented by the element's centre, so that any corner order of the callbacks' meshes serves.
  if (dot(n, inner - a) > 0.0) n = -1.0 * n;
  e.planes[e.numPlanes++] = {n, a, face};
}

void buildPlanes(TrackElement& e) {
  Point3d centre;
  for (int k = 0; k < e.count; ++k) centre = centre + (1.0 / e.count) * e.corners[k];
  e.numPlanes = 0;
  for (int f = 0;; ++f) {
    const int* c = elFaceNodeTable(e.count, f);
    if (!c) break;
    addPlane(e, f, e.corners[c[0]], e.corners[c[1]], e.corners[c[2]], centre);
    // A quadrilateral is cut along the diagonal from its first to its third corner, so a warped
    // face gets two different planes with one face number. A triangle has kNoFaceCorner in the
    // fourth place.
    if (c[3] != kNoFaceCorner) addPlane(e, f, e.corners[c[0]], e.corners[c[2]], e.corners[c[3]], centre);
  }
  Point3d low = e.corners[0], high = e.corners[0];
  for (int k = 1; k < e.count; ++k) {
    low = {std::min(low.x, e.corners[k].x), std::min(low.y, e.corners[k].y), std::min(low.z, e.corners[k].z)};
    high = {std::max(high.x, e.corners[k].x), std::max(high.y, e.corners[k].y), std::max(high.z, e.corners[k].z)};
  }
  e.size = std::max({high.x - low.x, high.y - low.y, high.z - low.z});
}

// The element of the id with its corners and their velocities, backward tracking turning them round.
TrackElement loadElement(int32_t id, double sign) {
  TrackElement e;
  e.id = id;
  int32_t nodes[kMaxIds] = {}, count = 0, flag = 0;
  callbacks.elementNodes(id, &count, nodes, &flag);
  check(flag);
  // Tetrahedron, pyramid, prism and hexahedron. The test also keeps the loop below inside the
  // corner arrays.
  if (count != 4 && count != 5 && count != 6 && count != 8) throw TrackError(PT_ERROR_BAD_ELEMENT);
  e.count = count;
  for (int k = 0; k < count; ++k) {
    Point3d& p = e.corners[k];
    callbacks.nodeCoordinates(nodes[k], &p.x, &p.y, &p.z, &flag);
    check(flag);
    Point3d& v = e.velocities[k];
    callbacks.nodeVelocity(nodes[k], &v.x, &v.y, &v.z, &flag);
    check(flag);
    // With sign -1 a corner velocity of (2, 0, 0) becomes (-2, 0, 0). The tracker then steps along
    // it as usual, and time still counts up from 0.
    v = sign * v;
  }
  buildPlanes(e);
  return e;
}

// The point may lie outside the element, since track asks for the velocity at the half step before
// it tests for an exit.
Point3d velocityAt(const TrackElement& e, const Point3d& p) {
  double w[kMaxCorners] = {};
  meCornerWeights3D(e.count, e.corners, p, w);
  Point3d v;
  for (int k = 0; k < e.count; ++k) v = v + w[k] * e.velocities[k];
  return v;
}

// The slack is a distance: an element of size 100 accepts points up to 1e-7 outside a plane. A
// point on a shared face is therefore held by both neighbours, and the one tried first wins.
bool holds(const TrackElement& e, const Point3d& p) {
  const double slack = kInsideShare * (e.size > 0.0 ? e.size : 1.0);
  for (int i = 0; i < e.numPlanes; ++i)
    if (dot(e.planes[i].normal, p - e.planes[i].point) > slack) return false;
  return true;
}

// The share (0 to 1) of the chord from p to q at which it leaves the element, and the face; 2 when
// it stays inside.
double chordExit(const TrackElement& e, const Point3d& p, const Point3d& q, int& face) {
  const Point3d d = q - p;
  double best = 2.0;
  for (int i = 0; i < e.numPlanes; ++i) {
    const double towards = dot(e.planes[i].normal, d);
    // A plane the chord runs along or away from cannot be its exit. This avoids a division by zero
    // and lets a particle leave the face it has just entered through.
    if (towards <= 0.0) continue;
    // Distance to the plane over the chord's advance towards it: 0.5 to go and an advance of 2
    // give 0.25. A point that rounding has put just outside would give a negative share, so it is
    // raised to 0.
    const double s = std::max(0.0, dot(e.planes[i].normal, e.planes[i].point - p) / towards);
    if (s < best) best = s, face = e.planes[i].face;
  }
  return best <= 1.0 ? best : 2.0;
}

int32_t elementCount() {
  int32_t count = 0, flag = 0;
  callbacks.elementCount(&count, &flag);
  check(flag);
  return count;
}

// The start element: the one given, the elements around its nodes, then every element.
TrackElement startElement(const Point3d& p, int32_t hint, double sign) {
  const int32_t count = elementCount();
  // A hint outside 1 to count is ignored and leads straight to the full search.
  if (hint > 0 && hint <= count) {
    TrackElement e = loadElement(hint, sign);
    if (holds(e, p)) return e;
    int32_t nodes[kMaxIds] = {}, n = 0, flag = 0;
    callbacks.elementNodes(hint, &n, nodes, &flag);
    check(flag);
    for (int k = 0; k < n; ++k) {
      int32_t around[kMaxIds + 1] = {}, m = 0;
      callbacks.nodeElements(nodes[k], &m, around, &flag);
      for (int i = 0; i < std::min(m, kMaxIds); ++i) {
        TrackElement other = loadElement(around[i], sign);
        if (holds(other, p)) return other;
      }
    }
  }
  // Loads elements in id order until one holds the point, so a good hint saves much work on a
  // large mesh.
  for (int32_t id = 1; id <= count; ++id) {
    TrackElement e = loadElement(id, sign);
    if (holds(e, p)) return e;
  }
  throw TrackError(PT_ERROR_OUTSIDE_MESH);
}

struct PathOut {
  int32_t capacity;
  int32_t* count;
  double *xs, *ys, *zs, *ts;
  // Writes straight into the caller's arrays and counter, so points added before a failure remain
  // counted.
  bool Add(const Point3d& p, double t) {
    if (*count >= capacity) return false;
    xs[*count] = p.x, ys[*count] = p.y, zs[*count] = p.z, ts[*count] = t;
    ++*count;
    return true;
  }
  bool Full() const { return *count >= capacity; }
};

struct PathEnd {
  // Filled in while tracking, so what was reached before a TrackError is still reported. Element
  // and face count from 1, with 0 for none; face stays the last one crossed even when the path
  // ends inside a later element.
  int32_t element = 0, face = 0, reason = PT_STOP_NONE, entered = 0, steps = 0;
};

void track(Point3d p, double duration, double sign, int32_t hint, PathOut& out, PathEnd& end) {
  TrackElement e = startElement(p, hint, sign);
  end.element = e.id;
  end.entered = 1;
  double t = 0.0;
  out.Add(p, t);
  int stalled = 0;
  while (true) {
    // Tested before the duration, so a path whose final point also fills the arrays reports the
    // point limit.
    if (out.Full()) return void(end.reason = PT_STOP_POINT_LIMIT);
    if (t >= duration) return void(end.reason = PT_STOP_DURATION);
    const Point3d v1 = velocityAt(e, p);
    const double speed = length(v1);
    // Written as a negation so that a NaN speed stops here too.
    if (!(speed > 0.0)) return void(end.reason = PT_STOP_ZERO_SPEED);
    const double left = duration - t;
    // For size 10 and speed 2 the step is 0.5 * 10 / 2 = 2.5 time units, a move of about 5. With
    // only 1 unit left the step is cut to 1 and is the last.
    const bool last = kStepShare * e.size / speed >= left;
    const double h = last ? left : kStepShare * e.size / speed;
    const Point3d v2 = velocityAt(e, p + (0.5 * h) * v1);
    const Point3d q = p + h * v2;
    ++end.steps;
    int face = -1;
    const double s = chordExit(e, p, q, face);
    if (s > 1.0) {
      p = q;
      // The last step sets the duration itself, because a rounded sum could fall just short and
      // cause another tiny step.
      t = last ? duration : t + h;
      out.Add(p, t);
      stalled = 0;
      continue;
    }
    const Point3d crossing = p + s * (q - p);
    // Where neighbouring elements push the particle towards each other, it would change sides for
    // ever without moving. Twenty such crossings in a row are allowed and the next one stops the
    // path; a real move sets the count back to 0.
    stalled = s * length(q - p) <= kNoProgressShare * e.size ? stalled + 1 : 0;
    if (stalled > kStallLimit) return void(end.reason = PT_STOP_STALLED);
    p = crossing;
    // Only the covered share of the step takes time: with h = 2.5 and s = 0.4 the clock advances
    // by 1.
    t = t + s * h;
    // At share 0 the particle has not moved, and the point would repeat the previous one.
    if (s > 0.0) out.Add(p, t);
    end.face = face + 1;
    int32_t neighbour = 0, flag = 0;
    callbacks.faceNeighbour(e.id, face + 1, &neighbour, &flag);
    check(flag);
    // No neighbour means the edge of the mesh; end.element keeps the last element the particle was
    // in.
    if (neighbour <= 0) return void(end.reason = PT_STOP_BOUNDARY);
    e = loadElement(neighbour, sign);
    end.element = neighbour;
    ++end.entered;
  }
}

const char* codeText(int32_t code) {
  switch (code) {
    case PT_OK: return "";
    case PT_ERROR_NO_CALLBACKS: return "The mesh callbacks have not been set.";
    case PT_ERROR_OUTSIDE_MESH: return "The starting point lies outside the mesh.";
    case PT_ERROR_CALLBACK_FAILED: return "The mesh could not answer a query of the tracker.";
    case PT_ERROR_BAD_ELEMENT: return "An element of the mesh has a shape the tracker does not know.";
    case PT_ERROR_BAD_ARGUMENT: return "The point arrays have no room.";
    default: return "Unknown tracking error.";
  }
}

}  // namespace

namespace ptrack {

void SET_CALLBACKS(decltype(ptcallbacks::elementCount) elementCount, decltype(ptcallbacks::nodeCount) nodeCount,
                   decltype(ptcallbacks::elementNodes) elementNodes,
                   decltype(ptcallbacks::nodeCoordinates) nodeCoordinates,
                   decltype(ptcallbacks::nodeVelocity) nodeVelocity, decltype(ptcallbacks::faceNeighbour) faceNeighbour,
                   decltype(ptcallbacks::nodeElements) nodeElements, decltype(ptcallbacks::edgeElements) edgeElements) {
  callbacks = {elementCount, nodeCount, elementNodes, nodeCoordinates,
               nodeVelocity, faceNeighbour, nodeElements, edgeElements};
}

void PTRACE_INIT(int32_t* run) {
  *run = nextRun++;
  runs[*run].clear();
  // The newest run collects the failures from here on; an earlier one keeps its text until it is
  // finished.
  currentRun = *run;
}

void BUILD_PATH(const double* x, const double* y, const double* z, const double* duration, const int32_t* direction,
                const int32_t* nodeCell, const int32_t* cell, const int32_t*, const int32_t* capacity,
                int32_t* count, double* xs, double* ys, double* zs, double* ts, int32_t* lastElement,
                int32_t* lastFace, int32_t* stopReason, int32_t* elementsEntered, int32_t* steps, int32_t* error) {
  *count = 0;
  PathEnd end;
  *error = PT_OK;
  if (!allCallbacksSet()) {
    *error = PT_ERROR_NO_CALLBACKS;
  } else if (*capacity < 1) {
    *error = PT_ERROR_BAD_ARGUMENT;
  } else {
    PathOut out{*capacity, count, xs, ys, zs, ts};
    try {
      // Direction 1 tracks backward and any other value forward. The cell is the preferred
      // starting hint; nodeCell serves when it is not positive.
      track({*x, *y, *z}, *duration, *direction == 1 ? -1.0 : 1.0, *cell > 0 ? *cell : *nodeCell, out, end);
    } catch (const TrackError& failure) {
      *error = failure.code;
    }
  }
  *lastElement = end.element, *lastFace = end.face, *stopReason = end.reason;
  *elementsEntered = end.entered, *steps = end.steps;
  // Without an open run the caller gets the error code alone. Each failed particle adds one line
  // to the run's text.
  if (*error != PT_OK && runs.count(currentRun)) {
    char line[200];
    std::snprintf(line, sizeof line, "Particle at (%g, %g, %g): %s\n", *x, *y, *z, codeText(*error));
    runs[currentRun] += line;
  }
}

// Takes a run handle or an error code; a handle gives all lines of that run, empty when nothing
// failed. The text is cut to leave room for the closing zero: a length of 10 holds 9 characters,
// and a length below 1 leaves the buffer untouched.
void ERROR_STRING(const int32_t* code, char* buffer, const int32_t* length) {
  if (*length < 1) return;
  const auto run = runs.find(*code);
  const std::string text = run != runs.end() ? run->second : codeText(*code);
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(*length - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
}

// The run's text goes with it, so it has to be read before. Finishing an older run leaves the
// current one collecting.
void PTRACE_FINISH(const int32_t* run) {
  runs.erase(*run);
  if (currentRun == *run) currentRun = 0;
}

}  // namespace ptrack

#pragma once
// A value that varies linearly over a surface (the triangles of a scatter set's points), sampled
// along a map arc: the arc first gains a vertex wherever it crosses an edge of the surface, so that
// the profile of its points with the value at each is exact between them.
#include <array>
#include <vector>

#include "base/geom/Point3d.h"

struct farcrec;
struct scatterrec;
class functionrec;

// Triangles whose corners carry the value as z.
struct SampledSurface {
  std::vector<std::array<Point3d, 3>> triangles;
};
// The Delaunay triangles of the set's points with the dataset's current step as values.
SampledSurface meiSurfaceOfScatterSet(const scatterrec& set, functionrec& dataSet);

// The profile point that marks where the arc leaves the surface after having been on it.
inline constexpr double kProfileGap = -9999.0;

// Puts a vertex into the arc at every crossing of its segments with the surface's edges (each edge
// once, looked up in a grid of k x k cells over the arc, k its vertex count plus 1, at most 100);
// crossings at existing points add nothing.
void meiInsertArcCrossings(farcrec* arc, const SampledSurface& surface);
// The arc's points, crossings inserted, with the value at each as z; points off the surface take the
// outside value, and where the arc leaves the surface a gap marker (kProfileGap, gap set) follows.
// False when the profile is empty (a surface without triangles).
bool meiSampleArcProfile(farcrec* arc, std::vector<Point3d>& profile, double outsideValue, bool* gap,
                         const SampledSurface& surface);

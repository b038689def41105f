// The 1D starting values from a scatter set: each river reach takes the values of the scatter
// points nearest its two ends and runs linearly between them by plan distance, flattened wherever
// the stage would rise downstream. Lakes take the value nearest their place.
#include <map>
#include <set>
#include <string>

#include "base/Messages.h"
#include "base/geom/Distances.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/NearestTriangulationVertex.h"
#include "geom/tin/VertexList.h"
#include "models/wash123d/WashBcStore.h"
#include "models/wash123d/WashOptions.h"

namespace {

// The set must not be empty. Elements are counted from 1 in the message, and the last comma
// becomes a full stop: elements 2 and 6 give "3, 7. ". With no elements the same index would hit
// the colon of the text.
void warnRisingReaches(const std::set<int>& elements) {
  std::string text =
      "There was an error generating the initial condition for one or more reaches in the 1D mesh. The calculated "
      "intial stage increased on downstream mesh nodes. Check your scatter point values and make sure that the stage "
      "always decreases in the downstream direction. The initial values on these reaches has been adjusted to ensure "
      "that stage does not increase downstream. Reaches containing the following elements had errors:\n";
  for (int element : elements) text += std::to_string(element + 1) + ", ";
  text[text.size() - 2] = '.';
  utMessage(MSG_WARNING, text);
}

}  // namespace

// Fills out with one value per mesh node, in node order, then appends the lake values. The order
// matters, since a node's value is found by its index alone.
void EWs1DFlowInitConds::InterpolateFromScatter(const E1DMesh& mesh, const scatterrec& set,
                                                const trianglelistrec& triangles, const std::vector<float>& values,
                                                std::vector<double>& out) const {
  // Nodes on a reach that is skipped below keep this zero unless another reach sets them.
  out.assign(mesh.points.size(), 0.0);
  // Shared by all the searches of this call, for the river nodes as well as the lakes.
  tintrianglerec* lastFound = nullptr;
  auto valueNearest = [&](const Point3d& at, double& value) {
    const vertexrec* point = gnNearestTriangulationVertex(set.points, triangles, at.x, at.y, lastFound);
    // Point ids count from 1, so point 5 reads values[4]. An id beyond the values throws
    // out_of_range, which the default stage interpolation turns into false.
    if (point) value = values.at(static_cast<std::size_t>(point->id - 1));
    return point != nullptr;
  };
  std::vector<bool> visited(mesh.segments.size(), false);
  std::set<int> rising;  // the elements that opened the reaches flattened
  std::vector<int> points, segments;
  for (std::size_t e = 0; e < mesh.segments.size(); ++e) {
    if (visited[e]) continue;
    mesh.GetReach(static_cast<int>(e), 0, points, segments);
    // Marking the whole reach keeps its other elements from opening it again, so a reach is
    // handled once, from its lowest-numbered element.
    for (int s : segments) visited.at(static_cast<std::size_t>(s)) = true;
    if (points.empty() || segments.empty()) continue;
    auto node = [&](std::size_t i) -> const Point3d& { return mesh.points.at(static_cast<std::size_t>(points[i])); };
    auto value = [&](std::size_t i) -> double& { return out.at(static_cast<std::size_t>(points[i])); };
    const std::size_t k = points.size() - 1;
    double s = 0.0, t = 0.0;
    // Both ends are needed for a line between them; if either has no nearest point, nothing on the
    // reach is changed.
    if (!valueNearest(node(0), s) || !valueNearest(node(k), t)) continue;
    value(0) = s;
    value(k) = t;
    std::vector<double> along(points.size(), 0.0);
    // Running plan distance from the first node; elevation plays no part in it.
    for (std::size_t i = 1; i <= k; ++i) along[i] = along[i - 1] + gmDistance2D(node(i - 1), node(i));
    // With s = 10, t = 5 and nodes at 0, 30 and 100, the middle one gets 10 + 0.3 * (5 - 10) =
    // 8.5.
    for (std::size_t i = 1; i < k; ++i) value(i) = s + along[i] / along[k] * (t - s);
    for (std::size_t i = 0; i < k; ++i) {
      // With levelType 0 the values are depths, so the node elevation is added to compare stages;
      // otherwise they are compared as they are.
      const double a = value(i) + (levelType == 0 ? node(i).z : 0.0);
      const double b = value(i + 1) + (levelType == 0 ? node(i + 1).z : 0.0);
      if (b > a) {
        // Records the element that opened the reach, not the one where the rise lies; the set
        // keeps it once however many nodes are changed.
        rising.insert(static_cast<int>(e));
        // The changed value is the one compared with the next node, so the flattening carries on
        // downstream: stages 8, 9, 10 become 8, 8, 8.
        value(i + 1) = value(i);
      }
    }
  }
  // Sorted by lake number: lakes listed as 3, 1 are appended as 1, 3. A repeated number keeps the
  // last value found, and a lake without a nearest point adds nothing.
  std::map<int, double> lakes;
  if (bc1DLists && bc1DLists->HasKind(WS1D_LAKES))
    for (const EWs1DBcEntry& lake : bc1DLists->Entries(WS1D_LAKES)) {
      double v = 0.0;
      if (valueNearest({lake.x, lake.y, lake.z}, v)) lakes[lake.int1] = v;
    }
  for (const auto& [number, v] : lakes) out.push_back(v);
  if (!rising.empty()) warnRisingReaches(rising);
}

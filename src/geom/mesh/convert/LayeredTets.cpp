/*
 * Turns a 2D mesh into a tetrahedral 3D mesh in stages: extrude to the largest layer count, set
 * the elevations of each node column, merge the coinciding nodes, then cut what is not yet a
 * tetrahedron. The layer counts are worked out separately beforehand and passed in by the caller.
 * Numbering, centroids and node values are brought up to date both before and after the cutting,
 * because it replaces elements.
 */
#include "geom/mesh/convert/LayeredTets.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "data/materials/MaterialZones.h"
#include "geom/mesh/convert/LayerRepair.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MaterialZoneCentroids.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshLayerExtrusion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/NodeActiveValues.h"
#include "geom/meshrefine/CoarseRefinement.h"
#include "geom/meshrefine/RefinementOptions.h"

namespace {

constexpr double kSinglePrecision = 1.1920928955078125e-07;
constexpr double kDefaultMaxThickness = 1.0;
constexpr int kAllShapes = 1 | 2 | 4;

// Averages the layer counts that the thinnest and the thickest limit ask for. With t = 6 and
// limits 2 and 3, n = (3 + 2) / 2 = 2.5, which gives 3 layers. Capping tmin at t keeps a thin
// column at one layer or more: t = 1 with limit 2 gives 0.75, hence 1.
int layersFor(double t, const std::set<double>& thicknesses) {
  if (t <= 0.0 || thicknesses.empty()) return 1;
  const double tmin = std::min(t, *thicknesses.begin());
  const double tmax = *thicknesses.rbegin();
  const double n = (t / tmin + t / tmax) / 2;
  const double whole = std::floor(n);
  // Forgives rounding just above a whole number: n = 3.0000001 stays at 3 layers instead of
  // becoming 4. A value just below 3 has floor 2, is not exact, and gets 3 as well.
  const bool exact = std::fabs(n - whole) <= std::fabs(n + whole) * kSinglePrecision;
  return static_cast<int>(whole) + (exact ? 0 : 1);
}

// Level N - i of a node with n layers lies at bottom + i dz (i < n); the levels above collapse onto
// the top. A bottom above the top is raised to it.
void setColumnElevations(std::vector<std::vector<noderec*>>& levels, const std::vector<int>& counts,
                         const std::vector<float>& top, const std::vector<float>& bottom) {
  const int deepest = static_cast<int>(levels.size()) - 1;
  for (std::size_t j = 0; j < counts.size(); ++j) {
    const float t = top[j];
    const float b = std::min(bottom[j], t);
    const int n = counts[j];
    const float dz = (t - b) / static_cast<float>(n);
    for (int level = 0; level <= deepest; ++level) {
      const int i = deepest - level;
      // With four levels, n = 2, bottom 0 and top 10, levels 3 to 0 get 0, 5, 10 and 10. Collapsed
      // levels take t itself rather than a computed sum, so they coincide exactly and the repair
      // finds them.
      levels[static_cast<std::size_t>(level)][j]->z = i < n ? b + static_cast<float>(i) * dz : t;
    }
  }
}

// Where the repair left tetrahedra only, the conversion would only warn that it has nothing to do.
bool anyBesidesTetrahedra(const meshrec& mesh) {
  for (const elementrec* e = mesh.elements.head; e; e = e->next)
    if (e->numNodes != 4) return true;
  return false;
}

void finish3DMesh(meshrec& mesh) {
  noRenumberNodes(&mesh.nodes);
  elRenumberElements(&mesh.elements);
  elComputeAllCentroids(mesh.elements.head);
  if (mesh.nodes.numNodes > 0) mesh.GetTreeItem();
  noBuildNodeElevationFunction(&mesh);
  noSetNodeScalarsFromActiveFunction(&mesh);
}

}  // namespace

std::vector<int> meLayerCountsByDepth(const meshrec& mesh2D, const std::vector<float>& top,
                                      const std::vector<float>& bottom, const std::map<int, double>& maxThickness) {
  std::vector<int> counts;
  for (const noderec* n = mesh2D.nodes.first.get(); n; n = n->next.get()) {
    // Counts are appended in list order while elevations are looked up by id, so the two agree
    // only when ids run from 1 in list order.
    const std::size_t at = static_cast<std::size_t>(n->id - 1);
    const double t = std::max(0.0, static_cast<double>(top[at]) - bottom[at]);
    std::set<double> thicknesses;
    for (const elementlinkrec* use = n->elementUses; use; use = use->next) {
      const auto found = maxThickness.find(use->element->material);
      thicknesses.insert(found == maxThickness.end() ? kDefaultMaxThickness : found->second);
    }
    counts.push_back(layersFor(t, thicknesses));
  }
  return counts;
}

void meBuildLayeredTetMesh(const meshrec& mesh2D, const std::vector<int>& counts, const std::vector<float>& top,
                           const std::vector<float>& bottom) {
  meshrec& mesh = me3DMesh();
  // The column needing the most layers sets the number for the whole mesh; the others give up
  // their surplus in setColumnElevations.
  const int layers = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
  std::vector<std::vector<noderec*>> levels;
  std::vector<std::vector<elementrec*>> wedges;
  if (meExtrudeMeshLayers(mesh2D, mesh, layers, levels, wedges) && !top.empty() && !bottom.empty()) {
    // Elevations must be set before the repair, which recognises nodes to merge by their z alone.
    setColumnElevations(levels, counts, top, bottom);
    bhiRepairMesh(levels);
  }
  finish3DMesh(mesh);

  // The setting outlives this call, so it is saved, zeroed for the conversion and put back whether
  // or not the conversion runs.
  const int elementsToRefine = mrGetElementsToRefine();
  mrSetElementsToRefine(0);
  if (anyBesidesTetrahedra(mesh)) mriRefineAll3DElementsToTetsCoarse(kAllShapes, false);
  mrSetElementsToRefine(elementsToRefine);

  // Zones are entered before the centroid step below, which works on the zone list.
  for (const elementrec* e = mesh2D.elements.head; e; e = e->next)
    mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, e->material);
  finish3DMesh(mesh);
  mlComputeMaterialzoneCentroids(mesh.elements, mesh.materialZones, mesh.numMaterialZones);
  mesh.shellListCurrent = false;
  bdBuildAllMeshboundaryTrilists(0.0, 1.0, "");
  bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
  mesh.nodes.elevationPending = false;
  mesh.nodes.datasetsCurrent = true;
  mdSet3DMeshDispAttsChanged(true);
}

/*
 * Places pathline starting points on a ring around each well of the 3D mesh that matches the
 * chosen rate sign. One sign test serves the count, the choice of wells and the removal of
 * particles from an earlier run. Generation keeps a fixed order: set and direction, removal,
 * element search grid, then the new points.
 */
#include "models/femwater/FemwaterParticlesAtWells.h"

#include <cmath>
#include <numbers>
#include <set>

#include "geom/mesh/ElementSearch3D.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/modpath/particles/Particle.h"
#include "models/modpath/particles/Particles.h"
#include "plots/series/XYSeries.h"

namespace {

// 1 for an injection well, -1 for an extraction well, 0 for neither.
int rateSign(const fwwellrec& well) {
  const fwbcrec* rate = well.flow.get();
  if (!rate) return 0;
  double value = rate->value;
  // For a transient rate the curve is read up to its first nonzero y: values 0, 0, -5 give -1, and
  // an empty or all-zero curve gives 0.
  if (rate->valueType == FW_TRANSIENT) {
    value = 0.0;
    for (int i = 0, n = xyGetNumPoints(rate->curveId); i < n && value == 0.0; ++i)
      value = xyGetYValue(rate->curveId, i);
  }
  return value > 0.0 ? 1 : value < 0.0 ? -1 : 0;
}

// A well with sign 0 fits neither choice, and any choice other than 0 selects extraction.
bool chosen(const fwwellrec& well, int choice) { return rateSign(well) == (choice == 0 ? 1 : -1); }

double distance(const noderec& a, const noderec& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

}  // namespace

void fwCountWellsByRate(int& positive, int& negative) {
  positive = negative = 0;
  for (const fwwellrec* w = me3DMesh().fwWells; w; w = w->next) {
    const int sign = rateSign(*w);
    positive += sign > 0;
    negative += sign < 0;
  }
}

bool fwProposeWellParticleRadius(double& radius) {
  const fwwellrec* wells = me3DMesh().fwWells;
  if (!wells) return false;
  double sum = 0.0;
  for (const fwwellrec* w = wells; w; w = w->next) {
    if (!w->node || !w->node->elementUses) continue;
    noderec* neighbors[4] = {};
    int count = 0;
    // Just the first element in the node's list is used, so only that element's edges at the node
    // are measured.
    elGetAdjacentNodes(w->node->elementUses->element, w->node, neighbors, &count);
    if (count == 0) continue;
    for (int i = 0; i < count; ++i) sum += distance(*w->node, *neighbors[i]);
    sum = sum / count / 6.0;
  }
  radius = sum;
  return true;
}

void fwiGenerateParticlesAtWells(int n, int choice, double radius) {
  EParticles& particles = mpFemwaterParticles();
  if (particles.GetNumSets() == 0) particles.NewSet(true, true);
  particles.SetDirection(choice == 0 ? 0 : 1, -1);
  meshrec& mesh = me3DMesh();
  if (particles.GetNumSetParticles(-1) > 0) {
    std::set<int> wellNodes;
    for (const fwwellrec* w = mesh.fwWells; w; w = w->next)
      if (chosen(*w, choice)) wellNodes.insert(w->node->id);
    // The deletion around a node takes the set's selected particles along: the user's selection
    // elsewhere stays.
    particles.DeleteSparingSelection(
        -1, [&wellNodes](const EParticle& p) { return (p.flags & kParticleNearNode) && wellNodes.count(p.node) > 0; },
        [&] {
          for (int id : wellNodes) particles.DeleteParticlesAroundNode(id, -1);
        });
  }
  const elElementSearchGrid grid = elBuildElementSearchGrid(mesh.elements);
  for (const fwwellrec* w = mesh.fwWells; w; w = w->next) {
    // Wells at hidden nodes get no new particles, although their old ones were removed above.
    if (!chosen(*w, choice) || !(w->node->flags & NODE_SHOWN)) continue;
    for (int i = 0; i < n; ++i) {
      // With n = 4 and radius 2 around a node at (10, 5), the points are (12, 5), (10, 7), (8, 5)
      // and (10, 3), at the node's z.
      const double angle = i * 2.0 * std::numbers::pi / n;
      const double x = w->node->x + radius * std::cos(angle), y = w->node->y + radius * std::sin(angle);
      const elementrec* e = elFindElementAndInterpolate(grid, x, y, w->node->z, nullptr, nullptr, nullptr);
      // The node id and kParticleNearNode let a later run find these particles and remove them.
      if (e) particles.AddParticle(EParticle(x, y, w->node->z, e->id, -1, w->node->id, kParticleNearNode), -1);
    }
  }
}

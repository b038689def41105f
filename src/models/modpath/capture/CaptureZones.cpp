/*
 * Turns the pathlines of grouped particles into zone polygons, kept in a private coverage list
 * until they are handed to the map. A build deletes the earlier coverages, then groups the
 * particles of each set and runs every group through mpiAddSlocToTin, once per particle, and
 * mpiFinishCaptureGroup, once at the end. The coverage list, the set index of each coverage and
 * the hand-over flag are shared state that lasts between calls. Handing over empties the private
 * list without deleting its coverages.
 */
#include "models/modpath/capture/CaptureZones.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/tin/Breaklines.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinTriangulation.h"
#include "map/commands/TinToCoverage.h"
#include "map/coverages/CoverageDeletion.h"
#include "map/features/CoverageTreeItem.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modpath/particles/ModpathFlags.h"
#include "models/modpath/particles/Particles.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kCaptureZonesWellType = 3;

fcoveragelist zoneCoverages;
std::map<const coveragerec*, int> coverageSets;
bool handedOver = false;

// Without a simulation the flow counts as steady, so wells are then filtered by rate.
bool steadyState() { return !mfSimulation() || mfSimulation()->steadyState != 0; }

// A well's particles count in a steady flow field only when the set tracks towards the well's water:
// forward from an injection well (rate 0 or more), backward into a pumping well.
bool wellQualifies(double rate, int direction) {
  if (!steadyState()) return true;
  return rate >= 0.0 ? direction == 0 : direction == 1;
}

struct Well {
  int cell = -1;
  double rate = 0.0;
};

// The wells grouped by name, names in text order and wells in index order within a name.
std::map<std::string, std::vector<Well>> wellsByName() {
  std::map<std::string, std::vector<Well>> groups;
  const EMfModelData* data = mfModelData().get();
  std::vector<int> cells;
  std::vector<std::string> names;
  std::vector<BcCellSeries> values;
  if (!data || !data->GetBcCellIds(kCaptureZonesWellType, &cells)) return groups;
  data->GetBcNames(kCaptureZonesWellType, &names);
  data->GetWellValues(&values);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    Well w;
    w.cell = cells[i];
    // A well without a value keeps rate 0, which counts as injection: in steady flow only a
    // forward set uses it.
    if (!values.empty() && i < values[0].size() && !values[0][i].empty()) w.rate = values[0][i][0];
    groups[i < names.size() ? names[i] : std::string()].push_back(w);
  }
  return groups;
}

// A particle whose cell holds wells of two names can join both groups. Names left without
// particles give no group.
std::vector<mpCaptureZoneGroup> groupByWell(const EParticleSet& set) {
  std::vector<mpCaptureZoneGroup> groups;
  for (const auto& [name, wells] : wellsByName()) {
    mpCaptureZoneGroup group;
    for (const Well& w : wells) {
      if (!wellQualifies(w.rate, set.direction)) continue;
      for (const EParticle& p : set.particles)
        if (p.cell == w.cell) group.particles.push_back(&p);
    }
    if (!group.particles.empty()) groups.push_back(std::move(group));
  }
  return groups;
}

// Cell ids start at 1; a particle whose cell lies outside the array falls into zone 0.
int startZone(const EParticle& p, const std::vector<int32_t>& ibound) {
  return p.cell >= 1 && p.cell <= static_cast<int>(ibound.size()) ? ibound[p.cell - 1] : 0;
}

// One pass per zone code, in the order the particles first reach a new code.
std::vector<mpCaptureZoneGroup> groupByZoneCode(const EParticleSet& set) {
  std::vector<int32_t> ibound;
  mfGetIboundVector(ibound);
  std::vector<mpCaptureZoneGroup> groups;
  std::set<int> done;
  for (const EParticle& first : set.particles) {
    const int zone = startZone(first, ibound);
    if (!done.insert(zone).second) continue;
    mpCaptureZoneGroup group;
    group.zone = zone;
    // Starting at the first particle of the code is enough, as an earlier one would have opened
    // the group already. Start codes 2, 1, 2 give zone 2 with particles one and three, then zone 1
    // with particle two.
    for (const EParticle* p = &first; p != set.particles.data() + set.particles.size(); ++p)
      if (startZone(*p, ibound) == zone) group.particles.push_back(p);
    groups.push_back(std::move(group));
  }
  return groups;
}

// Consecutive points of one place give one vertex; a breakline segment needs two distinct ends.
std::vector<vertexrec*> withoutRepeats(const std::vector<vertexrec*>& chain) {
  std::vector<vertexrec*> out;
  for (vertexrec* v : chain)
    if (out.empty() || out.back() != v) out.push_back(v);
  return out;
}

}  // namespace

void mpiAddSlocToTin(mpCaptureGroup& group, const EParticle& particle) {
  if (!group.tin) {
    group.tin = tnNewTin(false, nullptr, "tin (1)");
    if (!group.tin) return;
    tnSetActiveTin(group.tin);
  }
  std::vector<vertexrec*>& chain = group.polylines.emplace_back();
  chain.reserve(static_cast<std::size_t>(particle.numPoints));
  const mpPathPoint* path = particle.Path();
  for (int i = 0; i < particle.numPoints; ++i) {
    const mpPathPoint& point = path[i];
    // The lookup makes a null map entry at a new place, which vrAddVertex then fills through the
    // reference. At a place already known, the vertex keeps the height and tags of the point that
    // came first, whichever particle it belonged to.
    vertexrec*& v = group.vertices[{point.x, point.y}];
    if (!v) {
      vrAddVertex(group.tin->vertices, v, true);
      v->x = point.x, v->y = point.y, v->z = point.z;
      v->tags[0] = static_cast<float>(particle.id);
      v->tags[1] = static_cast<float>(i);
    }
    chain.push_back(v);
  }
}

// The order of steps matters: the pathlines are forced into triangles that must exist by then, and
// must be edges before the peeling that they are meant to stop.
void mpiFinishCaptureGroup(mpCaptureGroup& group, coveragerec* coverage, int zone, double thinTriangleRatio) {
  if (!group.tin) return;
  tinrec* tin = group.tin;
  trTriangulateTinVertices(tin->vertices, tin->triangles);
  for (const std::vector<vertexrec*>& chain : group.polylines) {
    bkvertexstring string = withoutRepeats(chain);
    if (string.size() < 2) continue;
    bool failed = false;
    bkProcessBreaklineBySwapping(tin->vertices, string, failed, false, nullptr);
  }
  group.polylines.clear();
  trRemoveThinBoundaryTriangles(thinTriangleRatio, tin->vertices, tin->triangles, true);
  // The conversion to the coverage gets the zone only through the TIN, so it is set first.
  tin->materialId = zone;
  // When peeling leaves no triangle, the group adds nothing to the coverage.
  if (tin->triangles.head) {
    feTinBoundaryToCoverage(tin, coverage);
    for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) arc->SetSelected(0);
  }
  tnDeleteTin(group.tin);
  // These pointers are to vertices of the TIN just deleted.
  group.vertices.clear();
}

std::vector<mpCaptureZoneGroup> mpGroupCaptureZoneParticles(const EParticleSet& set, int delineation) {
  return delineation == kDelineateByZoneCode ? groupByZoneCode(set) : groupByWell(set);
}

void mpBuildCaptureZones() {
  feDeleteAllCoverages(&zoneCoverages);
  zoneCoverages = {};
  coverageSets.clear();
  // Each group's TIN becomes the active one, so the TIN active before is remembered here and
  // restored after the loop.
  tinrec* active = tnGetActiveTin();
  const ptdisprec& opts = gdParticleDisp;
  int index = 0;
  for (const EParticleSet& set : mpModflowParticles().sets) {
    // Sets without particles are counted too, so that the index stays the set's position in the
    // container.
    const int setIndex = index++;
    if (set.particles.empty()) continue;
    coveragerec* coverage = nullptr;
    feNewFeatureCoverage(&coverage, &zoneCoverages, false, nullptr);
    if (!coverage) break;
    coverageSets[coverage] = setIndex;
    if (opts.delineationOption != kDelineateByZoneCode) coverage->SetName(set.GetName());
    for (const mpCaptureZoneGroup& g : mpGroupCaptureZoneParticles(set, opts.delineationOption)) {
      mpCaptureGroup group;
      for (const EParticle* p : g.particles) mpiAddSlocToTin(group, *p);
      mpiFinishCaptureGroup(group, coverage, g.zone, opts.thinTriangleRatio);
    }
  }
  tnSetActiveTin(active);
  mpSetCaptureZoneFlag(true);
}

void mpCaptureZonesToArcs() {
  mpBuildCaptureZones();
  ETreeItem* root = ptGetMapRoot();
  coveragerec* c = zoneCoverages.head;
  // The private list lets go of the coverages here, so that a later build cannot delete those the
  // map now holds.
  zoneCoverages = {};
  while (c) {
    // The link is read before it is cut, since each coverage joins the other list on its own.
    coveragerec* next = c->next;
    c->next = nullptr;
    if (root) c->treeItem = ptInsertItem(root, std::make_unique<ETreeItemCover>(c), true, nullptr);
    // Numbers were unique among the capture zones only.
    c->number = feNewCoverageId(&feCoverageList);
    feAppendCoverageToList(&feCoverageList, c);
    c = next;
  }
  if (root) ptExpandItem(root);
  mpSetCaptureZoneFlag(false);
  // Makes the next pass of the display list draw from the empty list instead of building the zones
  // again.
  handedOver = true;
  // The zones' list is recorded again, empty: the zones are the map's now.
  gdParticleDisp.captureZoneBoundary.SetDirty(1);
  gdParticleDisp.captureZoneFill.SetDirty(1);
  drRequestRedraw(0);
}

fcoveragelist& mpCaptureZoneCoverages() { return zoneCoverages; }

int mpCaptureZoneSet(const coveragerec* coverage) {
  const auto it = coverageSets.find(coverage);
  return it == coverageSets.end() ? -1 : it->second;
}

bool mpTakeCaptureZonesHandedOver() { return std::exchange(handedOver, false); }

/*
 * Runs the 1D, 2D and 3D passes that turn coverages into boundary-condition entries. Each pass
 * checks its preconditions, resets its part of the store, builds the ID indexes and hands the
 * coverages to the kind mappers, which append to the store. The 2D and 3D passes repeat this for
 * every subdomain, activating one at a time. Node sets, flags, wells and cross-sections live
 * outside that loop, so what one subdomain finds is known to the next. Sections are therefore
 * appended, and missed wells reported, only after the last subdomain.
 */
#include "models/wash123d/maptowash/WashMapDrivers.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/features/CoverageList.h"
#include "models/femwater/meshlookups/MeshLookups2D.h"
#include "models/femwater/meshlookups/MeshLookups3D.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/maptowash/SubdomainPasses.h"
#include "models/wash123d/maptowash/WashKindMappers.h"
#include "models/wash123d/maptowash/WashMapCoverages.h"

namespace {

bool isRainfall(const std::string& type) { return type == "Rainfall" || type == "ET"; }

// The first token of a cross-section key names its entry.
std::string sectionName(const std::string& key) {
  // The token reader takes its line by non-const reference, so it works on a copy of the key.
  std::string line = key, token;
  ioReadToken(line, token);
  return token;
}

// "3, 7. ": the ids of the wells whose keys start with an integer and whose screens met no node.
std::string missedWellIds(const FmWashWellMap& wells) {
  std::string ids;
  for (const auto& [key, met] : wells) {
    std::string line = key;
    int id = 0;
    // Wells that met a node, and keys that do not begin with an integer, are left out.
    if (!met && ioReadInt(line, id)) ids += std::to_string(id) + ", ";
  }
  // Each id adds a comma and a space, so the last comma is the second character from the end: "3,
  // 7, " has length 6 and index 4 becomes the full stop. The empty test keeps size() - 2 from
  // wrapping round.
  if (!ids.empty()) ids[ids.size() - 2] = '.';
  return ids;
}

// The 3D boundary lists of the working mesh, built again after a subdomain switch freed them.
void currentBoundaryLists(meshrec& mesh) {
  if (!mesh.boundaryFaces && mesh.elements.count > 0)
    bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
}

}  // namespace

bool fmMapWash1DBoundaryConditions(const std::vector<ETreeItem*>& items, EWsBcKinds<EWs1DBcEntry>& bc1D) {
  // Tested before Reset, so a false result from here leaves the stored conditions untouched.
  if (!feGetActiveCoverage() || !ptGet1DMesh() || !wsSimulationExists()) return false;
  bc1D.Reset(kWs1DKinds);
  EProgress progress;
  progress.Begin("Mapping 1D boundary conditions...", 0.01);
  std::vector<FmWashCoverage> rainfall, river;
  for (const FmWashCoverage& c : fmiWashCoverages(items)) {
    if (isRainfall(c.type))
      rainfall.push_back(c);
    else if (c.type == "1D")
      river.push_back(c);
  }
  try {
    for (std::size_t k = 0; k < rainfall.size(); ++k) {
      if (!rainfall[k].atts) continue;
      // Declared inside the loop, so the indexes of one rainfall coverage are cleared before the
      // next is mapped, also when a mapper throws.
      FmIdIndexes indexes;
      indexes.Build(rainfall[k].atts);
      fmiWash1DRainfallET(rainfall[k].coverage, *rainfall[k].atts, bc1D);
      // Rainfall takes the first 0.15 of the bar: with two coverages it moves to 0.075, then 0.15.
      progress.Update(0.15 * double(k + 1) / double(rainfall.size()));
    }
    // A model with rainfall or evapotranspiration coverages alone has no river network to map.
    if (river.empty() || !river.front().atts) return true;
    // Only the first "1D" coverage is used as the river network.
    const FmWashCoverage& network = river.front();
    FmIdIndexes indexes;
    indexes.Build(network.atts);
    using Step = void (*)(const coveragerec*, const ECovAtts&, EWsBcKinds<EWs1DBcEntry>&, FmWashRiverNetwork&);
    FmWashRiverNetwork reaches;
    // The order matters: the reaches are built first, and the same object is then handed to every
    // later step and to the gate structures. Each fraction is where the progress bar stands once
    // that step is done.
    const std::pair<Step, double> steps[] = {{fmWashBuildRiverReaches, 0.2}, {fmiWash1DSourceSink, 0.3},
                                             {fmiWash1DArcEndBcs, 0.4},      {fmiWashMapCrossSections, 0.55},
                                             {fmiWashMapReaches, 0.7}};
    for (const auto& [step, fraction] : steps) {
      step(network.coverage, *network.atts, bc1D, reaches);
      progress.Update(fraction);
    }
    // Lakes are given the rainfall coverages too, including those without attributes that the loop
    // above passed over.
    std::vector<const coveragerec*> rainfallCoverages;
    for (const FmWashCoverage& c : rainfall) rainfallCoverages.push_back(c.coverage);
    fmiWashMapLakes(network.coverage, *network.atts, rainfallCoverages, bc1D);
    progress.Update(0.85);
    fmiWashMapGateStructures(network.coverage, *network.atts, bc1D, reaches);
    progress.Update(1.0);
  } catch (const std::out_of_range&) {
    return false;
  }
  return true;
}

bool fmMapWash2DBoundaryConditions(const std::vector<ETreeItem*>& items, EWsBcKinds<EWs2DBcEntry>& bc2D) {
  meshrec& mesh = me2DMesh();
  if (!feGetActiveCoverage() || mesh.nodes.numNodes == 0 || !wsSimulationExists()) return false;
  FmSubdomainPasses passes(mesh);
  // Sized by the last node id rather than the node count, as ids may have gaps. The lower bound of
  // 0 keeps a negative id from becoming a huge size. The flux and stage mappers share these flags
  // across all coverages and subdomains.
  FmWashNodeFlags flags(static_cast<std::size_t>(std::max(0, fmiLastNodeId(mesh))), false);
  bc2D.Reset(kWs2DKinds);
  const std::vector<FmWashCoverage> coverages = fmiWashCoverages(items);
  // Built once for all subdomains, since the attribute tables do not change with the active part
  // of the mesh. Build ignores a null attribute set.
  FmIdIndexes indexes;
  for (const FmWashCoverage& c : coverages)
    if (c.type == "2D" || isRainfall(c.type)) indexes.Build(c.atts);
  FmWash2DSections sections;
  EProgress progress;
  try {
    const double m = double(coverages.size());
    for (int s = 0; s < passes.Count(); ++s) {
      passes.Activate(s);
      progress.Begin("Mapping 2D boundary conditions...", 0.01);
      // Computed anew for each subdomain, after it has been activated.
      const double tolerance = fmCompute2DNodeTolerance();
      for (std::size_t i = 0; i < coverages.size(); ++i) {
        const FmWashCoverage& c = coverages[i];
        if (!c.atts) continue;
        if (isRainfall(c.type)) {
          fmiWash2DRainfallET(c.coverage, *c.atts, bc2D);
          // Each coverage owns an equal share of the bar: with two coverages, the second one's
          // source and sink step ends at (1 + 0.4) / 2 = 0.7 and its last step at 1.0.
          progress.Update((double(i) + 0.2) / m);
        } else if (c.type == "2D") {
          fmiWash2DSourceSink(c.coverage, *c.atts, bc2D, tolerance);
          progress.Update((double(i) + 0.4) / m);
          fmiWash2DFlux(c.coverage, *c.atts, bc2D, flags, tolerance);
          progress.Update((double(i) + 0.6) / m);
          fmiWash2DStageDepth(c.coverage, *c.atts, bc2D, flags, tolerance);
          progress.Update((double(i) + 0.8) / m);
          fmiWashMap2DDischargeSections(c.coverage, *c.atts, tolerance, sections);
          progress.Update((double(i) + 1.0) / m);
        }
      }
      progress.End();
      passes.Deactivate(s);
    }
    // One entry is reused for all sections, so its id list must be emptied each time or nodes of
    // the previous section would carry over.
    EWs2DBcEntry entry;
    for (const auto& [key, nodes] : sections) {
      entry.name = sectionName(key);
      entry.idList.clear();
      for (const auto& [position, id] : nodes) entry.idList.push_back(id);
      bc2D.Append(WS2D_DISCHARGE_SECTION, entry);
    }
  } catch (const std::out_of_range&) {
    return false;
  }
  return true;
}

bool fmMapWash3DBoundaryConditions(const std::vector<ETreeItem*>& items, EWsBcKinds<EWs3DFlowBcEntry>& bc3DFlow,
                                   EWsBcKinds<EWs3DTransportBcEntry>& bc3DTransport) {
  meshrec& mesh = me3DMesh();
  if (!feGetActiveCoverage() || mesh.nodes.numNodes == 0 || !wsSimulationExists()) return false;
  FmSubdomainPasses passes(mesh);
  bc3DFlow.Reset(kWs3DFlowKinds);
  bc3DTransport.Reset(kWs3DTransportKinds);
  std::vector<FmWashCoverage> coverages;
  FmIdIndexes indexes;
  for (const FmWashCoverage& c : fmiWashCoverages(items))
    if (c.type == "3D") {
      coverages.push_back(c);
      indexes.Build(c.atts);
    }
  FmWashWellMap wells;
  FmWash3DSections sections;
  // These sets outlast the subdomain loop, so the mappers can tell which nodes and elements
  // earlier coverages or subdomains have already taken.
  std::set<int> wellNodes, fluxElements, fluxNodes, headNodes, enforcedNodes;
  EProgress progress;
  try {
    // The coverages are gone through twice per subdomain, each time for half of the bar. With two
    // coverages the divisor is 4, so the first loop ends at 2 / 4 = 0.5 and the second at 0.5 + 2
    // / 4 = 1.0.
    const double m2 = 2.0 * double(coverages.size());
    for (int s = 0; s < passes.Count(); ++s) {
      passes.Activate(s);
      // Gathered again in every subdomain, because the pointers belong to boundary lists that a
      // subdomain switch frees.
      std::vector<bdfacerec*> topFaces;
      std::vector<bdnoderec*> topNodes;
      if (!coverages.empty()) {
        currentBoundaryLists(mesh);
        elGetUpwardBoundaryFaces(mesh, topFaces);
        fmGetFaceNodes(topFaces, topNodes);
      }
      progress.Begin("Mapping 3D boundary conditions...", 0.01);
      for (std::size_t i = 0; i < coverages.size(); ++i) {
        const FmWashCoverage& c = coverages[i];
        // Wells are mapped before the attribute test, since this mapper takes a pointer that may
        // be null; the others need a set.
        fmiWash3DWells(c.coverage, c.atts, bc3DFlow, bc3DTransport, wellNodes, wells);
        progress.Update((double(i) + 0.3) / m2);
        if (!c.atts) continue;
        fmiWash3DFlux(c.coverage, *c.atts, bc3DFlow, topFaces, fluxNodes, fluxElements);
        progress.Update((double(i) + 0.6) / m2);
        fmiWash3DEnforcedHead(c.coverage, *c.atts, bc3DFlow, topNodes, enforcedNodes);
        progress.Update((double(i) + 1.0) / m2);
      }
      // A second loop, so that the fluxes of all coverages are in fluxNodes before any head is
      // mapped. In a single loop the heads of the first coverage would not see the flux nodes of
      // the second.
      for (std::size_t i = 0; i < coverages.size(); ++i) {
        const FmWashCoverage& c = coverages[i];
        if (!c.atts) continue;
        fmiWash3DHead(c.coverage, *c.atts, bc3DFlow, topNodes, fluxNodes, headNodes);
        progress.Update(0.5 + (double(i) + 0.4) / m2);
        fmiWash3DTransportBcs(c.coverage, *c.atts, topFaces, topNodes, bc3DTransport);
        progress.Update(0.5 + (double(i) + 0.6) / m2);
        fmiWashMap3DDischargeSections(c.coverage, *c.atts, sections);
        progress.Update(0.5 + (double(i) + 1.0) / m2);
      }
      progress.End();
      passes.Deactivate(s);
    }
    EWs3DFlowBcEntry entry;
    for (const auto& [key, faces] : sections) {
      entry.name = sectionName(key);
      entry.faceLists = faces;
      bc3DFlow.Append(WS3D_DISCHARGE_SECTION, entry);
    }
  } catch (const std::out_of_range&) {
    return false;
  }
  // Judged after all subdomains, because a well that misses one may meet a node in another.
  const std::string missed = missedWellIds(wells);
  if (!missed.empty())
    utMessage(MSG_WARNING, "Warning. The following wells did not intersect any mesh nodes: " + missed);
  return true;
}

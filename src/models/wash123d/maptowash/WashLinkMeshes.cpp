// The mesh linkage of Map -> WASH123D: one pass per subdomain (both meshes showing the same one),
// the builders of the links asked for, then the link file's tables and the warnings of the arcs
// that could not be linked.
#include <algorithm>
#include <functional>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageTreeItem.h"
#include "models/wash123d/maptowash/SubdomainPasses.h"
#include "models/wash123d/maptowash/WashIdWarning.h"
#include "models/wash123d/maptowash/WashMapCoverages.h"
#include "models/wash123d/maptowash/WashMeshLinks.h"
#include "models/wash123d/maptowash/WashMeshNodes.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQFileRegistry.h"
#include "zopa/ZQOptionalItems.h"
#include "zopa/ZQexception.h"

namespace {

constexpr const char* kLinkingData = "Linking Data";

// Returns the first coverage of type "1D" in the order the tree search yields, or null when there
// is no model or no such coverage.
coveragerec* networkCoverage(const ETreeItem* model) {
  std::vector<ETreeItem*> items;
  if (model) ptFindItemsOfKind(model, TI_COVER, items);
  for (ETreeItem* item : items) {
    const auto* entry = dynamic_cast<const ETreeItemCover*>(item);
    if (entry && entry->Coverage() && fmiWashCoverageType(entry->Coverage()) == "1D") return entry->Coverage();
  }
  return nullptr;
}

// Turns a builder's false into an exception, which leaves the pass loop at once, so none of the
// tables after the loop is written from partial links.
void check(bool built, int card) {
  if (!built) throw ZQOtherError("Error writing CO" + std::to_string(card) + " card data to ZOPA.");
}

// Runs the writer on a new subgroup of the group.
void inNewGroup(hid_t parent, const char* name, const std::function<void(hid_t)>& write) {
  // The handle from creation is closed straight away and the group opened again under an H5Handle,
  // which releases it even when the writer throws.
  hid_t created = -1;
  zqCreateGenericGroup(parent, name, &created);
  zqCloseGroup(created);
  H5Handle group = zqOpenGroupIfPresent(parent, name);
  if (!group.valid()) throw ZQFileError();
  write(group.get());
}

// For a group that already exists. CO2 and CO3 are written to in every pass, so creating them here
// would clash from the second pass on.
void inGroup(hid_t parent, const char* name, const std::function<void(hid_t)>& write) {
  H5Handle group = zqOpenGroupIfPresent(parent, name);
  if (!group.valid()) throw ZQFileError();
  write(group.get());
}

// Skips null entries and entries without a node, so the locator built from the result sees real
// nodes only.
std::vector<noderec*> meshNodes(const std::vector<bdnoderec*>& entries) {
  std::vector<noderec*> nodes;
  for (const bdnoderec* b : entries)
    if (b && b->node) nodes.push_back(b->node);
  return nodes;
}

// Everything the passes gather before the tables are written.
struct Gathered {
  // Lives across all subdomain passes, so that links add up and the assigned sets keep a node or
  // arc from being linked again in a later pass. 2D and 3D keep separate sets because node ids of
  // the two meshes are unrelated.
  FmWashRiverLinks river2D, river3D;
  FmWashJunctionLinks lake3D, lakeEdges, lake2D;
  FmWashDeadEndPairs deadEnds2D, deadEnds3D;
  FmWashDeadEndMarks marks2D, marks3D;
  std::set<int> assigned3D, assigned2D, assignedArcs;
};

// Uses the 2D marks when there are any and the 3D ones otherwise, so an arc that failed on both
// meshes is not listed once for each. The first part of the key is the arc id; a true value means
// failure.
void reportFailedDeadEnds(const Gathered& g) {
  const FmWashDeadEndMarks& marks = g.marks2D.empty() ? g.marks3D : g.marks2D;
  std::vector<int> arcs;
  for (const auto& [key, failed] : marks)
    if (failed) arcs.push_back(key.first);
  fmiWarnIds("The following river arcs terminate in incorrectly built dead ends:", arcs,
             "  Verify that there is an arc connecting the dead end node and  the location of the 3rd overland mesh "
             "node.");
}

}  // namespace

// Works in three stages: checks that can refuse before a file exists, one pass per subdomain that
// gathers links, then the tables and warnings. The result is true only when every step and the
// closing of the file succeeded.
bool fmWashLinkMeshes(const std::string& path, ETreeItem* modelItem, bool link1D, bool link2D, bool link3D) {
  if (link1D && !ptGet1DMesh()) return false;
  meshrec& mesh2D = me2DMesh();
  meshrec& mesh3D = me3DMesh();
  // Sized by the highest node id, with at least one slot so that an empty mesh still gives a valid
  // vector.
  std::vector<bool> linkedNodes(link2D ? static_cast<std::size_t>(std::max(1, fmiLastNodeId(mesh2D))) : 1, false);
  FmWashSurfaceMap surface;
  const coveragerec* network = networkCoverage(modelItem);
  // Without a 1D coverage there is no river network to link.
  if (!network) link1D = false;
  FmIdIndexes indexes;
  if (network) indexes.Build(fcGetCoverageAtts(network));

  // Tested before the file is created, so a mismatch leaves no file behind. The pass loop relies
  // on it too: it takes its count from the 2D mesh and uses the same index for the 3D mesh.
  if (!fmiWashSubdomainsMatch()) {
    utMessage(MSG_WARNING, "The subdomains on the 2D and 3D meshes must match. Aborting.");
    return false;
  }
  FmSubdomainPasses passes2D(mesh2D), passes3D(mesh3D);

  hid_t file = -1;
  try {
    zqCreateFile(path, &file, true);
  } catch (const ZQexception&) {
    return false;
  }
  H5Handle linking;
  bool linked = true;
  Gathered g;
  // A set, so an arc that fails in both river tables is named once in the warning.
  std::set<int> errorArcs;
  try {
    hid_t created = -1;
    zqCreateGenericGroup(file, kLinkingData, &created);
    linking = H5Handle(created, H5Gclose);
    const bool surfaceLinks = link2D && link3D;
    // Made once ahead of the loop because the surface links go to the file during each pass, while
    // the other kinds wait in memory until all passes are done.
    if (surfaceLinks)
      for (const char* name : {"CO2", "CO3"}) {
        hid_t group = -1;
        zqCreateGenericGroup(linking.get(), name, &group);
        zqCloseGroup(group);
      }
    for (int s = 0; s < passes2D.Count(); ++s) {
      // Both meshes must show subdomain s before the locators and the top surface are built, since
      // these are taken from the meshes as they then stand.
      passes2D.Activate(s);
      passes3D.Activate(s);
      EProgress progress;
      progress.Begin("Linking meshes", 0.01);
      NodePointLocator grid2D, grid3D;
      noBuildMeshPointLocator(&mesh2D.nodes, grid2D);
      // Stays empty without 3D linking, which leaves the 3D locator without nodes; the steps that
      // use it are skipped in that case.
      const std::vector<bdnoderec*> top = link3D ? fmiWashTopSurfaceNodes() : std::vector<bdnoderec*>{};
      noBuildPointLocator(meshNodes(top), grid3D, false);
      if (link1D && link2D) {
        check(fmiWashRiverLinks(network, FM_MESH_2D, g.river2D), 1);
        progress.Update(0.1);
      }
      if (surfaceLinks) {
        // Node links come before element links: the two steps share the surface map, which is
        // declared outside the loop and so carries over between passes.
        inGroup(linking.get(), "CO2",
                [&](hid_t group) { check(fmiWashSurfaceNodeLinks(grid3D, surface, group, linkedNodes), 2); });
        progress.Update(0.2);
        inGroup(linking.get(), "CO3", [&](hid_t group) { check(fmiWashSurfaceElementLinks(surface, group), 3); });
        progress.Update(0.3);
      }
      if (link1D && link3D) {
        check(fmiWashRiverLinks(network, FM_MESH_3D, g.river3D), 4);
        progress.Update(0.4);
        // The top surface nodes go along as the candidates for the polygon search; the 2D call
        // further down passes null instead.
        check(fmiWashLakeNodeLinks(network, FM_MESH_3D, grid3D, g.assigned3D, g.lake3D, &top), 5);
        progress.Update(0.5);
      }
      if (link1D && link2D) {
        // Edge links record arcs and node links record nodes, each in its own set, so neither step
        // takes anything away from the other.
        check(fmiWashLakeEdgeLinks(network, grid2D, g.assignedArcs, g.lakeEdges), 6);
        progress.Update(0.65);
        check(fmiWashLakeNodeLinks(network, FM_MESH_2D, grid2D, g.assigned2D, g.lake2D, nullptr), 7);
        progress.Update(0.8);
        check(fmiWashDeadEndLinks(network, FM_MESH_2D, g.deadEnds2D, g.marks2D, nullptr), 8);
        progress.Update(0.9);
      }
      if (link1D && link3D) {
        check(fmiWashDeadEndLinks(network, FM_MESH_3D, g.deadEnds3D, g.marks3D, &top), 9);
        progress.Update(1.0);
      }
      progress.End();
      passes2D.Deactivate(s);
      passes3D.Deactivate(s);
    }

    // The river and pair tables report a failed write without stopping the linkage.
    const std::pair<const char*, const FmWashRiverLinks*> rivers[] = {{"CO1", &g.river2D}, {"CO4", &g.river3D}};
    // Only kinds with gathered links get a group. The river writer receives errorArcs for both
    // tables, and the warning after closing reads it.
    for (const auto& [name, links] : rivers)
      if (!links->empty())
        inNewGroup(linking.get(), name, [&](hid_t group) { fmiWashWriteRiverLinks(*links, errorArcs, group); });
    const std::pair<const char*, const FmWashJunctionLinks*> junctions[] = {
        {"CO5", &g.lake3D}, {"CO6", &g.lakeEdges}, {"CO7", &g.lake2D}};
    // Lakes that found no nodes still have an entry, so one polygon lake is enough for its table
    // to be written.
    for (const auto& [name, links] : junctions)
      if (!links->empty())
        inNewGroup(linking.get(), name, [&](hid_t group) { fmiWashWriteJunctionLinks(group, *links); });
    const std::pair<const char*, const FmWashDeadEndPairs*> pairs[] = {{"CO8", &g.deadEnds2D}, {"CO9", &g.deadEnds3D}};
    for (const auto& [name, links] : pairs)
      if (!links->empty()) inNewGroup(linking.get(), name, [&](hid_t group) { fmiWashWritePairLinks(group, *links); });
  } catch (const ZQexception&) {
    // Only noted here, since the group and the file must still be closed before returning.
    linked = false;
  }
  // The group goes before the file: HDF5 by default keeps a file open while objects in it are
  // still open.
  linking.close();
  try {
    zqCloseFile(file);
  } catch (const ZQexception&) {
    linked = false;
  }
  // The warnings below are shown only for a completed link file; a failed run returns without
  // them.
  if (!linked) return false;
  fmiWarnUnlinkedArcs(std::vector<int>(errorArcs.begin(), errorArcs.end()));
  reportFailedDeadEnds(g);
  return true;
}

/*
 * Turns map features marked with a conveyance pipe into pump sites in two stages. For each mesh
 * subdomain the marked features are searched for nodes, and the finds are merged into four maps
 * under a text key that identifies feature, pipe name and site kind. Only after the last subdomain
 * are the keys read back and the sites added, so a feature crossing several subdomains still
 * becomes one site. The site functions append to the caller's list and set the kind, which must be
 * known before the key is built.
 */
#include "models/wash123d/maptowash/WashPumpSites.h"

#include <array>
#include <cstdio>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/text/GuidText.h"
#include "data/NodeList.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/MeshLookups2D.h"
#include "models/femwater/meshlookups/MeshLookups3D.h"
#include "models/wash123d/WashConveyancePipes.h"
#include "models/wash123d/maptowash/SubdomainPasses.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashLakes.h"
#include "models/wash123d/maptowash/WashMapCoverages.h"
#include "models/wash123d/maptowash/WashMeshNodes.h"

namespace {

constexpr const char* kPipe = "Conveyance pipe";
constexpr const char* kPipeName = "Pipe name";

// The GUID keeps equal feature ids of different coverages apart, and the kind keeps a lake number
// from mixing with node numbers. fmiAddPumpSites reads these four parts back in this order, so
// both must change together.
std::string siteKey(const coveragerec* coverage, int featureId, const std::string& name, int kind) {
  return utGuidToText(coverage->guid) + " " + std::to_string(featureId) + " \"" + name + "\" " + std::to_string(kind);
}

// Finds of {4, 7} in one pass and {7, 9} in the next give {4, 7, 9}. A feature without nodes gets
// no key, and so no site.
void enter(FmPumpSiteMap& map, const std::string& key, const std::vector<int>& nodes) {
  if (nodes.empty()) return;
  map[key].insert(nodes.begin(), nodes.end());
}

// 0 is no mesh kind; callers use it to pass over coverages of other types.
int meshKindOf(const std::string& type) {
  return type == "1D" ? FM_MESH_1D : type == "2D" ? FM_MESH_2D : type == "3D" ? FM_MESH_3D : 0;
}

// The sites of one coverage in this pass, into the maps of points, arc ends, arcs and polygons.
void coverageSites(const coveragerec* coverage, const ECovAtts& atts, const std::vector<bdnoderec*>& top,
                   std::array<FmPumpSiteMap, 4>& maps) {
  // One list serves all features and the searches only append, so it must be cleared before each
  // of them.
  std::vector<int> nodes;
  int kind = 0;
  for (const fpointrec* p = coverage->points.head; p; p = p->next) {
    if (!p->info || fmiIntValue(atts, FK_POINT, p->info->id, kPipe, 0) == 0) continue;
    nodes.clear();
    fmiPointSiteNodes(coverage, p, nodes, kind);
    enter(maps[0], siteKey(coverage, p->info->id, fmiTextValue(atts, FK_POINT, p->info->id, kPipeName), kind), nodes);
  }
  for (const farcrec* a = coverage->arcs.head; a; a = a->next) {
    const std::pair<const char*, const fpointrec*> ends[] = {{"Node1 ", a->startNode}, {"Node2 ", a->endNode}};
    for (const auto& [prefix, node] : ends) {
      if (!node || !node->info || fmiIntValue(atts, FK_ARC, a->id, prefix + std::string(kPipe), 0) == 0) continue;
      nodes.clear();
      fmiPointSiteNodes(coverage, node, nodes, kind);
      const std::string name = fmiTextValue(atts, FK_ARC, a->id, prefix + std::string(kPipeName));
      // The key holds the node's id, not the arc's: two arcs ending at one node with the same pipe
      // name share a site, while different names give two.
      enter(maps[1], siteKey(coverage, node->info->id, name, kind), nodes);
    }
  }
  for (const farcrec* a = coverage->arcs.head; a; a = a->next) {
    if (fmiIntValue(atts, FK_ARC, a->id, kPipe, 0) == 0) continue;
    nodes.clear();
    fmiArcSiteNodes(coverage, a, nodes, kind);
    enter(maps[2], siteKey(coverage, a->id, fmiTextValue(atts, FK_ARC, a->id, kPipeName), kind), nodes);
  }
  // The search starts at the second polygon of the list; the head is not treated as a site.
  for (const fpolyrec* p = coverage->polygons.head ? coverage->polygons.head->next : nullptr; p; p = p->next) {
    if (fmiIntValue(atts, FK_POLYGON, p->id, kPipe, 0) == 0) continue;
    nodes.clear();
    fmiPolygonSiteNodes(coverage, p, nodes, kind, top);
    enter(maps[3], siteKey(coverage, p->id, fmiTextValue(atts, FK_POLYGON, p->id, kPipeName), kind), nodes);
  }
}

}  // namespace

bool fmMapPumpSites(const std::vector<ETreeItem*>& coverageItems, EWsConveyancePipes& pipes) {
  // This comes before any pass because the loop below counts the 2D subdomains and uses the same
  // index on the 3D mesh.
  if (!fmiWashSubdomainsMatch()) {
    utMessage(MSG_WARNING, "The subdomains on the 2D and 3D meshes must match. Aborting.");
    return false;
  }
  const std::vector<FmWashCoverage> coverages = fmiWashCoverages(coverageItems);
  std::array<FmPumpSiteMap, 4> maps;
  {
    FmSubdomainPasses passes2D(me2DMesh()), passes3D(me3DMesh());
    for (int i = 0; i < passes2D.Count(); ++i) {
      passes2D.Activate(i);
      passes3D.Activate(i);
      // Collected anew in each pass, after both meshes are switched, because the top nodes belong
      // to the working 3D mesh.
      const std::vector<bdnoderec*> top = fmiWashTopSurfaceNodes();
      for (const FmWashCoverage& c : coverages)
        if (c.atts && meshKindOf(c.type) != 0) coverageSites(c.coverage, *c.atts, top, maps);
      passes2D.Deactivate(i);
      passes3D.Deactivate(i);
    }
  }
  // Sites are added in the order points, arc ends, arcs, polygons.
  for (const FmPumpSiteMap& map : maps) fmiAddPumpSites(pipes, map);
  pipes.ResetDisplay();
  return true;
}

void fmiPointSiteNodes(const coveragerec* coverage, const fpointrec* point, std::vector<int>& nodes, int& kind) {
  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (!atts || !point) return;
  const std::string type = fmiWashCoverageType(coverage);
  if (type == "1D") {
    const Point3d at{point->x, point->y, point->z};
    // A lake takes precedence over a 1D node at the same place, and its lake number goes into the
    // list instead of a node number.
    if (const int lake = fmCollectLakes(coverage, *atts).PointNumber(at)) {
      kind = WS_SITE_LAKE;
      nodes.push_back(lake);
      return;
    }
    kind = WS_SITE_1D;
    const E1DMesh* mesh = ptGet1DMesh();
    const int nearest = mesh ? noFindNearest1DMeshNode(*mesh, at.x, at.y, at.z) : -1;
    if (nearest >= 0) {
      const Point3d& p = mesh->points[static_cast<std::size_t>(nearest)];
      // The height takes part in the search but not in this test: the nearest node counts only
      // when its x and y equal the point's exactly. Index 0 becomes node 1.
      if (p.x == at.x && p.y == at.y) nodes.push_back(nearest + 1);
    }
  } else if (type == "2D") {
    kind = WS_SITE_2D;
    std::vector<noderec*> found;
    fmGet2DNodeAtPoint(point, found);
    for (const noderec* n : found) nodes.push_back(n->id);
  } else if (type == "3D") {
    kind = WS_SITE_3D;
    // Only a free point carries a screen; an arc's node has no point row.
    if (!point->info || point->info->arcLinks) return;
    const int id = point->info->id;
    std::vector<noderec*> found;
    std::vector<double> shares;
    fmGetWellScreenNodes(found, shares, point, fmiDoubleValue(*atts, FK_POINT, id, "Top scr."),
                         fmiDoubleValue(*atts, FK_POINT, id, "Bot. scr."), true);
    // The shares of the screen are dropped; a site needs only the node ids.
    for (const noderec* n : found) nodes.push_back(n->id);
  }
}

void fmiArcSiteNodes(const coveragerec* coverage, const farcrec* arc, std::vector<int>& nodes, int& kind) {
  const std::string type = fmiWashCoverageType(coverage);
  const int meshKind = meshKindOf(type);
  if (meshKind == 0) return;
  kind = type == "1D" ? WS_SITE_1D : type == "2D" ? WS_SITE_2D : WS_SITE_3D;
  std::vector<double> positions;
  // The start node is kept, since each arc is a site of its own and shares no list with a
  // neighbour. The positions are not used.
  fmWashArcMeshNodes(meshKind, arc, nodes, positions, false);
}

void fmiPolygonSiteNodes(const coveragerec* coverage, const fpolyrec* polygon, std::vector<int>& nodes, int& kind,
                         const std::vector<bdnoderec*>& topNodes) {
  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  const std::string type = fmiWashCoverageType(coverage);
  if (!atts || meshKindOf(type) == 0) return;
  if (type == "1D") {
    // A polygon that is a lake stands for the lake alone; the 1D nodes in it are not listed.
    if (const int lake = fmCollectLakes(coverage, *atts).PolygonNumber(polygon)) {
      kind = WS_SITE_LAKE;
      nodes.push_back(lake);
      return;
    }
  }
  kind = type == "1D" ? WS_SITE_1D : type == "2D" ? WS_SITE_2D : WS_SITE_3D;
  // The top nodes matter only for a 3D coverage, which limits its sites to the upper surface.
  fmiMeshNodesOnAndInPolygon(&topNodes, meshKindOf(type), polygon, nodes);
}

void fmiAddPumpSites(EWsConveyancePipes& pipes, const FmPumpSiteMap& sites) {
  for (const auto& [key, nodes] : sites) {
    // Reading takes tokens off the text, so it works on a copy of the key. The GUID and id are
    // read only to reach the name and kind, and a key that does not read back in full is passed
    // over.
    std::string line = key, guid, id, name;
    long kind = 0;
    if (!ioReadToken(line, guid) || !ioReadToken(line, id) || !ioReadToken(line, name) || !ioReadLong(line, kind))
      continue;
    pipes.AddSite(name, static_cast<std::int32_t>(kind), std::vector<std::int32_t>(nodes.begin(), nodes.end()));
  }
}

/*
 * Paints the nodes of pump sites as points, going from a linkage to its two site indices, from
 * each site to its kind, and from the kind to a point attribute. It works on shared state: the
 * pipe record from wsConveyancePipes and the flags from wsPipeHighlightFlags, where position i
 * stands for linkage i. Both drawing entry points size the flags before indexing them and end with
 * drFlush. The settings exchange fills the same three attributes that the drawing reads.
 */
#include "models/wash123d/WashPipeDisplay.h"

#include <algorithm>

#include "core/drawing/DrawCallbacks.h"
#include "core/settings/SettingsStore.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "models/wash123d/WashConveyancePipes.h"
#include "wingui/draw/Primitives2D.h"

namespace {

const char* const kSection = "Conveyance Pipe Display Options";

// The result points into the shared pipe record, so a change through it changes the set itself.
// Callers must test for null.
EDispAttPoint* pipeAttribute(int kind) {
  EWsConveyancePipes& pipes = wsConveyancePipes();
  switch (kind) {
    case WS_SITE_1D: return &pipes.display1D;
    case WS_SITE_2D: return &pipes.display2D;
    case WS_SITE_3D: return &pipes.display3D;
    default: return nullptr;
  }
}

// An index that is negative or past the end gives null, which is how a pipe end without a site
// gets skipped. The pointer lasts only as long as the sites vector is not resized.
const EWsPumpSite* siteAt(std::int32_t index) {
  const std::vector<EWsPumpSite>& sites = wsConveyancePipes().sites;
  return index >= 0 && static_cast<std::size_t>(index) < sites.size() ? &sites[index] : nullptr;
}

void drawSiteOfKind(std::int32_t index, int kind) {
  const EWsPumpSite* site = siteAt(index);
  if (site && site->kind == kind)
    if (const EDispAttPoint* att = pipeAttribute(kind)) wsDrawSiteNodes(*site, *att);
}

}  // namespace

void wsExchangePipeDisplayOptions(int mode) {
  EWsConveyancePipes& pipes = wsConveyancePipes();
  if (mode == 0 || mode == 2) pipes.SetDisplayDefaults();
  // Mode 2 ends here with the defaults just set.
  if (mode != 0 && mode != 1) return;
  if (mode == 1) stBeginSection(kSection);
  const std::pair<EDispAttPoint*, const char*> atts[] = {
      {&pipes.display1D, "1D Node"}, {&pipes.display2D, "2D Node"}, {&pipes.display3D, "3D Node"}};
  for (const auto& [att, name] : atts) {
    // Reading keeps what a missing key does not give, so the shared name serves as the fallback.
    if (mode == 0) att->Exchange(kSection, "Node", 0);
    // Read second, the own name overrides the shared one: with "Node" and "2D Node" stored, 2D
    // takes its own value while 1D and 3D take that of "Node".
    att->Exchange(kSection, name, mode);
  }
}

std::vector<bool>& wsFitPipeHighlightFlags(std::size_t count) {
  std::vector<bool>& flags = wsPipeHighlightFlags();
  // The vector only grows here, so flags already set keep their positions.
  if (flags.size() < count) flags.resize(count, false);
  return flags;
}

void wsClearPipeHighlights() {
  std::vector<bool>& flags = wsPipeHighlightFlags();
  flags.assign(flags.size(), false);
}

void wsDrawSiteNodes(const EWsPumpSite& site, const EDispAttPoint& att) {
  dpSetDispAtt(att);
  for (std::int32_t node : site.nodes) {
    if (site.kind == WS_SITE_1D) {
      const E1DMesh* mesh = ptGet1DMesh();
      // 1D node ids count from 1: with 5 points, ids 1 to 5 draw points[0] to points[4], and ids 0
      // and 6 are skipped.
      if (mesh && node >= 1 && static_cast<std::size_t>(node) <= mesh->points.size()) {
        const Point3d& p = mesh->points[node - 1];
        dpDrawPoint(p.x, p.y, p.z, 0);
      }
    } else if (site.kind == WS_SITE_2D || site.kind == WS_SITE_3D) {
      const meshrec& mesh = site.kind == WS_SITE_2D ? me2DMesh() : me3DMesh();
      if (const noderec* n = noFindNodeById(&mesh.nodes, node)) dpDrawPoint(n->x, n->y, n->z, 0);
    }
  }
}

const EDispAttPoint* wsPipeSiteAttribute(int kind, bool mesh) {
  if (!mesh) return pipeAttribute(kind);
  switch (kind) {
    case WS_SITE_1D: return &mdGet1DMeshDispOpts().node;
    case WS_SITE_2D: return &mdGet2DMeshDispOpts().node;
    case WS_SITE_3D: return &mdGet3DMeshDispOpts().node;
    default: return nullptr;
  }
}

void wsDrawHighlightedPipes(int kindA, int kindB) {
  const EWsConveyancePipes& pipes = wsConveyancePipes();
  const std::vector<bool>& flags = wsFitPipeHighlightFlags(pipes.linkages.size());
  for (std::size_t i = 0; i < pipes.linkages.size(); ++i) {
    if (!flags[i]) continue;
    for (int kind : {kindA, kindB}) {
      drawSiteOfKind(pipes.linkages[i].site1, kind);
      drawSiteOfKind(pipes.linkages[i].site2, kind);
    }
  }
  for (int kind : {kindA, kindB})
    if (EDispAttPoint* att = pipeAttribute(kind)) att->SetDirty(0);
  drFlush();
}

void wsToggleHighlightedPipe(std::size_t linkage) {
  EWsConveyancePipes& pipes = wsConveyancePipes();
  // The size covers the row as well as the linkages: row 7 with 3 linkages needs 8 flags.
  std::vector<bool>& flags = wsFitPipeHighlightFlags(std::max(linkage + 1, pipes.linkages.size()));
  flags[linkage] = !flags[linkage];
  pipes.highlightActive = true;
  if (linkage >= pipes.linkages.size()) return;
  const bool on = flags[linkage];
  // A cleared pipe is painted over in the mesh's own node attribute, which hides the pipe colour
  // without a full redraw.
  for (std::int32_t index : {pipes.linkages[linkage].site1, pipes.linkages[linkage].site2})
    if (const EWsPumpSite* site = siteAt(index))
      if (const EDispAttPoint* att = wsPipeSiteAttribute(site->kind, !on)) wsDrawSiteNodes(*site, *att);
  drFlush();
}

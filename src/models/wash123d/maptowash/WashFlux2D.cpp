// Flux boundaries on the 2D mesh edges: upstream and downstream fluxes along the boundary (or, for a
// downstream arc that enters the mesh, along its chain of nodes) and the downstream variable
// boundary, whose nodes stay free for its stage.
#include "data/NodeList.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/femwater/meshlookups/MeshLookups2D.h"
#include "models/wash123d/maptowash/WashFeatureValues.h"
#include "models/wash123d/maptowash/WashKindMappers.h"
#include "models/wash123d/maptowash/WashNodeFlags.h"

void fmiWash2DFlux(const coveragerec* coverage, const ECovAtts& atts, EWsBcKinds<EWs2DBcEntry>& lists,
                   FmWashNodeFlags& nodeFlags, double tolerance) {
  if (!coverage) return;
  for (const farcrec* a = coverage->arcs.head; a; a = a->next) {
    const std::string type = fmiTextValue(atts, FK_ARC, a->id, "Flow bc");
    const bool variable = type == "downstream variable bndy";
    int kind = -1;
    std::vector<FmMeshEdge> edges;
    if (type == "upstream flux bndy" || variable) {
      kind = variable ? WS2D_DOWNSTREAM_VARIABLE : WS2D_UPSTREAM_FLUX;
      fmGetBoundaryEdgesAlongArc(a, tolerance, edges);
    } else if (type == "downstream flux bndy") {
      if (fmArcOnMeshBoundary(tolerance, a)) {
        kind = WS2D_DOWNSTREAM_FLUX;
        fmGetBoundaryEdgesAlongArc(a, tolerance, edges);
      } else {
        kind = WS2D_RIVER_FLUX;
        fmGetNodeChainAlongArc(a, edges, tolerance);
      }
    } else {
      continue;
    }
    EWs2DBcEntry entry;
    entry.value = -1.0, entry.id = 0, entry.secondNodeId = 0, entry.curveId = -1;
    const int series = fmiIntValue(atts, FK_ARC, a->id, "Flux TS");
    if (series == -1)
      entry.value = fmiDoubleValue(atts, FK_ARC, a->id, "Flux", -1.0);
    else
      entry.curveId = fmiSharedCurve(series);
    for (const FmMeshEdge& edge : edges) {
      entry.id = edge[0]->id;
      entry.secondNodeId = edge[1]->id;
      if (!variable) {
        fmiFlagNode(nodeFlags, edge[0]->id);
        fmiFlagNode(nodeFlags, edge[1]->id);
      }
      lists.Append(static_cast<std::size_t>(kind), entry);
    }
  }
}

/*
 * Builds, measures and draws the legend of the boundary symbols. presentKinds scans the mesh for
 * what its shown parts carry, and fwBuildBcLegend turns that into rows, leaving out symbols that
 * are switched off. The width and the drawing both come from these rows, so they agree on what is
 * listed. fwInstallBcLegend hands the two callbacks to the display code.
 */
#include "models/femwater/FemwaterBcLegend.h"

#include <utility>

#include "display/AttributeLegend.h"
#include "display/DisplayListBuild.h"
#include "display/LegendLayout.h"
#include "display/LegendLists.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterBcLists.h"
#include "models/femwater/FemwaterDisplayOptions.h"

namespace {

// What the shown parts of the mesh carry, one flag per legend row.
struct PresentKinds {
  // Indexed by bcType, so the three face kinds must stay within 0 to 2.
  bool faceFlow[3] = {}, faceConc[3] = {};
  bool head = false, headConc = false, well = false, wellConc = false;
};

bool nodeShown(const noderec* node) { return node && (node->flags & NODE_SHOWN); }

// Flags only ever turn on during the scan, so one shown face or node is enough for a row. Faces
// and boundary nodes are judged by their own shown flag, wells by that of their node.
PresentKinds presentKinds(const meshrec& mesh) {
  PresentKinds k;
  for (const bdfacerec* face = mesh.boundaryFaces; face; face = face->next) {
    if (!(face->flags & BD_SHOWN)) continue;
    // The range test keeps a bcType outside the three face kinds from indexing past the array.
    if (face->flowBc && face->flowBc->bcType >= 0 && face->flowBc->bcType < 3) k.faceFlow[face->flowBc->bcType] = true;
    if (face->concBc && face->concBc->bcType >= 0 && face->concBc->bcType < 3) k.faceConc[face->concBc->bcType] = true;
  }
  for (const bdnoderec* cell = mesh.boundaryNodes; cell; cell = cell->next) {
    if (!(cell->flags & BD_SHOWN)) continue;
    k.head = k.head || cell->headBc;
    k.headConc = k.headConc || cell->concBc;
  }
  for (const fwwellrec* well = mesh.fwWells; well; well = well->next) {
    if (!nodeShown(well->node)) continue;
    k.well = k.well || well->flow;
    k.wellConc = k.wellConc || well->conc;
  }
  return k;
}

// Width 0 stands for no legend, either because the switch is off or because no row is left.
int labelWidth() {
  if (!fwDispAtts().symbolLegend.IsOn()) return 0;
  std::vector<EDispAtt*> attributes;
  std::vector<std::string> labels;
  fwBuildBcLegend(attributes, labels);
  return attributes.empty() ? 0 : dpAttributeLegendWidth(fwGetBcLegendTitle(), labels);
}

void buildLegend(dpLegendPosition& position, unsigned char force) {
  EDispAtt& legend = fwDispAtts().symbolLegend;
  dpListBuild b;
  b.name = "Legend_Femwater";
  // Built anew each pass, as the other model legends: its place moves with the legends below it.
  b.needsRebuild = true;
  b.optionOn = legend.IsOn() != 0;
  b.objectShown = me3DMesh().visible && me3DMesh().nodes.numNodes > 0;
  // The position is captured by reference, so drawing works on the caller's legend position and
  // not on a copy.
  b.body = [&position] {
    fwDrawBcLegend(position);
    return false;
  };
  b.markBuilt = [&legend] { legend.SetDirty(0); };
  dpBuildLegendList(std::move(b), kAttributeLegendFont, force);
}

}  // namespace

void fwBuildBcLegend(std::vector<EDispAtt*>& attributes, std::vector<std::string>& labels) {
  attributes.clear();
  labels.clear();
  const meshrec& mesh = me3DMesh();
  // Both vectors are already empty here, so a caller never keeps rows from an earlier mesh.
  if (!mesh.nodes.first) return;
  const PresentKinds k = presentKinds(mesh);
  fwdispoptsrec& a = fwDispAtts();
  // The order of this table is the order of the rows in the legend.
  const struct {
    EDispAtt* att;
    bool present;
    const char* label;
  } rows[] = {
      {&a.gradFluxConc, k.faceConc[FW_GRAD_FLUX], "Grad. flux conc."},
      {&a.gradFlux, k.faceFlow[FW_GRAD_FLUX], "Grad. flux"},
      {&a.fluxConc, k.faceConc[FW_FLUX], "Flux conc."},
      {&a.flux, k.faceFlow[FW_FLUX], "Flux"},
      {&a.headConc, k.headConc, "Head conc."},
      {&a.head, k.head, "Head"},
      {&a.rainSeepConc, k.faceConc[FW_RAIN_SEEP], "Variable conc."},
      {&a.rainSeep, k.faceFlow[FW_RAIN_SEEP], "Variable"},
      {&a.wellConc, k.wellConc, "Well conc."},
      {&a.wells, k.well, "Well"},
  };
  for (const auto& row : rows) {
    // Being present is not enough: with flux faces and heads shown but the flux symbol off, only
    // "Head" is listed.
    if (!row.present || !row.att->IsOn()) continue;
    attributes.push_back(row.att);
    labels.push_back(row.label);
  }
}

std::string fwGetBcLegendTitle() { return "FEMWATER BC Symbols"; }

void fwDrawBcLegend(dpLegendPosition& position) {
  std::vector<EDispAtt*> attributes;
  std::vector<std::string> labels;
  fwBuildBcLegend(attributes, labels);
  if (!attributes.empty()) dpDrawLegendBlock(position, fwGetBcLegendTitle(), labels, attributes);
}

void fwInstallBcLegend() { dpSetModelLegend(dpModelLegend::Femwater, {labelWidth, buildLegend}); }

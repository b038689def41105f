/*
 * Draws the FEMWATER boundary conditions as display lists: a symbol list per kind, one for the
 * values and one for the wells. The symbol functions differ only in list name, attribute, value
 * slot and kind, and share drawNodeSymbolList and drawFaceSymbolList. Drawing starts in
 * dpDisplayFemwaterLists, which mdInstallFemwaterDrawing adds to the scene; on each call the lists
 * are rebuilt if dirty or forced. Attributes come from fwDispAtts, and the mesh from me3DMesh.
 */
#include "models/femwater/FemwaterBcSymbols.h"

#include <map>
#include <string>

#include "base/text/FormatReal.h"
#include "core/drawing/DrawCallbacks.h"
#include "display/DisplayListBuild.h"
#include "display/SceneSteps.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/display/MeshDisplayLists.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterBcLists.h"
#include "wingui/draw/Text.h"

namespace {

bool femwaterBcSymbolsNodeShown(const noderec* node) { return node && (node->flags & NODE_SHOWN); }

using BcSlot = std::unique_ptr<fwbcrec>;

// One node symbol list: the boundary nodes whose slot (head or concentration) holds a value.
void drawNodeSymbolList(const char* name, EDispAttSymbol& att, bdnoderec* list, BcSlot bdnoderec::*slot,
                        bool rebuild) {
  // The slot is a pointer to member, so the same loop serves heads and concentrations. A node
  // needs both a value in that slot and its shown flag.
  mdBuildMeshList(name, att, me3DMesh(), rebuild, [&] {
    for (const bdnoderec* cell = list; cell; cell = cell->next)
      if (cell->*slot && femwaterBcSymbolsNodeShown(cell->node)) dpDrawAttSymbol(cell->node->x, cell->node->y, cell->node->z, att);
    return false;
  });
}

// One face symbol list: the shown faces whose flow or concentration value is of the kind.
void drawFaceSymbolList(const char* name, EDispAttSymbol& att, bdfacerec* list, BcSlot bdfacerec::*slot, int kind,
                        bool rebuild) {
  mdBuildMeshList(name, att, me3DMesh(), rebuild, [&] {
    for (const bdfacerec* face = list; face; face = face->next) {
      // A face has one flow and one concentration value, each of a single kind, so it appears in
      // at most one of the three lists for each slot.
      const fwbcrec* bc = (face->*slot).get();
      if (!bc || bc->bcType != kind || !(face->flags & BD_SHOWN)) continue;
      const Point3d center = mdGetBoundaryFaceCenter(*face);
      dpDrawAttSymbol(center.x, center.y, center.z, att);
    }
    return false;
  });
}

// Joins the nodes of each super-node well in the order of the well list. Nodes 4, 7 and 9 give the
// segments 4-7 and 7-9; a group with one node draws nothing. The shown flag of the nodes is not
// consulted, unlike for the symbols.
void drawWellScreens() {
  const fwdispoptsrec& a = fwDispAtts();
  std::map<std::string, std::vector<noderec*>> groups;
  fwGroupSuperNodeWells(groups, me3DMesh().fwWells);
  for (const auto& group : groups) {
    const std::vector<noderec*>& well = group.second;
    dpSetColor(a.wellSuperNode.GetColor());
    dpSetLineStyle(a.wellSuperNode.style, a.wellSuperNode.width);
    for (std::size_t i = 1; i < well.size(); ++i)
      dpDrawLine({well[i - 1]->x, well[i - 1]->y, well[i - 1]->z}, {well[i]->x, well[i]->y, well[i]->z});
  }
}

// "FW_WellBC", rebuilt when a well attribute changed.
void drawWellList(unsigned char force) {
  fwdispoptsrec& a = fwDispAtts();
  dpListBuild b;
  b.name = "FW_WellBC";
  // One list holds the flow symbols, the concentration symbols and the screens, so a change to any
  // of the three attributes rebuilds it.
  b.needsRebuild = a.wells.IsDirty() || a.wellConc.IsDirty() || a.wellSuperNode.IsDirty();
  b.optionOn = a.wells.IsOn() || a.wellSuperNode.IsOn();
  b.objectShown = me3DMesh().visible;
  b.body = [] {
    mdDrawFemwaterWells(me3DMesh().fwWells);
    return false;
  };
  // All three dirty flags are cleared together; one left set would ask for a rebuild again on the
  // next pass.
  b.markBuilt = [&a] {
    a.wells.SetDirty(0);
    a.wellConc.SetDirty(0);
    a.wellSuperNode.SetDirty(0);
  };
  dpBuildList(b, force);
}

// The lists in their drawing order: face conditions, node conditions, values, wells.
void dpDisplayFemwaterLists(unsigned char force) {
  // The force flag arrives as an unsigned char and becomes a bool here, so any nonzero value
  // forces the rebuild.
  mdDrawFemwaterFaceBcs(me3DMesh().boundaryFaces, force);
  mdDrawFemwaterNodeBcs(me3DMesh().boundaryNodes, force);
  mdDrawFemwaterBcValues(force);
  drawWellList(force);
}

}  // namespace

// The face index counts from 0 within its element, as stored in the boundary record.
Point3d mdGetBoundaryFaceCenter(const bdfacerec& face) { return mdGetFaceCentroid(face.element, face.face); }

void mdDrawFemwaterHeadBcs(bdnoderec* list, bool rebuild) {
  drawNodeSymbolList("FW_Head", fwDispAtts().head, list, &bdnoderec::headBc, rebuild);
}

void mdDrawFemwaterHeadConcBcs(bdnoderec* list, bool rebuild) {
  drawNodeSymbolList("FW_HeadConc", fwDispAtts().headConc, list, &bdnoderec::concBc, rebuild);
}

void mdDrawFemwaterRainSeepBcs(bdfacerec* list, bool rebuild) {
  drawFaceSymbolList("FW_RainSeep", fwDispAtts().rainSeep, list, &bdfacerec::flowBc, FW_RAIN_SEEP, rebuild);
}

void mdDrawFemwaterFluxBcs(bdfacerec* list, bool rebuild) {
  drawFaceSymbolList("FW_Flux", fwDispAtts().flux, list, &bdfacerec::flowBc, FW_FLUX, rebuild);
}

void mdDrawFemwaterGradFluxBcs(bdfacerec* list, bool rebuild) {
  drawFaceSymbolList("FW_GradFlux", fwDispAtts().gradFlux, list, &bdfacerec::flowBc, FW_GRAD_FLUX, rebuild);
}

void mdDrawFemwaterRainSeepConcBcs(bdfacerec* list, bool rebuild) {
  drawFaceSymbolList("FW_RainSeepConc", fwDispAtts().rainSeepConc, list, &bdfacerec::concBc, FW_RAIN_SEEP,
                     rebuild);
}

void mdDrawFemwaterFluxConcBcs(bdfacerec* list, bool rebuild) {
  drawFaceSymbolList("FW_FluxConc", fwDispAtts().fluxConc, list, &bdfacerec::concBc, FW_FLUX, rebuild);
}

void mdDrawFemwaterGradFluxConcBcs(bdfacerec* list, bool rebuild) {
  drawFaceSymbolList("FW_GradFluxConc", fwDispAtts().gradFluxConc, list, &bdfacerec::concBc, FW_GRAD_FLUX,
                     rebuild);
}

void mdDrawFemwaterNodeBcs(bdnoderec* list, bool rebuild) {
  mdDrawFemwaterHeadBcs(list, rebuild);
  mdDrawFemwaterHeadConcBcs(list, rebuild);
}

void mdDrawFemwaterFaceBcs(bdfacerec* list, bool rebuild) {
  mdDrawFemwaterRainSeepBcs(list, rebuild);
  mdDrawFemwaterFluxBcs(list, rebuild);
  mdDrawFemwaterGradFluxBcs(list, rebuild);
  mdDrawFemwaterRainSeepConcBcs(list, rebuild);
  mdDrawFemwaterFluxConcBcs(list, rebuild);
  mdDrawFemwaterGradFluxConcBcs(list, rebuild);
}

// Does not look at the shown flag or the symbol switches; mdDrawFemwaterBcValues tests those
// before calling.
void mdDrawFemwaterBcValue(const bdnoderec& cell, bool flow) {
  const EDispAttFontKVX& format = fwDispAtts().bcValues;
  const fwbcrec* bc = (flow ? cell.headBc : cell.concBc).get();
  // An elevation head passes this test and is written with its stored value, like a constant.
  if (!bc || !cell.node || bc->valueType == FW_TRANSIENT) return;
  // Automatic format overrides the other two settings. With it off, precision 3 and scientific on
  // give 3 digits and an exponent; with it on, digits is -1 and no exponent is asked for.
  const int digits = format.autoformat ? -1 : format.precision;
  const int flags = format.scientific && !format.autoformat ? FORMAT_EXPONENT : 0;
  const Point3d at{cell.node->x - 1.0, cell.node->y - 1.0, cell.node->z - 2.0};
  dpDrawTextRotated(ouFormatReal(bc->value, digits, 15, flags), at, nullptr, nullptr, format.font, 0, 0);
}

void mdDrawFemwaterBcValues(bool rebuild) {
  fwdispoptsrec& a = fwDispAtts();
  meshrec& mesh = me3DMesh();
  dpListBuild b;
  b.name = "FW_BCValues";
  // The values stand beside the head or flux-concentration symbols; without either there is nothing to write.
  b.needsRebuild = a.bcValues.IsDirty() && (a.head.IsOn() || a.fluxConc.IsOn());
  // The switch of the values decides whether the list is shown; the head and flux-concentration
  // switches decide which values go into it.
  b.optionOn = a.bcValues.IsOn() != 0;
  b.objectShown = mesh.visible;
  b.body = [&a, &mesh] {
    // A mesh without nodes leaves the list empty, before any attribute or font is set.
    if (!mesh.nodes.first) return false;
    dpSetDispAtt(a.bcValues);
    drSetFont(a.bcValues.font);
    for (const bdnoderec* cell = mesh.boundaryNodes; cell; cell = cell->next) {
      if (!femwaterBcSymbolsNodeShown(cell->node)) continue;
      // The two values of a node are tested separately, so a node can write both; they then start
      // at the same point.
      if (cell->headBc && a.head.IsOn()) mdDrawFemwaterBcValue(*cell, true);
      if (cell->concBc && a.fluxConc.IsOn()) mdDrawFemwaterBcValue(*cell, false);
    }
    return false;
  };
  // The flag is cleared through the build and not in the drawing code, so drawing a value on its
  // own leaves it as it was.
  b.markBuilt = [&a] { a.bcValues.SetDirty(0); };
  // The font is selected before the list is begun, so its glyph lists are not made inside it.
  drSetFont(a.bcValues.font);
  dpBuildList(b, rebuild);
}

// The node is dereferenced without a test, so callers must pass a well that has one;
// mdDrawFemwaterWells makes sure of it through the shown test.
void mdDrawFemwaterWellSymbols(const fwwellrec& well) {
  const fwdispoptsrec& a = fwDispAtts();
  const noderec& n = *well.node;
  if (a.wells.IsOn() && well.flow) dpDrawAttSymbol(n.x, n.y, n.z, a.wells);
  if (a.wellConc.IsOn() && well.conc) dpDrawAttSymbol(n.x, n.y, n.z, a.wellConc);
}

// Symbols are drawn only for wells with a flow value and while the flow symbol is on, so a
// concentration symbol here depends on both. The screens have a switch of their own and take their
// wells from the 3D mesh, not from the argument.
void mdDrawFemwaterWells(const fwwellrec* wells) {
  if (fwDispAtts().wells.IsOn())
    for (const fwwellrec* well = wells; well; well = well->next)
      if (well->flow && femwaterBcSymbolsNodeShown(well->node)) mdDrawFemwaterWellSymbols(*well);
  if (fwDispAtts().wellSuperNode.IsOn()) drawWellScreens();
}

void mdInstallFemwaterDrawing() {
  // The initializer of a local static runs on the first call only, so further calls do not add the
  // step a second time and the lists are not drawn twice.
  static const bool installed = [] {
    dpAddSceneStep(dpSceneStep::Femwater, dpDisplayFemwaterLists);
    return true;
  }();
  (void)installed;
}

/*
 * Lets display settings be edited on a private set of records and written back in one step. Load
 * fills the records from the map's live settings, the row functions return labelled pointers into
 * them, and Store copies them back. A row carries a label and up to three pointers, in the order
 * symbol, line, fill, with null where the entry has no such setting. Because rows point into the
 * records, the records object must outlive them, and a copy of it is not what existing rows refer
 * to.
 */
#include "map/display/MapDisplayRows.h"

// Overwrites all six records, so edits not yet stored are lost when it is called again.
void MapDisplayRecords::Load() {
  options = feMapDisplayOptions();
  modaem = feMapModaemBcDisplay();
  femwater = feMapFemwaterBcDisplay();
  seep2d = feMapSeep2dBcDisplay();
  modflow = feMapModflowBcDisplay();
  wash = feMapWashBcDisplay();
}

// Writes back every record, not only the model whose rows were shown. A live setting changed
// elsewhere since Load is therefore replaced by the loaded value. A record added to Load must be
// added here too.
void MapDisplayRecords::Store() const {
  feMapDisplayOptions() = options;
  feMapModaemBcDisplay() = modaem;
  feMapFemwaterBcDisplay() = femwater;
  feMapSeep2dBcDisplay() = seep2d;
  feMapModflowBcDisplay() = modflow;
  feMapWashBcDisplay() = wash;
}

namespace {

// Areal entries, from specified head to river, have a line and a fill. Wells and refine points
// have only a symbol, while barriers and streams have a symbol and a line but no fill.
std::vector<MapDisplayRow> modflowRows(MapModflowBcDisplay& r) {
  using M = MapModflowBcDisplay;
  auto* s = r.symbols;
  auto* l = r.lines;
  auto* f = r.fills;
  return {{"Specified head", &s[M::kSpecHead], &l[M::kLineSpecHead], &f[M::kFillSpecHead]},
          {"Specified conc.", &s[M::kSpecConc], &l[M::kLineSpecConc], &f[M::kFillSpecConc]},
          {"Specified flow", nullptr, &l[M::kLineSpecFlow], &f[M::kFillSpecFlow]},
          {"General head", &s[M::kGenHead], &l[M::kLineGenHead], &f[M::kFillGenHead]},
          {"Mass load", &s[M::kMassLoad], &l[M::kLineMassLoad], &f[M::kFillMassLoad]},
          {"Drain", &s[M::kDrain], &l[M::kLineDrain], &f[M::kFillDrain]},
          {"Seepage Face", &s[M::kSeepage], &l[M::kLineSeepage], &f[M::kFillSeepage]},
          {"River", &s[M::kRiver], &l[M::kLineRiver], &f[M::kFillRiver]},
          {"Barrier", &s[M::kBarrier], &l[M::kLineBarrier], nullptr},
          {"Well", &s[M::kWell], nullptr, nullptr},
          {"Refine", &s[M::kRefine], nullptr, nullptr},
          {"Stream", &s[M::kStream], &l[M::kLineStream], nullptr},
          {"MODAEM head", nullptr, &l[M::kLineHeadBoundary], nullptr}};
}

// The symbol, line and fill arrays are indexed by separate constants, so each column must use the
// one meant for its array. Specified head is the one row here with both a symbol and a line.
std::vector<MapDisplayRow> femwaterRows(MapFemwaterBcDisplay& r) {
  using F = MapFemwaterBcDisplay;
  auto* s = r.symbols;
  auto* l = r.lines;
  auto* f = r.fills;
  return {{"Refine", &s[F::kRefine], nullptr, nullptr},
          {"Well", &s[F::kWell], nullptr, nullptr},
          {"Specified head", &s[F::kSpecHead], &l[F::kLineSpecHead], nullptr},
          {"Specified flux", nullptr, &l[F::kLineSpecFlux], &f[F::kFillSpecFlux]},
          {"Variable flux", nullptr, &l[F::kLineVarFlux], &f[F::kFillVarFlux]},
          {"Specified conc.", nullptr, &l[F::kLineSpecConc], nullptr},
          {"Specified mass flux", nullptr, &l[F::kLineSpecMassFlux], &f[F::kFillSpecMassFlux]},
          {"Variable conc.", nullptr, &l[F::kLineVarConc], &f[F::kFillVarConc]}};
}

// Every row has a symbol and none has a fill, so the third pointer is null throughout. Well and
// particle have no line either.
std::vector<MapDisplayRow> modaemRows(MapModaemBcDisplay& r) {
  using A = MapModaemBcDisplay;
  auto* s = r.symbols;
  auto* l = r.lines;
  return {{"Specified flux", &s[A::kSpecFlux], &l[A::kLineSpecFlux], nullptr},
          {"Specified flow", &s[A::kSpecFlow], &l[A::kLineSpecFlow], nullptr},
          {"Specified head", &s[A::kSpecHead], &l[A::kLineSpecHead], nullptr},
          {"River", &s[A::kRiver], &l[A::kLineRiver], nullptr},
          {"Drain", &s[A::kDrain], &l[A::kLineDrain], nullptr},
          {"General Head", &s[A::kGenHead], &l[A::kLineGenHead], nullptr},
          {"Barrier", &s[A::kBarrier], &l[A::kLineBarrier], nullptr},
          {"Well", &s[A::kWell], nullptr, nullptr},
          {"Particle", &s[A::kParticle], nullptr, nullptr}};
}

// Shares its record with the 1D and 2D rows, so changes to the constants affect all three. The
// four head rows fill every column, while the flux and concentration rows have a line and a fill
// but no symbol.
std::vector<MapDisplayRow> wash3dRows(MapWashBcDisplay& r) {
  using W = MapWashBcDisplay;
  auto* s = r.symbols;
  auto* l = r.lines;
  auto* f = r.fills;
  return {{"Refine", &s[W::kRefine], nullptr, nullptr},
          {"Well", &s[W::kWell], nullptr, nullptr},
          {"Specified head", &s[W::kSpecHead], &l[W::kLineSpecHead], &f[W::kFillSpecHead]},
          {"Equivalent head", &s[W::kEquivHead], &l[W::kLineEquivHead], &f[W::kFillEquivHead]},
          {"Specified flux", nullptr, &l[W::kLineSpecFlux], &f[W::kFillSpecFlux]},
          {"Variable flux", nullptr, &l[W::kLineVarFlux], &f[W::kFillVarFlux]},
          {"Enforced total head", &s[W::kEnfHead], &l[W::kLineEnfHead], &f[W::kFillEnfHead]},
          {"Init. enforced total head", &s[W::kEnfHeadInit], &l[W::kLineEnfHeadInit], &f[W::kFillEnfHeadInit]},
          {"Specified conc.", nullptr, &l[W::kLineSpecConc], &f[W::kFillSpecConc]},
          {"Specified mass flux", nullptr, &l[W::kLineSpecMassFlux], &f[W::kFillSpecMassFlux]},
          {"Variable conc.", nullptr, &l[W::kLineVarConc], &f[W::kFillVarConc]},
          {"Dicharge x-sect.", nullptr, &l[W::kLineDisXSect3D], nullptr}};
}

// Each row uses exactly one column: the first eight are symbols, the next four lines, and the lake
// a fill. Several entries have constants of their own beside the 2D or 3D ones, such as kRefine1D
// next to kRefine, and must not be swapped for them.
std::vector<MapDisplayRow> wash1dRows(MapWashBcDisplay& r) {
  using W = MapWashBcDisplay;
  auto* s = r.symbols;
  auto* l = r.lines;
  auto* f = r.fills;
  return {{"Refine", &s[W::kRefine1D], nullptr, nullptr},
          {"Dead end", &s[W::kDeadEnd], nullptr, nullptr},
          {"Source/sink", &s[W::kSourceSink1D], nullptr, nullptr},
          {"Specified stage", &s[W::kSpecStage1D], nullptr, nullptr},
          {"Specified depth", &s[W::kSpecDepth1D], nullptr, nullptr},
          {"Specified flow", &s[W::kSpecFlow], nullptr, nullptr},
          {"Specified stage tidal", &s[W::kSpecStageTidal1D], nullptr, nullptr},
          {"Specified depth tidal", &s[W::kSpecDepthTidal1D], nullptr, nullptr},
          {"River", nullptr, &l[W::kLineRiver], nullptr},
          {"River bank", nullptr, &l[W::kLineRiverBank], nullptr},
          {"Single gate structure", nullptr, &l[W::kLineSingleGate], nullptr},
          {"Multiple gate structure", nullptr, &l[W::kLineMultipleGate], nullptr},
          {"Lake", nullptr, nullptr, &f[W::kFillLake]}};
}

// Rainfall and ET are fills only, the source/sink, stage and depth rows use all three columns, and
// the boundary and cross-section rows are lines only.
std::vector<MapDisplayRow> wash2dRows(MapWashBcDisplay& r) {
  using W = MapWashBcDisplay;
  auto* s = r.symbols;
  auto* l = r.lines;
  auto* f = r.fills;
  return {{"Rainfall", nullptr, nullptr, &f[W::kFillRainfall]},
          {"ET", nullptr, nullptr, &f[W::kFillET]},
          {"Source/sink", &s[W::kSourceSink], &l[W::kLineSourceSink], &f[W::kFillSourceSink]},
          {"Specified stage", &s[W::kSpecStage], &l[W::kLineSpecStage], &f[W::kFillSpecStage]},
          {"Specified Depth", &s[W::kSpecDepth], &l[W::kLineSpecDepth], &f[W::kFillSpecDepth]},
          {"Specified stage tidal", &s[W::kSpecStageTidal], &l[W::kLineSpecStageTidal], &f[W::kFillSpecStageTidal]},
          {"Specified Depth tidal", &s[W::kSpecDepthTidal], &l[W::kLineSpecDepthTidal], &f[W::kFillSpecDepthTidal]},
          {"Upstream flux bndy", nullptr, &l[W::kLineUpFlux], nullptr},
          {"Downstream flux bndy", nullptr, &l[W::kLineDownFlux], nullptr},
          {"Variable bndy", nullptr, &l[W::kLineVariable], nullptr},
          {"Dicharge x-sect.", nullptr, &l[W::kLineDisXSect], nullptr}};
}

// Each entry has a symbol, and all but refine have a line. No fill is offered.
std::vector<MapDisplayRow> seep2dRows(MapSeep2dBcDisplay& r) {
  using S = MapSeep2dBcDisplay;
  auto* s = r.symbols;
  auto* l = r.lines;
  return {{"Refine", &s[S::kRefine], nullptr, nullptr},
          {"Head BC", &s[S::kHead], &l[S::kLineHead], nullptr},
          {"Exit face BC", &s[S::kExitFace], &l[S::kLineExitFace], nullptr},
          {"Flow rate BC", &s[S::kFlowRate], &l[S::kLineFlowRate], nullptr}};
}

}  // namespace

// Here the three columns stand for points, arcs and polygons, matching the symbol, line and fill
// order of the model rows. These rows do not depend on the model.
std::vector<MapDisplayRow> feMapGeneralDisplayRows(MapDisplayRecords& records) {
  MapDisplayOptions& o = records.options;
  return {{"ID", &o.pointIds, &o.arcIds, &o.polygonIds},
          {"Labels", &o.pointLabels, &o.arcLabels, &o.polygonLabels},
          {"Objects", &o.points, &o.arcs, &o.polygons}};
}

// Names are compared exactly, including case, so "Modflow" matches nothing and gives an empty
// list. The coverage type counts only for WASH123D: "MODFLOW" with type "1D" still returns the
// MODFLOW rows.
std::vector<MapDisplayRow> feMapModelDisplayRows(MapDisplayRecords& records, const std::string& model,
                                                 const std::string& washCoverageType) {
  if (model == "MODFLOW") return modflowRows(records.modflow);
  if (model == "FEMWATER") return femwaterRows(records.femwater);
  if (model == "MODAEM") return modaemRows(records.modaem);
  if (model == "SEEP2D") return seep2dRows(records.seep2d);
  // Past this line the model is WASH123D, and only the coverage type is left to decide.
  if (model != "WASH123D") return {};
  if (washCoverageType == "3D") return wash3dRows(records.wash);
  if (washCoverageType == "1D") return wash1dRows(records.wash);
  // The 2D rows serve as the default, so an empty or unfamiliar type gets them as well as "2D".
  return wash2dRows(records.wash);
}

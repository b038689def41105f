/*
 * Chooses the colour, line, symbol or fill in which a map point, arc or polygon is shown. Each
 * public function starts from the general map option, lets the boundary condition stored for the
 * feature replace it according to the coverage's model, then applies a colour of the feature's own
 * where there is one, and lastly the inactive-coverage colour. The model functions differ mainly
 * in which columns they read and in their row tables, which applyRows searches. Later steps
 * overwrite earlier ones, so their order is the order of precedence. Nothing is cached: settings
 * and attributes are read anew on each call.
 */
#include "map/display/features/FeatureDisplayAtts.h"

#include <cstdint>
#include <string>
#include <vector>

#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "wingui/draw/Attributes.h"

namespace {

// Serves both as the stored value for "no condition" and as the start value of the point lookups.
// No row table lists it, so it leaves the attribute as it was.
const std::string kNone = "NONE";

// A boundary-condition row: the value it matches and either the attribute to use whole or the one
// whose colour the result takes.
template <typename Att>
struct Row {
  const char* value;
  // When this is null, colorOf must be set, because applyRows then dereferences it unchecked. When
  // both are set, this one wins.
  const Att* use;
  // The default lets whole-attribute rows be written with two entries. Colour rows serve the point
  // tables where a condition is shown in the colour of a line attribute, which can't be assigned
  // to a symbol attribute.
  const EDispAtt* colorOf = nullptr;
};

// Compares the text exactly, case included, and stops at the first matching row. Without a match
// it returns false and leaves att untouched; callers depend on both, trying a second table after a
// false and otherwise keeping the general attribute they started from.
template <typename Att, std::size_t N>
bool applyRows(const std::string& value, const Row<Att> (&rows)[N], Att& att) {
  for (const Row<Att>& row : rows) {
    if (value != row.value) continue;
    // Assigning replaces everything in att, while SetColor keeps the rest. A MODFLOW point with
    // "river" takes over the river symbol entirely; one with "spec. flow" keeps the general point
    // symbol and changes only its colour.
    if (row.use) att = *row.use;
    else att.SetColor(row.colorOf->GetColor());
    return true;
  }
  return false;
}

// The result of GetStringValue is ignored, so start is what the caller gets when the lookup writes
// nothing. Points start from "NONE", arcs and polygons from an empty string; neither is in a row
// table, so both end in no match.
std::string stringValue(const ECovAtts& atts, int kind, int id, const char* column, const std::string& start) {
  std::string value = start;
  atts.GetStringValue(kind, id, column, value);
  return value;
}

// The first value other than "NONE" among the arcs that meet at the node.
std::string nodeValue(const ECovAtts& atts, const fnodeinforec* info, const char* column) {
  // The order of the links decides when arcs disagree: with "NONE", "drain" and "river" on three
  // arcs in that order, the node counts as "drain". A node without arcs gives "NONE".
  for (const farcnodelink* link = info->arcLinks; link; link = link->next) {
    const std::string value = stringValue(atts, FK_ARC, link->arc->id, column, kNone);
    if (value != kNone) return value;
  }
  return kNone;
}

// A free point's value becomes "refine" when its "Refine" is 1 and the model's rule allows it.
template <typename Allows>
std::string refined(const ECovAtts& atts, int id, std::string value, Allows allows) {
  int refine = 0;
  // The rule is asked first, so "Refine" isn't even read for a value that must keep its own
  // symbol. With the MODFLOW rule, "river" with "Refine" 1 becomes "refine", while "well" with
  // "Refine" 1 stays "well".
  if (allows(value) && atts.GetIntValue(FK_POINT, id, "Refine", refine) && refine == 1) return "refine";
  return value;
}

void modflowPoint(const ECovAtts& atts, const fpointrec* point, EDispAttSymbol& att) {
  const MapModflowBcDisplay& mf = feMapModflowBcDisplay();
  using M = MapModflowBcDisplay;
  // There is no "refine" row here. A free point that refined() turns into "refine" therefore keeps
  // the general point attribute after this function; feGetDrawnPointDisplayAtt puts the refine
  // symbol on it afterwards.
  const Row<EDispAttSymbol> rows[] = {
      {"spec. head", &mf.symbols[M::kSpecHead]}, {"spec. conc.", &mf.symbols[M::kSpecConc]},
      {"gen. head", &mf.symbols[M::kGenHead]},   {"mass loading", &mf.symbols[M::kMassLoad]},
      {"drain", &mf.symbols[M::kDrain]},         {"river", &mf.symbols[M::kRiver]},
      {"stream", &mf.symbols[M::kStream]},       {"barrier", &mf.symbols[M::kBarrier]},
      {"well", &mf.symbols[M::kWell]},           {"spec. flow", nullptr, &mf.lines[M::kLineSpecFlow]},
      {"seepage face", &mf.symbols[M::kSeepage]}};
  const int id = point->info->id;
  // Type 'p' is a free point, which has a "Type" of its own. Any other point is treated as a node
  // and takes its condition from the arcs that meet there, where "Refine" plays no part.
  const std::string value =
      point->type == 'p' ? refined(atts, id, stringValue(atts, FK_POINT, id, "Type", kNone),
                                   [](const std::string& v) { return v != "well"; })
                         : nodeValue(atts, point->info, "Type");
  applyRows(value, rows, att);
}

void femwaterPoint(const ECovAtts& atts, const fpointrec* point, EDispAttSymbol& att) {
  const MapFemwaterBcDisplay& fw = feMapFemwaterBcDisplay();
  using F = MapFemwaterBcDisplay;
  const Row<EDispAttSymbol> flowRows[] = {{"spec. head", &fw.symbols[F::kSpecHead]},
                                          {"spec. flux", nullptr, &fw.lines[F::kLineSpecFlux]},
                                          {"variable flux", nullptr, &fw.lines[F::kLineVarFlux]}};
  const Row<EDispAttSymbol> transportRows[] = {{"spec. conc.", nullptr, &fw.lines[F::kLineSpecConc]},
                                               {"variable conc.", nullptr, &fw.lines[F::kLineVarConc]},
                                               {"spec. mass flux", nullptr, &fw.lines[F::kLineSpecMassFlux]}};
  // Nodes read two arc columns, and flow takes precedence: transport is looked at only when the
  // flow value matches no row. A node with "spec. head" and "spec. conc." gets the head symbol and
  // never the concentration colour.
  if (point->type != 'p') {
    if (!applyRows(nodeValue(atts, point->info, "Flow bc"), flowRows, att))
      applyRows(nodeValue(atts, point->info, "Transport bc"), transportRows, att);
    return;
  }
  const Row<EDispAttSymbol> pointRows[] = {{"well", &fw.symbols[F::kWell]},
                                           {"well (super node)", &fw.symbols[F::kWell]},
                                           {"refine", &fw.symbols[F::kRefine]}};
  const int id = point->info->id;
  // Both kinds of well are exempt, so a refined well still shows the well symbol.
  const std::string value = refined(atts, id, stringValue(atts, FK_POINT, id, "Type", kNone),
                                    [](const std::string& v) { return v != "well" && v != "well (super node)"; });
  // A free point keeps its flow, transport or well condition in the single column "Type", so one
  // value is tried against all three tables. No value occurs in more than one of them, so the
  // order of the tries doesn't affect the result.
  if (!applyRows(value, flowRows, att) && !applyRows(value, transportRows, att)) applyRows(value, pointRows, att);
}

void modaemPoint(const ECovAtts& atts, const fpointrec* point, EDispAttSymbol& att) {
  const MapModaemBcDisplay& ae = feMapModaemBcDisplay();
  using A = MapModaemBcDisplay;
  // Free points and nodes have separate tables because their conditions differ: "well" and
  // "particle" exist only for points, "river", "drain", "barrier" and the like only for nodes.
  // "Refine" isn't consulted for this model.
  if (point->type == 'p') {
    const Row<EDispAttSymbol> rows[] = {{"well", &ae.symbols[A::kWell]},
                                        {"spec. head", &ae.symbols[A::kSpecHead]},
                                        {"particle", &ae.symbols[A::kParticle]}};
    applyRows(stringValue(atts, FK_POINT, point->info->id, "Type", kNone), rows, att);
    return;
  }
  const Row<EDispAttSymbol> rows[] = {{"spec. flow", &ae.symbols[A::kSpecFlow]}, {"spec. head", &ae.symbols[A::kSpecHead]},
                                      {"river", &ae.symbols[A::kRiver]},         {"drain", &ae.symbols[A::kDrain]},
                                      {"gen. head", &ae.symbols[A::kGenHead]},   {"barrier", &ae.symbols[A::kBarrier]}};
  applyRows(nodeValue(atts, point->info, "Type"), rows, att);
}

void seep2dPoint(const ECovAtts& atts, const fpointrec* point, EDispAttSymbol& att) {
  const MapSeep2dBcDisplay& sp = feMapSeep2dBcDisplay();
  using S = MapSeep2dBcDisplay;
  const Row<EDispAttSymbol> rows[] = {{"head", &sp.symbols[S::kHead]},
                                      {"exit face", &sp.symbols[S::kExitFace]},
                                      {"flow rate", &sp.symbols[S::kFlowRate]},
                                      {"refine", &sp.symbols[S::kRefine]}};
  const int id = point->info->id;
  // The rule holds back "well" although the table has no row for it, so a SEEP2D point of that
  // type keeps the general attribute even with "Refine" 1. A "head" point with "Refine" 1 does
  // change to the refine symbol.
  const std::string value =
      point->type == 'p' ? refined(atts, id, stringValue(atts, FK_POINT, id, "Type", kNone),
                                   [](const std::string& v) { return v != "well"; })
                         : nodeValue(atts, point->info, "Type");
  applyRows(value, rows, att);
}

// The node value of the first arc that ends at the point, for that end; "NONE" without one.
std::string arcEndValue(const ECovAtts& atts, const fpointrec* point, const char* column) {
  for (const farcnodelink* link = point->info->arcLinks; link; link = link->next) {
    const farcrec* arc = link->arc;
    // The value belongs to one end of an arc, so the point must be the arc's start or end node
    // itself, compared by address. Unlike nodeValue, the search ends at the first such arc even if
    // its value is "NONE"; later arcs aren't asked.
    if (!arc || (arc->startNode != point && arc->endNode != point)) continue;
    std::string value = kNone;
    atts.GetArcNodeStringValue(arc, point, column, value);
    return value;
  }
  return kNone;
}

void wash3dPoint(const ECovAtts& atts, const fpointrec* point, EDispAttSymbol& att) {
  const MapWashBcDisplay& ws = feMapWashBcDisplay();
  using W = MapWashBcDisplay;
  const Row<EDispAttSymbol> flowRows[] = {{"spec. head", &ws.symbols[W::kSpecHead]},
                                          {"equiv. head", &ws.symbols[W::kEquivHead]},
                                          {"spec. flux", nullptr, &ws.lines[W::kLineSpecFlux]},
                                          {"variable flux", nullptr, &ws.lines[W::kLineVarFlux]},
                                          {"enforced total head", &ws.symbols[W::kEnfHead]},
                                          {"init. enforced total head", &ws.symbols[W::kEnfHeadInit]}};
  const Row<EDispAttSymbol> transportRows[] = {{"spec. conc.", nullptr, &ws.lines[W::kLineSpecConc]},
                                               {"variable conc.", nullptr, &ws.lines[W::kLineVarConc]},
                                               {"spec. mass flux", nullptr, &ws.lines[W::kLineSpecMassFlux]}};
  // As for FEMWATER nodes, a matching flow condition hides the transport condition.
  if (point->type != 'p') {
    if (!applyRows(nodeValue(atts, point->info, "Flow bc"), flowRows, att))
      applyRows(nodeValue(atts, point->info, "Transport bc"), transportRows, att);
    return;
  }
  const Row<EDispAttSymbol> pointRows[] = {{"well", &ws.symbols[W::kWell]},
                                           {"well (super node)", &ws.symbols[W::kWell]},
                                           {"refine", &ws.symbols[W::kRefine]}};
  const int id = point->info->id;
  // The stored type is kept apart from the refined value because the last test of this function
  // needs it unchanged.
  const std::string type = stringValue(atts, FK_POINT, id, "Type", kNone);
  const std::string value = refined(atts, id, type, [](const std::string& v) { return v != "well"; });
  if (!applyRows(value, pointRows, att) && !applyRows(value, flowRows, att)) applyRows(value, transportRows, att);
  // Tests type, not value: a refined "discharge x-sect." point has already taken the refine symbol
  // as value "refine", and here only its colour changes. It must follow the table lookups, since a
  // whole-attribute row would overwrite the colour.
  if (type == "discharge x-sect.") att.SetColor(ws.lines[W::kLineDisXSect3D].GetColor());
}

void wash1dPoint(const ECovAtts& atts, const fpointrec* point, EDispAttSymbol& att) {
  const MapWashBcDisplay& ws = feMapWashBcDisplay();
  using W = MapWashBcDisplay;
  const Row<EDispAttSymbol> rows[] = {
      {"dead end", &ws.symbols[W::kDeadEnd]},          {"refine", &ws.symbols[W::kRefine1D]},
      {"source/sink", &ws.symbols[W::kSourceSink1D]},  {"spec. stage", &ws.symbols[W::kSpecStage1D]},
      {"spec. depth", &ws.symbols[W::kSpecDepth1D]},   {"spec. flow", &ws.symbols[W::kSpecFlow]},
      {"spec. stage tidal", &ws.symbols[W::kSpecStageTidal1D]},
      {"spec. depth tidal", &ws.symbols[W::kSpecDepthTidal1D]}};
  // In 1D the condition belongs to an arc's end, so free points and nodes aren't told apart. A
  // point where no arc ends yields "NONE" and keeps the general attribute. "refine" is here a
  // value of "Node bc" itself, not the outcome of a "Refine" flag.
  applyRows(arcEndValue(atts, point, "Node bc"), rows, att);
}

void wash2dPoint(const ECovAtts& atts, const fpointrec* point, EDispAttSymbol& att) {
  const MapWashBcDisplay& ws = feMapWashBcDisplay();
  using W = MapWashBcDisplay;
  const Row<EDispAttSymbol> rows[] = {
      {"source/sink", &ws.symbols[W::kSourceSink]},
      {"refine", &ws.symbols[W::kRefine]},
      {"spec. stage", &ws.symbols[W::kSpecStage]},
      {"spec. depth", &ws.symbols[W::kSpecDepth]},
      {"spec. stage tidal", &ws.symbols[W::kSpecStageTidal]},
      {"spec. depth tidal", &ws.symbols[W::kSpecDepthTidal]},
      {"upstream flux bndy", nullptr, &ws.lines[W::kLineUpFlux]},
      {"downstream flux bndy", nullptr, &ws.lines[W::kLineDownFlux]},
      {"downstream variable bndy", nullptr, &ws.lines[W::kLineVariable]},
      {"discharge x-sect.", nullptr, &ws.lines[W::kLineDisXSect]}};
  const int id = point->info->id;
  // In 2D a free point's condition stands in "Flow bc", not "Type", and refinement gives way to
  // it: only a point without a condition may become "refine". With "Refine" 1, "spec. stage" keeps
  // its stage symbol, whereas a MODFLOW "river" point would lose its own.
  const std::string value =
      point->type == 'p' ? refined(atts, id, stringValue(atts, FK_POINT, id, "Flow bc", kNone),
                                   [](const std::string& v) { return v == kNone; })
                         : nodeValue(atts, point->info, "Flow bc");
  applyRows(value, rows, att);
}

void washPoint(const ECovAtts& atts, const fpointrec* point, EDispAttSymbol& att) {
  // Only "3D" and "1D" are tested by name; any other text is handled as 2D. washArc and
  // washPolygon make the same choice, so a new dimension has to be added in all three.
  const std::string dimension = atts.GetWashDimension();
  if (dimension == "3D") wash3dPoint(atts, point, att);
  else if (dimension == "1D") wash1dPoint(atts, point, att);
  else wash2dPoint(atts, point, att);
}

void washArc(const ECovAtts& atts, const farcrec* arc, EDispAttLine& att) {
  const MapWashBcDisplay& ws = feMapWashBcDisplay();
  using W = MapWashBcDisplay;
  // Reads one of the arc's columns, with an empty string when nothing is stored. That matches no
  // row, so such an arc keeps the general arc attribute.
  const auto type = [&](const char* column) { return stringValue(atts, FK_ARC, arc->id, column, ""); };
  const std::string dimension = atts.GetWashDimension();
  if (dimension == "3D") {
    const Row<EDispAttLine> flow[] = {{"spec. head", &ws.lines[W::kLineSpecHead]},
                                      {"equiv. head", &ws.lines[W::kLineEquivHead]},
                                      {"spec. flux", &ws.lines[W::kLineSpecFlux]},
                                      {"variable flux", &ws.lines[W::kLineVarFlux]},
                                      {"enforced total head", &ws.lines[W::kLineEnfHead]},
                                      {"init. enforced total head", &ws.lines[W::kLineEnfHeadInit]},
                                      {"discharge x-sect.", &ws.lines[W::kLineDisXSect3D]}};
    const Row<EDispAttLine> transport[] = {{"spec. conc.", &ws.lines[W::kLineSpecConc]},
                                           {"variable conc.", &ws.lines[W::kLineVarConc]},
                                           {"spec. mass flux", &ws.lines[W::kLineSpecMassFlux]}};
    // The transport column is read only after the flow value has failed to match, so an arc with
    // "spec. head" and "spec. conc." is drawn in the head line.
    if (!applyRows(type("Flow bc"), flow, att)) applyRows(type("Transport bc"), transport, att);
    return;
  }
  if (dimension == "1D") {
    const Row<EDispAttLine> rows[] = {{"river", &ws.lines[W::kLineRiver]},
                                      {"river bank", &ws.lines[W::kLineRiverBank]},
                                      {"single gate structure", &ws.lines[W::kLineSingleGate]},
                                      {"mutiple gate structure", &ws.lines[W::kLineMultipleGate]}};
    applyRows(type("Flow bc"), rows, att);
    return;
  }
  const Row<EDispAttLine> rows[] = {{"spec. stage", &ws.lines[W::kLineSpecStage]},
                                    {"source/sink", &ws.lines[W::kLineSourceSink]},
                                    {"spec. depth", &ws.lines[W::kLineSpecDepth]},
                                    {"spec. stage tidal", &ws.lines[W::kLineSpecStageTidal]},
                                    {"spec. depth tidal", &ws.lines[W::kLineSpecDepthTidal]},
                                    {"upstream flux bndy", &ws.lines[W::kLineUpFlux]},
                                    {"downstream flux bndy", &ws.lines[W::kLineDownFlux]},
                                    {"downstream variable bndy", &ws.lines[W::kLineVariable]},
                                    {"discharge x-sect.", &ws.lines[W::kLineDisXSect]}};
  applyRows(type("Flow bc"), rows, att);
}

void washPolygon(const ECovAtts& atts, const fpolyrec* polygon, EDispAtt& att) {
  // Polygons use the fills of the same settings whose lines and symbols serve arcs and points, so
  // each kind of feature can show one condition differently.
  const MapWashBcDisplay& ws = feMapWashBcDisplay();
  using W = MapWashBcDisplay;
  const auto type = [&](const char* column) { return stringValue(atts, FK_POLYGON, polygon->id, column, ""); };
  const std::string dimension = atts.GetWashDimension();
  if (dimension == "3D") {
    // "variable flux" and "variable flux coupled" share one fill, so the two can't be told apart
    // by it.
    const Row<EDispAtt> flow[] = {{"spec. head", &ws.fills[W::kFillSpecHead]},
                                  {"equiv. head", &ws.fills[W::kFillEquivHead]},
                                  {"spec. flux", &ws.fills[W::kFillSpecFlux]},
                                  {"variable flux", &ws.fills[W::kFillVarFlux]},
                                  {"variable flux coupled", &ws.fills[W::kFillVarFlux]},
                                  {"enforced total head", &ws.fills[W::kFillEnfHead]},
                                  {"init. enforced total head", &ws.fills[W::kFillEnfHeadInit]}};
    const Row<EDispAtt> transport[] = {{"spec. conc.", &ws.fills[W::kFillSpecConc]},
                                       {"variable conc.", &ws.fills[W::kFillVarConc]},
                                       {"spec. mass flux", &ws.fills[W::kFillSpecMassFlux]}};
    if (!applyRows(type("Flow bc"), flow, att)) applyRows(type("Transport bc"), transport, att);
    return;
  }
  if (dimension == "1D") {
    // A lake is the only polygon condition with a fill in 1D; other values keep the general
    // polygon attribute.
    const Row<EDispAtt> rows[] = {{"lake", &ws.fills[W::kFillLake]}};
    applyRows(type("Flow bc"), rows, att);
    return;
  }
  const Row<EDispAtt> rows[] = {{"rainfall", &ws.fills[W::kFillRainfall]},
                                {"ET", &ws.fills[W::kFillET]},
                                {"Source/sink", &ws.fills[W::kFillSourceSink]},
                                {"spec. stage", &ws.fills[W::kFillSpecStage]},
                                {"spec. depth", &ws.fills[W::kFillSpecDepth]},
                                {"spec. stage tidal", &ws.fills[W::kFillSpecStageTidal]},
                                {"spec. depth tidal", &ws.fills[W::kFillSpecDepthTidal]}};
  applyRows(type("Flow bc"), rows, att);
}

void greyIfInactive(const coveragerec* coverage, EDispAtt& att) {
  const MapDisplayOptions& o = feMapDisplayOptions();
  // Only the colour changes; symbol, line style and size stay as chosen before. It must be the
  // last step, or a boundary condition's colour would show through on an inactive coverage. With
  // any mode but 1, inactive coverages look like the active one.
  if (coverage != feGetActiveCoverage() && o.inactiveColorMode == 1) att.SetColor(o.inactiveCoverages.GetColor());
}

// Colours are stored in the attribute tables as plain ints; the cast hands the same 32 bits to
// SetColorRef as an unsigned value.
void setColorRef(EDispAtt& att, int colorRef) { att.SetColorRef(static_cast<std::uint32_t>(colorRef)); }

void boundaryConditionPointAtt(const coveragerec* coverage, const fpointrec* point, EDispAttSymbol& att) {
  // Set before anything else, so a coverage without attributes, an unlisted model or an unmatched
  // value all end with a complete attribute.
  att = feMapDisplayOptions().points;
  if (const ECovAtts* atts = fcGetCoverageAtts(coverage)) {
    // The codes stand for MODFLOW 1, FEMWATER 2, MODAEM 3, WASH 4 and SEEP2D 5, as the calls show.
    // feGetArcDisplayAtt and feGetPolygonDisplayAtt switch on the same codes, so the three have to
    // be kept in step.
    switch (feGetModelCode(atts->GetConModName())) {
      case 1: modflowPoint(*atts, point, att); break;
      case 2: femwaterPoint(*atts, point, att); break;
      case 3: modaemPoint(*atts, point, att); break;
      case 4: washPoint(*atts, point, att); break;
      case 5: seep2dPoint(*atts, point, att); break;
      default: break;
    }
    int color = 0;
    // Stands after the switch, so an observation point gets its own colour under every model, even
    // an unlisted one. It reads the stored "Type" again, so a point that became "refine" is still
    // recognised. Without a stored "Color" nothing is set.
    if (point->type == 'p' && stringValue(*atts, FK_POINT, point->info->id, "Type", kNone) == "obs. pt" &&
        atts->GetIntValue(FK_POINT, point->info->id, "Color", color))
      setColorRef(att, color);
  }
}

// A MODFLOW point's own "Refine", or a node's on the first arc that ends there (for its end).
bool refinedModflowFeature(const coveragerec* coverage, const fpointrec* point) {
  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (!atts || feGetModelCode(atts->GetConModName()) != 1) return false;
  int refine = 0;
  // Any value but 0 counts here, while refined() wants exactly 1, and wells aren't exempt.
  if (point->type == 'p') return atts->GetIntValue(FK_POINT, point->info->id, "Refine", refine) && refine != 0;
  // Only the first link is looked at: if that arc isn't refined at this end, the node isn't,
  // whatever the other arcs say. A node without arcs has no link and gives false.
  const farcnodelink* first = point->info->arcLinks;
  return first && first->arc && atts->GetArcNodeIntValue(first->arc, point, "Refine", refine) && refine != 0;
}

}  // namespace

// Gives the attribute without the MODFLOW refine symbol, which only feGetDrawnPointDisplayAtt
// adds.
void feGetPointDisplayAtt(const coveragerec* coverage, const fpointrec* point, EDispAttSymbol& att) {
  boundaryConditionPointAtt(coverage, point, att);
  greyIfInactive(coverage, att);
}

void feGetDrawnPointDisplayAtt(const coveragerec* coverage, const fpointrec* point, EDispAttSymbol& att) {
  boundaryConditionPointAtt(coverage, point, att);
  // Must come after the boundary condition, which would otherwise replace the refine symbol, and
  // before the inactive colour, which the whole assignment would wipe out. For a MODFLOW well with
  // "Refine" 1, feGetPointDisplayAtt gives the well symbol and this function the refine symbol.
  if (refinedModflowFeature(coverage, point))
    att = feMapModflowBcDisplay().symbols[MapModflowBcDisplay::kRefine];
  greyIfInactive(coverage, att);
}

void feGetArcDisplayAtt(const farcrec* arc, EDispAttLine& att) {
  // Arcs have no refine step and no colour of their own: general attribute, one matching row, then
  // the inactive colour of the owning coverage.
  att = feMapDisplayOptions().arcs;
  if (const ECovAtts* atts = fcGetCoverageAtts(arc->owner)) {
    const auto type = [&](const char* column) { return stringValue(*atts, FK_ARC, arc->id, column, ""); };
    switch (feGetModelCode(atts->GetConModName())) {
      case 1: {
        const MapModflowBcDisplay& mf = feMapModflowBcDisplay();
        using M = MapModflowBcDisplay;
        const Row<EDispAttLine> rows[] = {
            {"spec. head", &mf.lines[M::kLineSpecHead]},     {"spec. conc.", &mf.lines[M::kLineSpecConc]},
            {"gen. head", &mf.lines[M::kLineGenHead]},       {"mass loading", &mf.lines[M::kLineMassLoad]},
            {"drain", &mf.lines[M::kLineDrain]},             {"river", &mf.lines[M::kLineRiver]},
            {"stream", &mf.lines[M::kLineStream]},           {"barrier", &mf.lines[M::kLineBarrier]},
            {"spec. flow", &mf.lines[M::kLineSpecFlow]},     {"seepage face", &mf.lines[M::kLineSeepage]},
            {"MODAEM head", &mf.lines[M::kLineHeadBoundary]}};
        applyRows(type("Type"), rows, att);
        break;
      }
      case 2: {
        const MapFemwaterBcDisplay& fw = feMapFemwaterBcDisplay();
        using F = MapFemwaterBcDisplay;
        const Row<EDispAttLine> flow[] = {{"spec. head", &fw.lines[F::kLineSpecHead]},
                                          {"spec. flux", &fw.lines[F::kLineSpecFlux]},
                                          {"variable flux", &fw.lines[F::kLineVarFlux]}};
        const Row<EDispAttLine> transport[] = {{"spec. conc.", &fw.lines[F::kLineSpecConc]},
                                               {"variable conc.", &fw.lines[F::kLineVarConc]},
                                               {"spec. mass flux", &fw.lines[F::kLineSpecMassFlux]}};
        // Flow before transport, the same precedence as for FEMWATER nodes, so an arc and its
        // nodes agree on which condition they show.
        if (!applyRows(type("Flow bc"), flow, att)) applyRows(type("Transport bc"), transport, att);
        break;
      }
      case 3: {
        const MapModaemBcDisplay& ae = feMapModaemBcDisplay();
        using A = MapModaemBcDisplay;
        const Row<EDispAttLine> rows[] = {
            {"spec. flow", &ae.lines[A::kLineSpecFlow]}, {"spec. head", &ae.lines[A::kLineSpecHead]},
            {"river", &ae.lines[A::kLineRiver]},         {"drain", &ae.lines[A::kLineDrain]},
            {"gen. head", &ae.lines[A::kLineGenHead]},   {"barrier", &ae.lines[A::kLineBarrier]}};
        applyRows(type("Type"), rows, att);
        break;
      }
      case 4: washArc(*atts, arc, att); break;
      case 5: {
        const MapSeep2dBcDisplay& sp = feMapSeep2dBcDisplay();
        using S = MapSeep2dBcDisplay;
        const Row<EDispAttLine> rows[] = {{"head", &sp.lines[S::kLineHead]},
                                          {"exit face", &sp.lines[S::kLineExitFace]},
                                          {"flow rate", &sp.lines[S::kLineFlowRate]}};
        applyRows(type("Type"), rows, att);
        break;
      }
      default: break;
    }
  }
  greyIfInactive(arc->owner, att);
}

void feGetPolygonDisplayAtt(const fpolyrec* polygon, EDispAtt& att) {
  att = feMapDisplayOptions().polygons;
  if (const ECovAtts* atts = fcGetCoverageAtts(polygon->owner)) {
    const auto type = [&](const char* column) { return stringValue(*atts, FK_POLYGON, polygon->id, column, ""); };
    // Code 3 is absent, so MODAEM polygons keep the general polygon attribute unless they have a
    // colour of their own.
    switch (feGetModelCode(atts->GetConModName())) {
      case 1: {
        const MapModflowBcDisplay& mf = feMapModflowBcDisplay();
        using M = MapModflowBcDisplay;
        const Row<EDispAtt> rows[] = {
            {"spec. head", &mf.fills[M::kFillSpecHead]}, {"spec. conc.", &mf.fills[M::kFillSpecConc]},
            {"gen. head", &mf.fills[M::kFillGenHead]},   {"mass loading", &mf.fills[M::kFillMassLoad]},
            {"drain", &mf.fills[M::kFillDrain]},         {"river", &mf.fills[M::kFillRiver]},
            {"spec. flow", &mf.fills[M::kFillSpecFlow]}, {"seepage face", &mf.fills[M::kFillSeepage]}};
        applyRows(type("Type"), rows, att);
        break;
      }
      case 2: {
        const MapFemwaterBcDisplay& fw = feMapFemwaterBcDisplay();
        using F = MapFemwaterBcDisplay;
        // Polygons have fewer FEMWATER conditions than arcs: "spec. head" and "spec. conc." have
        // no fill here and leave the general attribute in place.
        const Row<EDispAtt> flow[] = {{"spec. flux", &fw.fills[F::kFillSpecFlux]},
                                      {"variable flux", &fw.fills[F::kFillVarFlux]}};
        const Row<EDispAtt> transport[] = {{"variable conc.", &fw.fills[F::kFillVarConc]},
                                           {"spec. mass flux", &fw.fills[F::kFillSpecMassFlux]}};
        if (!applyRows(type("Flow bc"), flow, att)) applyRows(type("Transport bc"), transport, att);
        break;
      }
      case 4: washPolygon(*atts, polygon, att); break;
      case 5: {
        int materialId = 0;
        // SEEP2D polygons are shown by material instead of boundary condition. If no id is stored
        // or no material has that id, the general attribute stays.
        if (atts->GetIntValue(FK_POLYGON, polygon->id, "Material", materialId))
          if (const materialrec* material = mlGetMaterialById(materialId)) {
            att.SetColor(material->color);
            // The pattern goes into the drawing state, not into att. Calling this function for a
            // SEEP2D polygon with a material therefore has a side effect, and the attribute alone
            // doesn't carry the material's full look.
            drSetFillPattern(material->pattern);
          }
        break;
      }
      default: break;
    }
    std::vector<std::string> areal;
    atts->GetArealPropertyChoices(areal);
    int color = 0;
    // A polygon's own "Color" counts only if the coverage offers "Color" among its areal
    // properties. Coming after the switch, it overrides the colour of the condition or material
    // under any model; the inactive colour can still replace it.
    for (const std::string& name : areal)
      if (name == "Color" && atts->GetIntValue(FK_POLYGON, polygon->id, "Color", color)) setColorRef(att, color);
  }
  greyIfInactive(polygon->owner, att);
}

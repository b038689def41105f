/*
 * Holds the map's display records as process-wide objects and resets, loads and saves them.
 * Constant tables tie boundary-condition attributes to a settings key and a default, and small
 * templates walk those tables, so a new attribute needs a table entry rather than new code.
 * feExchangeMapDisplayOptions drives it all: when loading, defaults go in first, then the general
 * record is read, the grid frame takes over its line, and the model records follow. The accessors
 * return references to the live records, so whatever the exchange changes is seen at once by every
 * holder of such a reference.
 */
#include "map/display/MapDisplaySettings.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "data/tree/TreeLookups.h"
#include "display/DisplaySettingsExchange.h"
#include "display/DisplaySwitches.h"
#include "geom/grid/GridFrame.h"
#include "map/display/InactiveCoverages.h"

namespace {

// All six records share this one section, so a key has to be unique across the models. Prefixes
// such as "Fpoint", "Fwpoint", "Aepoint", "S2Dpoint" and "Wspoint" keep equal names like "Refine"
// or "Well" apart.
constexpr const char* kSection = "Feature Stuff";

// One keyed member of a boundary-condition record: its index, its settings key (null: not stored),
// whether the defaults routine sets it, and the default on flag, colour and two kind values.
struct Keyed {
  // Position in the record's symbols, lines or fills array, taken from that record's own
  // enumeration. Nothing checks it, so an enumerator of another record or of another array would
  // compile and address the wrong element.
  int index;
  // The spelling is the link to values already stored. Renaming a key, even to make it more
  // regular, cuts the attribute off from what was saved under the old one.
  const char* key;
  bool hasDefault;
  unsigned char on;
  std::uint8_t red, green, blue;
  // What the pair means depends on the attribute: width and style for a line, size and symbol id
  // for a symbol. Fills leave both at 0, and their setDefault does not pass them on.
  int first = 0, second = 0;
};

// Red goes in the lowest byte and blue in the third. For 153, 0, 255 the result is 153 + 255 *
// 65536 = 16711833. The bytes are promoted to int before the shift, so no bits are lost.
std::uint32_t packed(const Keyed& k) { return k.red | (k.green << 8) | (k.blue << 16); }

// The overload is chosen by the element type of the array. The symbol and line types derive from
// EDispAtt, so without their own overloads they would fall to the plain one and their two kind
// values would not be set.
void setDefault(EDispAttSymbol& att, const Keyed& k) { att.SetAll(k.on, packed(k), k.first, k.second); }
void setDefault(EDispAttLine& att, const Keyed& k) { att.SetAll(k.on, packed(k), k.first, k.second); }
void setDefault(EDispAtt& att, const Keyed& k) { att.SetAll(k.on, packed(k)); }

// N is deduced from the table, not from the attribute array, so a table may be shorter than its
// array and in another order. An element without an entry, such as kObsPoint, keeps its present
// value.
template <typename Att, std::size_t N>
void applyDefaults(Att* atts, const Keyed (&table)[N]) {
  // An entry with hasDefault false is passed over too, so a reset leaves that attribute exactly as
  // it is at that moment.
  for (const Keyed& k : table)
    if (k.hasDefault) setDefault(atts[k.index], k);
}

template <typename Att, std::size_t N>
void exchange(Att* atts, const Keyed (&table)[N], int mode) {
  // Entries without a key take part in defaults only. The mode goes to the attribute unchanged, 0
  // to read and 1 to write, and the table order is the order in which keys are visited.
  for (const Keyed& k : table)
    if (k.key) atts[k.index].Exchange(kSection, k.key, mode);
}

// Takes the array by reference so that its full length is known. It therefore reaches elements
// that have no table entry as well, unlike applyDefaults and exchange.
template <typename Att, std::size_t N>
void setDirty(Att (&atts)[N]) {
  for (Att& att : atts) att.SetDirty(1);
}

// Line defaults are width 1, style 0.
constexpr Keyed line(int index, const char* key, unsigned char on, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return {index, key, true, on, r, g, b, 1, 0};
}
// The arguments come as id, then size, but are stored as size, then id, the order in which SetAll
// takes them. For example id 7 with size 6 gives first = 6 and second = 7, and an omitted size
// becomes 4.
constexpr Keyed symbol(int index, const char* key, unsigned char on, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                       int id, int size = 4) {
  return {index, key, true, on, r, g, b, size, id};
}
// Fills start switched off whatever their colour, which is why there is no on argument.
constexpr Keyed fill(int index, const char* key, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return {index, key, true, 0, r, g, b};
}

using Mf = MapModflowBcDisplay;
// kObsPoint and kSpareSymbol have no entry, so they are neither reset nor stored.
const Keyed kModflowSymbols[] = {
    symbol(Mf::kRefine, "Fpoint Refine", 0, 153, 0, 255, 8),    symbol(Mf::kSpecHead, "Fpoint Spec Head", 0, 255, 0, 0, 4),
    symbol(Mf::kSpecConc, "Fpoint Spec Conc", 0, 255, 255, 255, 4), symbol(Mf::kGenHead, "Fpoint Gen Head", 0, 153, 51, 51, 5),
    symbol(Mf::kMassLoad, "Fpoint Mass Load", 0, 255, 102, 0, 3), symbol(Mf::kDrain, "Fpoint Drain", 0, 0, 255, 51, 6),
    symbol(Mf::kRiver, "Fpoint River", 0, 0, 0, 255, 7),         symbol(Mf::kBarrier, "Fpoint Barrier", 0, 153, 102, 0, 0),
    symbol(Mf::kWell, "Fpoint Well", 0, 255, 204, 0, 10),         symbol(Mf::kStream, "Fpoint Stream", 0, 0, 204, 255, 5),
    symbol(Mf::kSeepage, "Fpoint Seepage Face", 0, 51, 153, 51, 9)};
// kSpareLine has no entry. The key prefixes vary here ("Arc Spec Flow", "Mass Loading") and have
// to stay as they are.
const Keyed kModflowLines[] = {
    line(Mf::kLineSpecHead, "Fline Spec Head", 0, 255, 0, 0),     line(Mf::kLineSpecFlow, "Arc Spec Flow", 0, 255, 204, 0),
    line(Mf::kLineSpecConc, "Fline Spec Conc", 0, 255, 255, 255), line(Mf::kLineGenHead, "Fline Gen Head", 0, 153, 51, 51),
    line(Mf::kLineMassLoad, "Mass Loading", 0, 255, 102, 0),      line(Mf::kLineDrain, "Fline Drain", 0, 0, 255, 51),
    line(Mf::kLineRiver, "Fline River", 0, 0, 0, 255),            line(Mf::kLineBarrier, "Fline Barrier", 0, 153, 102, 0),
    line(Mf::kLineStream, "Fline Stream", 0, 0, 204, 255),        line(Mf::kLineObservation, "Fline Observation", 0, 0, 204, 255),
    line(Mf::kLineSeepage, "Fline Seepage Face", 0, 51, 153, 51), line(Mf::kLineHeadBoundary, "Fline head boundary", 0, 255, 0, 0)};
// The boundary fill is reset and stored like the others, although the record's assignment operator
// leaves it out.
const Keyed kModflowFills[] = {
    fill(Mf::kFillSpecHead, "Polygon Spec Head", 255, 0, 0),     fill(Mf::kFillBoundary, "Polygon Boundary", 102, 102, 102),
    fill(Mf::kFillSpecConc, "Polygon Spec Conc", 255, 255, 255), fill(Mf::kFillSpecFlow, "Poly Spec Flow", 255, 204, 0),
    fill(Mf::kFillGenHead, "Polygon Gen Head", 153, 51, 51),     fill(Mf::kFillMassLoad, "Polygon Mass Load", 255, 102, 0),
    fill(Mf::kFillDrain, "Polygon Drain", 0, 255, 51),           fill(Mf::kFillRiver, "Polygon River", 0, 0, 255),
    fill(Mf::kFillSeepage, "Poly Seepage Face", 51, 153, 51)};

using Fw = MapFemwaterBcDisplay;
const Keyed kFemwaterSymbols[] = {symbol(Fw::kRefine, "Fwpoint Refine", 0, 153, 0, 255, 8),
                                  symbol(Fw::kWell, "Fwpoint Well", 0, 255, 204, 0, 10),
                                  symbol(Fw::kSpecHead, "Fwpoint Spec Head", 0, 255, 0, 0, 4)};
// "Fwline Spec Flux" keeps its construction values: on, black, width 1.
const Keyed kFemwaterLines[] = {
    line(Fw::kLineSpecHead, "Fwline Spec Head", 0, 255, 0, 0),   {Fw::kLineSpecFlux, "Fwline Spec Flux", false, 0, 0, 0, 0},
    line(Fw::kLineVarFlux, "Fwline Var Flux", 0, 255, 204, 0),   line(Fw::kLineSpecConc, "Fwline Spec Conc", 0, 255, 255, 255),
    line(Fw::kLineSpecMassFlux, "Fwline Spec Mass Flux", 0, 0, 255, 51), line(Fw::kLineVarConc, "Fwline Var Conc", 0, 153, 51, 51)};
const Keyed kFemwaterFills[] = {
    fill(Fw::kFillSpecFlux, "FwPoly Spec Flux", 0, 0, 255), fill(Fw::kFillVarFlux, "Poly Var Flux", 255, 204, 0),
    fill(Fw::kFillSpecMassFlux, "FwPoly Spec Mass Flux", 0, 255, 51), fill(Fw::kFillVarConc, "FwPoly Var Conc", 153, 51, 51)};

using Ae = MapModaemBcDisplay;
// Covers the nine named symbols. The array has two more elements after kMapSymbols, which get no
// default and no key here.
const Keyed kModaemSymbols[] = {
    symbol(Ae::kSpecFlux, "Aepoint Spec Flux", 0, 255, 255, 255, 4), symbol(Ae::kSpecFlow, "Aepoint Spec Flow", 0, 153, 0, 255, 0),
    symbol(Ae::kSpecHead, "Aepoint Spec Head", 0, 255, 0, 0, 4),     symbol(Ae::kRiver, "Aepoint River", 0, 0, 0, 255, 7),
    symbol(Ae::kDrain, "Aepoint Drain", 0, 0, 255, 51, 6),           symbol(Ae::kGenHead, "Aepoint Gen Head", 0, 153, 51, 51, 5),
    symbol(Ae::kBarrier, "Aepoint Barrier", 0, 153, 102, 0, 0),      symbol(Ae::kWell, "Aepoint Well", 0, 255, 204, 0, 10),
    symbol(Ae::kParticle, "Aepoint Particle", 0, 0, 204, 255, 9)};
const Keyed kModaemLines[] = {
    line(Ae::kLineSpecFlux, "Aearc Spec Flux", 0, 255, 255, 255), line(Ae::kLineSpecFlow, "Aearc Spec Flow", 0, 153, 0, 255),
    line(Ae::kLineSpecHead, "Aearc Spec Head", 0, 255, 0, 0),     line(Ae::kLineRiver, "Aearc River", 0, 0, 0, 255),
    line(Ae::kLineDrain, "Aearc Drain", 0, 0, 255, 51),           line(Ae::kLineGenHead, "Aearc Gen Head", 0, 153, 51, 51),
    line(Ae::kLineBarrier, "Aearc Barrier", 0, 153, 102, 0)};

using Sp = MapSeep2dBcDisplay;
// The head, exit face and flow rate symbols start switched on and at size 6, where the other
// models' symbols use the default size 4.
const Keyed kSeep2dSymbols[] = {
    symbol(Sp::kRefine, "S2Dpoint Refine", 0, 153, 0, 255, 8), symbol(Sp::kHead, "S2Dpoint Head", 1, 0, 0, 255, 7, 6),
    symbol(Sp::kExitFace, "S2Dpoint Exit Face", 1, 255, 0, 0, 6, 6),
    symbol(Sp::kFlowRate, "S2Dpoint Flow rate", 1, 0, 255, 51, 8, 6)};
const Keyed kSeep2dLines[] = {line(Sp::kLineHead, "S2Dline Head", 0, 0, 0, 255),
                              line(Sp::kLineExitFace, "S2Dline Exit Face", 0, 255, 0, 0),
                              line(Sp::kLineFlowRate, "S2Dline Flow rate", 0, 0, 255, 51)};

using Ws = MapWashBcDisplay;
// The 1D members share keys with their counterparts, for example kRefine1D with kRefine and
// kSpecStage1D with kSpecStage. On reading, both members of such a pair are given the value stored
// under the one key, and their defaults are equal as well.
const Keyed kWashSymbols[] = {
    symbol(Ws::kWell, "Wspoint Well", 1, 255, 204, 0, 10),
    symbol(Ws::kRefine, "Wspoint Refine", 0, 153, 0, 255, 8),
    symbol(Ws::kSpecHead, "Wspoint Spec Head", 0, 255, 0, 0, 4),
    symbol(Ws::kEquivHead, "Wspoint Equiv Head", 0, 153, 0, 255, 4),
    symbol(Ws::kEnfHead, "Wspoint Enf Head", 0, 255, 102, 0, 5),
    symbol(Ws::kEnfHeadInit, "Wspoint Enf Head Init", 0, 51, 153, 51, 5),
    symbol(Ws::kRefine1D, "Wspoint Refine", 0, 153, 0, 255, 8),
    symbol(Ws::kDeadEnd, "Wspoint Dead End", 0, 0, 204, 255, 9),
    symbol(Ws::kSourceSink1D, "Wspoint Source/Sink", 0, 255, 204, 0, 8),
    symbol(Ws::kSpecStage1D, "Wspoint Spec Stage", 0, 255, 0, 0, 1),
    symbol(Ws::kSpecDepth1D, "Wspoint Spec Depth", 0, 255, 255, 255, 1),
    symbol(Ws::kSpecFlow, "Wspoint Spec Flow", 0, 153, 0, 255, 0),
    symbol(Ws::kSpecStageTidal1D, "Wspoint Spec Stage Tidal", 0, 255, 102, 0, 1),
    symbol(Ws::kSpecDepthTidal1D, "Wspoint Spec Depth Tidal", 0, 0, 204, 255, 1),
    symbol(Ws::kSourceSink, "Wspoint Source/Sink", 0, 255, 204, 0, 8),
    symbol(Ws::kSpecStage, "Wspoint Spec Stage", 0, 255, 0, 0, 1),
    symbol(Ws::kSpecDepth, "Wspoint Spec Depth", 0, 255, 255, 255, 1),
    symbol(Ws::kSpecStageTidal, "Wspoint Spec Stage Tidal", 0, 255, 102, 0, 1),
    symbol(Ws::kSpecDepthTidal, "Wspoint Spec Depth Tidal", 0, 0, 204, 255, 1)};
// The two gate lines have a null key: they are never read or written, so each load puts them back
// to these defaults.
const Keyed kWashLines[] = {
    line(Ws::kLineSpecHead, "Wsline Spec Head", 0, 255, 0, 0),
    line(Ws::kLineEquivHead, "Wsline Equiv Head", 0, 153, 0, 255),
    line(Ws::kLineSpecFlux, "Wsline Spec Flux", 0, 0, 0, 255),
    line(Ws::kLineVarFlux, "Wsline Var Flux", 0, 255, 204, 0),
    line(Ws::kLineSpecConc, "Wsline Spec Conc", 0, 255, 255, 255),
    line(Ws::kLineVarConc, "Wsline Var Conc", 1, 153, 51, 51),
    line(Ws::kLineSpecMassFlux, "Wsline Spec Mass Flux", 0, 0, 255, 51),
    line(Ws::kLineEnfHead, "Wsline Enf Head", 0, 255, 102, 0),
    line(Ws::kLineEnfHeadInit, "Wsline Enf Head Init", 0, 51, 153, 51),
    line(Ws::kLineDisXSect3D, "Wsline Dis XSect3D", 0, 153, 51, 51),
    line(Ws::kLineSourceSink, "Wsarc Source/Sink", 0, 255, 204, 0),
    line(Ws::kLineRiver, "Wsline River", 0, 0, 0, 255),
    line(Ws::kLineRiverBank, "Wsline River Bank", 0, 153, 102, 0),
    line(Ws::kLineSingleGate, nullptr, 0, 255, 0, 0),
    line(Ws::kLineMultipleGate, nullptr, 0, 0, 255, 51),
    line(Ws::kLineSpecStage, "Wsline Spec Stage", 0, 255, 0, 0),
    line(Ws::kLineSpecDepth, "Wsline Spec Depth", 0, 255, 255, 255),
    line(Ws::kLineSpecStageTidal, "Wsline Spec Stage Tidal", 0, 255, 102, 0),
    line(Ws::kLineSpecDepthTidal, "Wsline Spec Depth Tidal", 0, 0, 204, 255),
    line(Ws::kLineUpFlux, "Wsline Up Flux Bndy", 0, 0, 255, 51),
    line(Ws::kLineDownFlux, "Wsline Down Flux Bndy", 0, 255, 204, 0),
    line(Ws::kLineVariable, "Wsline Variable Bndy", 0, 255, 0, 204),
    line(Ws::kLineDisXSect, "Wsline Dis XSect", 0, 153, 51, 51)};
const Keyed kWashFills[] = {
    fill(Ws::kFillSpecHead, "Wspoly Spec Head", 255, 0, 0),
    fill(Ws::kFillEquivHead, "Wspoly Equiv Head", 153, 0, 255),
    fill(Ws::kFillSpecFlux, "Wspoly Spec Flux", 0, 0, 255),
    fill(Ws::kFillVarFlux, "Wspoly Var Flux", 255, 204, 0),
    fill(Ws::kFillSpecConc, "Wspoly Spec Conc", 255, 255, 255),
    fill(Ws::kFillVarConc, "Wspoly Var Conc", 153, 51, 51),
    fill(Ws::kFillSpecMassFlux, "Wspoly Spec Mass Flux", 0, 255, 51),
    fill(Ws::kFillEnfHead, "Wspoly Enf Head", 255, 102, 0),
    fill(Ws::kFillEnfHeadInit, "Wspoly Enf Head Init", 51, 153, 51),
    fill(Ws::kFillLake, "Wspoly Lake", 0, 255, 51),
    fill(Ws::kFillRainfall, "Wspoly Rainfall", 0, 0, 255),
    fill(Ws::kFillET, "Wspoly ET", 153, 0, 255),
    fill(Ws::kFillSpecStage, "Wspoly Spec Stage", 255, 0, 0),
    fill(Ws::kFillSpecDepth, "Wspoly Spec Depth", 255, 255, 255),
    fill(Ws::kFillSpecStageTidal, "Wspoly Spec Stage Tidal", 255, 102, 0),
    fill(Ws::kFillSpecDepthTidal, "Wspoly Spec Depth Tidal", 0, 204, 255),
    fill(Ws::kFillSourceSink, "Wspoly Source/Sink", 255, 204, 0)};

// The members of the general record with their keys, in the order they are stored after the first two.
std::array<std::pair<EDispAtt*, const char*>, 17> generalMembers(MapDisplayOptions& o) {
  // The size 17 has to match the number of entries. With fewer entries the rest would be null
  // pairs, which the exchange loop would dereference. The pointers lead into the record passed in,
  // so the result must not outlive it.
  return {{{&o.streamIds, "Stream ID"},      {&o.featureLabels, "Feature Labels"}, {&o.pointLabels, "Fpoint Labels"},
           {&o.arcLabels, "Fline Labels"},   {&o.polygonLabels, "Fpolygon Labels"}, {&o.pointIds, "Fpoint ID"},
           {&o.points, "Fpoint"},            {&o.vertices, "Vertex"},             {&o.arcIds, "Fline ID"},
           {&o.arcs, "Arc"},                 {&o.polygons, "Polygon"},            {&o.nodes, "Node"},
           {&o.ids, "ID"},                   {&o.legend, "Legend"},               {&o.arrows, "Fline Stream Arrows"},
           {&o.wellScreens, "Well Screens"}, {&o.gridFrame, "Grid Frame"}}};
}

// The grid frame is drawn in the map's grid-frame line.
void copyGridFrameLine() {
  // Without a grid frame item there is nothing to draw, and the grid frame's own attribute stays
  // untouched.
  if (!ptGetGridFrameItem()) return;
  gdGridFrameDisp = feMapDisplayOptions().gridFrame;
  // Marked after the copy, because the assignment may bring along the source's own flag.
  gdGridFrameDisp.SetDirty(1);
}

// The general record has to be reset before the closing copyGridFrameLine, which hands its grid
// frame line on. The model records do not depend on one another.
void setAllDefaults() {
  feMapDisplayOptions().SetDefaults();
  MapModflowBcDisplay& mf = feMapModflowBcDisplay();
  applyDefaults(mf.symbols, kModflowSymbols);
  applyDefaults(mf.lines, kModflowLines);
  applyDefaults(mf.fills, kModflowFills);
  MapFemwaterBcDisplay& fw = feMapFemwaterBcDisplay();
  applyDefaults(fw.symbols, kFemwaterSymbols);
  applyDefaults(fw.lines, kFemwaterLines);
  applyDefaults(fw.fills, kFemwaterFills);
  applyDefaults(feMapModaemBcDisplay().symbols, kModaemSymbols);
  applyDefaults(feMapModaemBcDisplay().lines, kModaemLines);
  applyDefaults(feMapSeep2dBcDisplay().symbols, kSeep2dSymbols);
  applyDefaults(feMapSeep2dBcDisplay().lines, kSeep2dLines);
  MapWashBcDisplay& ws = feMapWashBcDisplay();
  applyDefaults(ws.symbols, kWashSymbols);
  applyDefaults(ws.lines, kWashLines);
  applyDefaults(ws.fills, kWashFills);
  copyGridFrameLine();
}

// Called with mode 0 or 1 only, since the exchange returns earlier for any other. When reading,
// setAllDefaults has already run, so the values read land on top of the defaults.
void exchangeBcRecords(int mode) {
  MapFemwaterBcDisplay& fw = feMapFemwaterBcDisplay();
  exchange(fw.symbols, kFemwaterSymbols, mode);
  exchange(fw.lines, kFemwaterLines, mode);
  exchange(fw.fills, kFemwaterFills, mode);
  MapModflowBcDisplay& mf = feMapModflowBcDisplay();
  exchange(mf.symbols, kModflowSymbols, mode);
  exchange(mf.lines, kModflowLines, mode);
  exchange(mf.fills, kModflowFills, mode);
  exchange(feMapModaemBcDisplay().symbols, kModaemSymbols, mode);
  exchange(feMapModaemBcDisplay().lines, kModaemLines, mode);
  MapWashBcDisplay& ws = feMapWashBcDisplay();
  exchange(ws.symbols, kWashSymbols, mode);
  exchange(ws.lines, kWashLines, mode);
  exchange(ws.fills, kWashFills, mode);
  exchange(feMapSeep2dBcDisplay().symbols, kSeep2dSymbols, mode);
  exchange(feMapSeep2dBcDisplay().lines, kSeep2dLines, mode);
}

}  // namespace

// Resets the general record in place without calling SetDirty. calibrationTargets and its scale
// are not touched.
void MapDisplayOptions::SetDefaults() {
  for (EDispAttFontKVX* font :
       {&featureLabels, &pointLabels, &arcLabels, &polygonLabels, &pointIds, &arcIds, &polygonIds})
    font->SetAll(0, 0, 2);
  // Stream numbers get their own colour, 0, 204, 255, in the same byte order as packed(); the
  // other labels are black.
  streamIds.SetAll(0, 0 | (204 << 8) | (255 << 16), 2);
  // For the symbol the last two values are size 3 and id 0; for the lines below they are width and
  // style, so arcs are 1 wide and the grid frame 3.
  points.SetAll(1, 0, 3, 0);
  arcs.SetAll(1, 0, 1, 0);
  gridFrame.SetAll(0, 153 | (0 << 8) | (255 << 16), 3, 0);
  polygons.SetAll(1, 0);
  inactiveCoverages.SetAll(1, 192 | (192 << 8) | (192 << 16));
  nodes.SetAll(1, 0);
  // Only the switch is reset; the vertices keep their colour.
  vertices.SetOn(0);
  for (EDispAtt* att : {&ids, &legend, &arrows, &wellScreens}) att->SetAll(0, 0);
  inactiveColorMode = 1;
  wellScreenWidth = 10.0;
  arrowLength = 15;
  polygonTransparency = 0.8;
}

void MapDisplayOptions::SetDirty() {
  for (EDispAttFontKVX* font :
       {&featureLabels, &pointLabels, &arcLabels, &polygonLabels, &pointIds, &arcIds, &polygonIds, &streamIds})
    font->SetDirty(1);
  // The casts give the list a single element type. points, arcs and gridFrame are of derived
  // types, and a braced list of mixed pointer types would not compile in a range-for.
  for (EDispAtt* att : {static_cast<EDispAtt*>(&points), static_cast<EDispAtt*>(&arcs),
                        static_cast<EDispAtt*>(&gridFrame), &polygons, &inactiveCoverages, &nodes, &vertices, &ids,
                        &legend, &calibrationTargets, &arrows, &wellScreens})
    att->SetDirty(1);
}

// An assignment leaves the target's own spare symbol, boundary fill and text in place, so the two
// records can still differ afterwards. Copy construction does not go through here and takes every
// member.
MapModflowBcDisplay& MapModflowBcDisplay::operator=(const MapModflowBcDisplay& other) {
  // kSpareSymbol is 12, so indices 0 to 11 are copied. A symbol added to the enumeration after it
  // would be missed by this loop.
  for (int i = 0; i < kSpareSymbol; ++i) symbols[i] = other.symbols[i];
  for (int i = 0; i < kLineCount; ++i) lines[i] = other.lines[i];
  for (int i = 0; i < kFillCount; ++i)
    if (i != kFillBoundary) fills[i] = other.fills[i];
  return *this;
}

// Marks whole arrays, including the spare elements and the boundary fill that assignment skips;
// text is not marked.
void MapModflowBcDisplay::SetDirty() {
  setDirty(symbols);
  setDirty(lines);
  setDirty(fills);
}
void MapFemwaterBcDisplay::SetDirty() {
  setDirty(symbols);
  setDirty(lines);
  setDirty(fills);
}
// Reaches all 11 symbols and 9 lines, the two extra elements of each array included. The element
// options carry no dirty flag.
void MapModaemBcDisplay::SetDirty() {
  setDirty(symbols);
  setDirty(lines);
}
void MapSeep2dBcDisplay::SetDirty() {
  setDirty(symbols);
  setDirty(lines);
}
void MapWashBcDisplay::SetDirty() {
  setDirty(symbols);
  setDirty(lines);
  setDirty(fills);
}

// A function-local static is built at the first call, so the record can be used from other static
// initialisers whatever their order. The accessors below work the same way.
MapDisplayOptions& feMapDisplayOptions() {
  static MapDisplayOptions options;
  return options;
}
MapModflowBcDisplay& feMapModflowBcDisplay() {
  static MapModflowBcDisplay record;
  return record;
}
MapFemwaterBcDisplay& feMapFemwaterBcDisplay() {
  static MapFemwaterBcDisplay record;
  return record;
}
MapModaemBcDisplay& feMapModaemBcDisplay() {
  static MapModaemBcDisplay record;
  return record;
}
MapSeep2dBcDisplay& feMapSeep2dBcDisplay() {
  static MapSeep2dBcDisplay record;
  return record;
}
MapWashBcDisplay& feMapWashBcDisplay() {
  static MapWashBcDisplay record;
  return record;
}

void feExchangeMapDisplayOptions(int mode) {
  // Defaults come before any reading, so that a load starts from known values and not from those
  // of an earlier load or edit.
  if (mode == 0 || mode == 2) setAllDefaults();
  // Mode 2 ends here with the store untouched, and an unknown mode has done nothing at all.
  if (mode != 0 && mode != 1) return;
  // The store's functions take a write flag instead of the mode: 1 to write, 0 to read.
  const unsigned char write = mode == 1 ? 1 : 0;
  MapDisplayOptions& o = feMapDisplayOptions();
  stBeginSection(kSection);
  o.polygonIds.Exchange(kSection, "Polygon ID", mode);
  o.inactiveCoverages.Exchange(kSection, "Inactive Coverage", mode);
  // Only a load passes the switch on, right after it has been read; writing changes nothing that
  // would need applying.
  if (mode == 0) feApplyInactiveCoverageDisplay(o.inactiveCoverages.IsOn() != 0);
  for (const auto& [att, key] : generalMembers(o)) att->Exchange(kSection, key, mode);
  // Read after the symbol's own on flag, so this key wins.
  unsigned char pointOn = o.points.IsOn();
  // Starting from the current flag matters in both directions: it is the value written when saving
  // and the starting value when loading. If the symbol was read as on and this key holds 0, the
  // points end up off.
  stExchangeChar(kSection, "Display Point", &pointOn, write, 0);
  o.points.SetOn(pointOn);
  stExchangeDouble(kSection, "Polygon Transparency", &o.polygonTransparency, write, 0);
  // Has to follow the loop above, which reads gridFrame. When loading, this replaces the default
  // line that setAllDefaults had already copied.
  copyGridFrameLine();
  exchangeBcRecords(mode);
  stExchangeInt(kSection, "Fline Stream Arrow Size", &o.arrowLength, write, 0);
  stExchangeDouble(kSection, "Well Screen Width", &o.wellScreenWidth, write, 0);
  // The record keeps an int but the store a character, so the value goes through a local. Any
  // nonzero mode is written as 1, and what comes back is reduced to 0 or 1 again.
  unsigned char inactiveMode = o.inactiveColorMode ? 1 : 0;
  stExchangeChar(kSection, "Display Inactive Cvgs", &inactiveMode, write, 0);
  o.inactiveColorMode = inactiveMode ? 1 : 0;
}

// Marks the general record only; each boundary-condition record has its own SetDirty.
void feSetMapDisplayDirty() { feMapDisplayOptions().SetDirty(); }

int feGetModelCode(std::string name) {
  // The position in this list fixes the code: "WASH123D" is at index 3 and gives 4. New names
  // belong at the end, together with a higher loop bound, or existing codes would shift.
  static const char* const kNames[] = {"MODFLOW", "FEMWATER", "MODAEM", "WASH123D", "SEEP2D", "ART3D", "UTCHEM"};
  for (int i = 0; i < 7; ++i)
    if (name == kNames[i]) return i + 1;
  return 0;
}

// Hands over functions, not values: the vertex switch reads the live record at each call, so a
// later change to "Vertices" counts without installing again.
void feInstallMapDisplaySettings() {
  dpSetDisplaySettingsExchange(DisplayCategory::Map, feExchangeMapDisplayOptions);
  // With the map's "Vertices" on, the arc vertices show whatever the tool.
  dpSetVertexDisplaySwitch([] { return feMapDisplayOptions().vertices.IsOn() != 0; });
}

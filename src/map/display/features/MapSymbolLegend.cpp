/*
 * Collects the boundary-condition types present on the active coverage and turns them into legend
 * rows. The public entry function picks the value tables by model code, runs one scan per feature
 * kind whose display switch is on, and gathers the results in an array of flags, so a type carried
 * by a hundred features still gives one row. The flags are then read in enum order and matched by
 * index with the table of samples and labels. Width measuring and drawing both go through that
 * same function, and both are registered together as callbacks of the scene's map legend.
 */
#include "map/display/features/MapSymbolLegend.h"

#include <array>
#include <utility>

#include "display/AttributeLegend.h"
#include "display/DisplayListBuild.h"
#include "display/LegendLayout.h"
#include "display/LegendLists.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"

namespace {

// The marks in the order of the legend's entries.
enum Mark {
  // The numeric value of a mark is also its index into the array built by entries(), so a new mark
  // must be inserted at the same position in both places. kMarkCount has to stay last because it
  // sizes the flags and the entries.
  kRefine, kWell, kMfPointRiver, kMfPointDrain, kMfPointGenHead, kMfPointSpecConc, kMfPointSpecHead, kObsPoint,
  kMfArcBarrier, kMfArcStream, kMfArcRiver, kMfArcDrain, kMfArcGenHead, kMfArcSpecConc, kMfArcSpecHead,
  kAePointSpecFlux, kAePointSpecFlow, kAePointSpecHead, kAePointDrain, kAePointRiver, kAePointWell,
  kAePointParticle, kAePointBarrier, kAePointGenHead, kAeArcBarrier, kAeArcDrain, kAeArcGenHead, kAeArcRiver,
  kAeArcSpecFlow, kAeArcSpecFlux, kAeArcSpecHead, kFwArcSpecHead, kFwArcSpecFlux, kFwArcVarFlux, kFwArcSpecConc,
  kFwArcSpecMassFlux, kFwArcVarConc, kHeadBoundary, kFwPolySpecFlux, kFwPolyVarFlux, kFwPolyVarConc,
  kFwPolySpecMassFlux, kMfPolyDrain, kMfPolyRiver, kMfPolyGenHead, kMfPolySpecConc, kMfPolySpecHead, kMarkCount
};
using Marks = std::array<bool, kMarkCount>;

// Pairs an attribute value, spelled as the coverage's attribute table holds it, with the mark it
// sets.
struct ValueMark {
  const char* value;
  Mark mark;
};

// Values for model code 1. Matching is exact and case-sensitive: "river" sets kMfPointRiver, while
// "River" would set nothing.
constexpr ValueMark kMfPoints[] = {{"spec. head", kMfPointSpecHead}, {"spec. conc.", kMfPointSpecConc},
                                   {"gen. head", kMfPointGenHead},   {"drain", kMfPointDrain},
                                   {"river", kMfPointRiver},         {"well", kWell},
                                   {"obs. pt", kObsPoint}};
constexpr ValueMark kAePoints[] = {{"spec. head", kAePointSpecHead}, {"gen. head", kAePointGenHead},
                                   {"drain", kAePointDrain},         {"river", kAePointRiver},
                                   {"well", kAePointWell},           {"spec. flux", kAePointSpecFlux},
                                   {"spec. flow", kAePointSpecFlow}, {"barrier", kAePointBarrier},
                                   {"particle", kAePointParticle}};
// A well of model code 2 shares kWell with model code 1, so its legend row shows the sample taken
// from the MODFLOW symbols.
constexpr ValueMark kFwPoints[] = {{"well", kWell}};
constexpr ValueMark kFwArcFlow[] = {
    {"spec. head", kFwArcSpecHead}, {"spec. flux", kFwArcSpecFlux}, {"variable flux", kFwArcVarFlux}};
constexpr ValueMark kFwArcTransport[] = {
    {"spec. conc.", kFwArcSpecConc}, {"spec. mass flux", kFwArcSpecMassFlux}, {"variable conc.", kFwArcVarConc}};
// "MODAEM head" is a value of model code 1 arcs, although its name mentions another model. Its
// mark stands after the FEMWATER lines, so its row follows the other line types.
constexpr ValueMark kMfArcs[] = {{"spec. head", kMfArcSpecHead}, {"spec. conc.", kMfArcSpecConc},
                                 {"gen. head", kMfArcGenHead},   {"drain", kMfArcDrain},
                                 {"river", kMfArcRiver},         {"stream", kMfArcStream},
                                 {"barrier", kMfArcBarrier},     {"MODAEM head", kHeadBoundary}};
// The last value is spelled "Specified Flow", unlike "spec. flow" in the point table. The strings
// are compared with stored values, so the two spellings cannot simply be made alike.
constexpr ValueMark kAeArcs[] = {{"spec. head", kAeArcSpecHead}, {"gen. head", kAeArcGenHead},
                                 {"drain", kAeArcDrain},         {"river", kAeArcRiver},
                                 {"barrier", kAeArcBarrier},     {"spec. flux", kAeArcSpecFlux},
                                 {"Specified Flow", kAeArcSpecFlow}};
constexpr ValueMark kFwPolyFlow[] = {{"spec. flux", kFwPolySpecFlux}, {"variable flux", kFwPolyVarFlux}};
constexpr ValueMark kFwPolyTransport[] = {{"spec. mass flux", kFwPolySpecMassFlux},
                                          {"variable conc.", kFwPolyVarConc}};
constexpr ValueMark kMfPolys[] = {{"spec. head", kMfPolySpecHead}, {"spec. conc.", kMfPolySpecConc},
                                  {"gen. head", kMfPolyGenHead},   {"drain", kMfPolyDrain},
                                  {"river", kMfPolyRiver}};

// Sets the mark whose table value equals the feature's value in the given column. A value that
// cannot be read, or one that is in no row, leaves the marks unchanged; marks are only ever set
// here, never cleared, so results of many features add up.
template <std::size_t N>
void markValue(const ECovAtts& atts, int kind, int id, const char* column, const ValueMark (&table)[N], Marks& marks) {
  std::string value;
  if (!atts.GetStringValue(kind, id, column, value)) return;
  for (const ValueMark& row : table)
    if (value == row.value) marks[row.mark] = true;
}

// State carried through one run of the scans. It refers to the coverage's attributes without
// owning them, so it must not outlive them; the marks start out all false.
struct Scan {
  const ECovAtts& atts;
  int model;
  bool flow3d, transport3d;
  Marks marks{};
};

// Looks up each point's type in the table of the model code; with a code other than 1, 2 or 3 only
// the refine mark can be set.
void scanPoints(const coveragerec& coverage, Scan& s) {
  for (const fpointrec* p = coverage.points.head; p; p = p->next) {
    // The attribute id is stored in the point record, so a point without one has nothing to look
    // up.
    if (!p->info) continue;
    const int id = p->info->id;
    if (s.model == 2) markValue(s.atts, FK_POINT, id, "Type", kFwPoints, s.marks);
    if (s.model == 1) markValue(s.atts, FK_POINT, id, "Type", kMfPoints, s.marks);
    if (s.model == 3) markValue(s.atts, FK_POINT, id, "Type", kAePoints, s.marks);
    int refine = 0;
    // Either source is enough: a nonzero "Refine" attribute, or property data attached to the
    // point record itself.
    if ((s.atts.GetIntValue(FK_POINT, id, "Refine", refine) && refine != 0) || p->info->props.data)
      s.marks[kRefine] = true;
  }
}

// Nodes contribute nothing but the refine mark.
void scanNodes(const coveragerec& coverage, Scan& s) {
  for (const fpointrec* n = coverage.nodes.head; n; n = n->next) {
    if (!n->info) continue;
    const farcnodelink* first = n->info->arcLinks;
    // For a node on an arc, "Refine" is read as a value of that arc at this node, and only the
    // first linked arc is asked. Property data counts only for a node without such an arc: if the
    // arc's value is 0, the mark stays unset even when the node has data.
    if (first && first->arc) {
      int refine = 0;
      if (s.atts.GetArcNodeIntValue(first->arc, n, "Refine", refine) && refine != 0) s.marks[kRefine] = true;
    } else if (n->info->props.data) {
      s.marks[kRefine] = true;
    }
  }
}

// Under model code 2 flow and transport are separate columns, so one arc can set two marks: "spec.
// head" in "Flow bc" and "spec. conc." in "Transport bc" give two rows when the model has both 3D
// flags set.
void scanArcs(const coveragerec& coverage, Scan& s) {
  for (const farcrec* a = coverage.arcs.head; a; a = a->next) {
    if (s.model == 2 && s.flow3d) markValue(s.atts, FK_ARC, a->id, "Flow bc", kFwArcFlow, s.marks);
    if (s.model == 2 && s.transport3d) markValue(s.atts, FK_ARC, a->id, "Transport bc", kFwArcTransport, s.marks);
    if (s.model == 1) markValue(s.atts, FK_ARC, a->id, "Type", kMfArcs, s.marks);
    if (s.model == 3) markValue(s.atts, FK_ARC, a->id, "Type", kAeArcs, s.marks);
  }
}

// There is no polygon table for model code 3, so its polygons add no rows.
void scanPolygons(const coveragerec& coverage, Scan& s) {
  // The universal polygon heads the list and is never looked at.
  for (const fpolyrec* p = coverage.polygons.head ? coverage.polygons.head->next : nullptr; p; p = p->next) {
    if (s.model == 2 && s.flow3d) markValue(s.atts, FK_POLYGON, p->id, "Flow bc", kFwPolyFlow, s.marks);
    if (s.model == 2 && s.transport3d)
      markValue(s.atts, FK_POLYGON, p->id, "Transport bc", kFwPolyTransport, s.marks);
    if (s.model == 1) markValue(s.atts, FK_POLYGON, p->id, "Type", kMfPolys, s.marks);
  }
}

// The sample points into the shared display settings and is not owned.
struct Entry {
  EDispAtt* sample;
  const char* label;
};

// Must list its rows in the order of Mark. Too many rows fail to compile, but a missing one shifts
// those after it and leaves a null sample at the end.
std::array<Entry, kMarkCount> entries() {
  MapModflowBcDisplay& mf = feMapModflowBcDisplay();
  MapModaemBcDisplay& ae = feMapModaemBcDisplay();
  MapFemwaterBcDisplay& fw = feMapFemwaterBcDisplay();
  using M = MapModflowBcDisplay;
  using A = MapModaemBcDisplay;
  using F = MapFemwaterBcDisplay;
  return {{{&mf.symbols[M::kRefine], "Refine"},
           {&mf.symbols[M::kWell], "Well"},
           {&mf.symbols[M::kRiver], "River"},
           {&mf.symbols[M::kDrain], "Drain"},
           {&mf.symbols[M::kGenHead], "General Head"},
           {&mf.symbols[M::kSpecConc], "Specified Conc."},
           {&mf.symbols[M::kSpecHead], "Specified Head"},
           {&mf.symbols[M::kObsPoint], "obs. pt"},
           {&mf.lines[M::kLineBarrier], "barrier"},
           {&mf.lines[M::kLineStream], "Stream"},
           {&mf.lines[M::kLineRiver], "River"},
           {&mf.lines[M::kLineDrain], "Drain"},
           {&mf.lines[M::kLineGenHead], "General Head"},
           {&mf.lines[M::kLineSpecConc], "Specified Conc."},
           {&mf.lines[M::kLineSpecHead], "Specified Head"},
           {&ae.symbols[A::kSpecFlux], "Spec. Flux"},
           {&ae.symbols[A::kSpecFlow], "Spec. Flow"},
           {&ae.symbols[A::kSpecHead], "Spec. Head"},
           {&ae.symbols[A::kDrain], "Drain"},
           {&ae.symbols[A::kRiver], "River"},
           {&ae.symbols[A::kWell], "Well"},
           {&ae.symbols[A::kParticle], "Particle"},
           {&ae.symbols[A::kBarrier], "Barrier"},
           {&ae.symbols[A::kGenHead], "Gen. Head"},
           {&ae.lines[A::kLineBarrier], "Barrier"},
           {&ae.lines[A::kLineDrain], "Drain"},
           {&ae.lines[A::kLineGenHead], "Gen. Head"},
           {&ae.lines[A::kLineRiver], "River"},
           {&ae.lines[A::kLineSpecFlow], "Spec. Flow"},
           {&ae.lines[A::kLineSpecFlux], "Spec. Flux"},
           {&ae.lines[A::kLineSpecHead], "Spec. Head"},
           {&fw.lines[F::kLineSpecHead], "Specified Head"},
           {&fw.lines[F::kLineSpecFlux], "Specified Flux"},
           {&fw.lines[F::kLineVarFlux], "Variable Flux"},
           {&fw.lines[F::kLineSpecConc], "Specified Conc."},
           {&fw.lines[F::kLineSpecMassFlux], "Spec. Mass Flux"},
           {&fw.lines[F::kLineVarConc], "Variable Conc."},
           {&mf.lines[M::kLineHeadBoundary], "MODAEM head"},
           {&fw.fills[F::kFillSpecFlux], "Specified Flux"},
           {&fw.fills[F::kFillVarFlux], "Variable Flux"},
           {&fw.fills[F::kFillVarConc], "Variable Conc."},
           {&fw.fills[F::kFillSpecMassFlux], "Spec. Mass Flux"},
           {&mf.fills[M::kFillDrain], "Drain"},
           {&mf.fills[M::kFillRiver], "River"},
           {&mf.fills[M::kFillGenHead], "General Head"},
           {&mf.fills[M::kFillSpecConc], "Specified Conc."},
           {&mf.fills[M::kFillSpecHead], "Specified Head"}}};
}

// Uses the same entries as the drawing, so the width fits the rows that will appear. With the
// legend switched off it is 0 and the features are not scanned.
int labelWidth() {
  if (!feMapDisplayOptions().legend.IsOn()) return 0;
  std::vector<EDispAtt*> attributes;
  std::vector<std::string> labels;
  feGetMapLegendEntries(attributes, labels);
  return dpAttributeLegendWidth(feGetMapLegendTitle(), labels);
}

// Rebuilt at every pass, since edits to features or attributes are not tracked here. The body
// keeps a reference to the position, so it must not be run after the caller's position is gone.
void buildLegend(dpLegendPosition& position, unsigned char force) {
  const coveragerec* active = feGetActiveCoverage();
  dpListBuild b;
  b.name = "Legend_Map";
  b.needsRebuild = true;
  b.optionOn = feMapDisplayOptions().legend.IsOn() != 0;
  b.objectShown = active && active->visible;
  b.body = [&position] {
    feDrawMapLegend(position);
    return false;
  };
  dpBuildLegendList(std::move(b), kAttributeLegendFont, force);
}

}  // namespace

// The two lists stay parallel: the label at an index belongs to the attribute at that index. They
// are cleared before the checks, so an early return leaves them empty and not with earlier rows.
void feGetMapLegendEntries(std::vector<EDispAtt*>& attributes, std::vector<std::string>& labels) {
  attributes.clear();
  labels.clear();
  const coveragerec* coverage = feGetActiveCoverage();
  if (!coverage || !coverage->visible) return;
  if (coverage->points.count == 0 && coverage->nodes.count == 0 && coverage->arcs.count == 0 &&
      coverage->polygons.count == 0)
    return;
  const ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (!atts) return;
  const EConModKVX* model = atts->GetConMod();
  // Without a conceptual model both 3D flags are false, which turns off the flow and transport
  // lookups of model code 2.
  Scan scan{*atts, feGetModelCode(atts->GetConModName()), model && model->m_flow3d, model && model->m_transport3d};
  const MapDisplayOptions& o = feMapDisplayOptions();
  // A kind that is switched off is not scanned, so its types get no rows. The refine mark can come
  // from points or nodes, and remains while either kind still sets it.
  if (o.points.IsOn()) scanPoints(*coverage, scan);
  if (o.nodes.IsOn()) scanNodes(*coverage, scan);
  if (o.arcs.IsOn()) scanArcs(*coverage, scan);
  if (o.polygons.IsOn()) scanPolygons(*coverage, scan);
  const std::array<Entry, kMarkCount> all = entries();
  for (int m = 0; m < kMarkCount; ++m) {
    if (!scan.marks[static_cast<std::size_t>(m)]) continue;
    attributes.push_back(all[static_cast<std::size_t>(m)].sample);
    labels.emplace_back(all[static_cast<std::size_t>(m)].label);
  }
}

std::string feGetMapLegendTitle() { return "Map Symbols"; }

void feDrawMapLegend(dpLegendPosition& position) {
  std::vector<EDispAtt*> attributes;
  std::vector<std::string> labels;
  feGetMapLegendEntries(attributes, labels);
  if (!attributes.empty()) dpDrawLegendBlock(position, feGetMapLegendTitle(), labels, attributes);
}

void feInstallMapSymbolLegend() { dpSetModelLegend(dpModelLegend::Map, {labelWidth, buildLegend}); }

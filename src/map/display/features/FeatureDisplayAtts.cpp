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

namespace {

const std::string kNone = "NONE";

// A boundary-condition row: the value it matches and either the attribute to use whole or the one
// whose colour the result takes.
template <typename Att>
struct Row {
  const char* value;
  const Att* use;
  const EDispAtt* colorOf = nullptr;
};

template <typename Att, std::size_t N>
bool applyRows(const std::string& value, const Row<Att> (&rows)[N], Att& att) {
  for (const Row<Att>& row : rows) {
    if (value != row.value) continue;
    if (row.use) att = *row.use;
    else att.SetColor(row.colorOf->GetColor());
    return true;
  }
  return false;
}

std::string stringValue(const ECovAtts& atts, int kind, int id, const char* column, const std::string& start) {
  std::string value = start;
  atts.GetStringValue(kind, id, column, value);
  return value;
}

// The first value other than "NONE" among the arcs that meet at the node.
std::string nodeValue(const ECovAtts& atts, const fnodeinforec* info, const char* column) {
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
  if (allows(value) && atts.GetIntValue(FK_POINT, id, "Refine", refine) && refine == 1) return "refine";
  return value;
}

void modflowPoint(const ECovAtts& atts, const fpointrec* point, EDispAttSymbol& att) {
  const MapModflowBcDisplay& mf = feMapModflowBcDisplay();
  using M = MapModflowBcDisplay;
  const Row<EDispAttSymbol> rows[] = {
      {"spec. head", &mf.symbols[M::kSpecHead]}, {"spec. conc.", &mf.symbols[M::kSpecConc]},
      {"gen. head", &mf.symbols[M::kGenHead]},   {"mass loading", &mf.symbols[M::kMassLoad]},
      {"drain", &mf.symbols[M::kDrain]},         {"river", &mf.symbols[M::kRiver]},
      {"stream", &mf.symbols[M::kStream]},       {"barrier", &mf.symbols[M::kBarrier]},
      {"well", &mf.symbols[M::kWell]},           {"spec. flow", nullptr, &mf.lines[M::kLineSpecFlow]},
      {"seepage face", &mf.symbols[M::kSeepage]}};
  const int id = point->info->id;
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
  if (point->type != 'p') {
    if (!applyRows(nodeValue(atts, point->info, "Flow bc"), flowRows, att))
      applyRows(nodeValue(atts, point->info, "Transport bc"), transportRows, att);
    return;
  }
  const Row<EDispAttSymbol> pointRows[] = {{"well", &fw.symbols[F::kWell]},
                                           {"well (super node)", &fw.symbols[F::kWell]},
                                           {"refine", &fw.symbols[F::kRefine]}};
  const int id = point->info->id;
  const std::string value = refined(atts, id, stringValue(atts, FK_POINT, id, "Type", kNone),
                                    [](const std::string& v) { return v != "well" && v != "well (super node)"; });
  if (!applyRows(value, flowRows, att) && !applyRows(value, transportRows, att)) applyRows(value, pointRows, att);
}

void modaemPoint(const ECovAtts& atts, const fpointrec* point, EDispAttSymbol& att) {
  const MapModaemBcDisplay& ae = feMapModaemBcDisplay();
  using A = MapModaemBcDisplay;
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
  const std::string value =
      point->type == 'p' ? refined(atts, id, stringValue(atts, FK_POINT, id, "Type", kNone),
                                   [](const std::string& v) { return v != "well"; })
                         : nodeValue(atts, point->info, "Type");
  applyRows(value, rows, att);
}

void greyIfInactive(const coveragerec* coverage, EDispAtt& att) {
  const MapDisplayOptions& o = feMapDisplayOptions();
  if (coverage != feGetActiveCoverage() && o.inactiveColorMode == 1) att.SetColor(o.inactiveCoverages.GetColor());
}

void setColorRef(EDispAtt& att, int colorRef) { att.SetColorRef(static_cast<std::uint32_t>(colorRef)); }

}  // namespace

void feGetPointDisplayAtt(const coveragerec* coverage, const fpointrec* point, EDispAttSymbol& att) {
  att = feMapDisplayOptions().points;
  if (const ECovAtts* atts = fcGetCoverageAtts(coverage)) {
    switch (feGetModelCode(atts->GetConModName())) {
      case 1: modflowPoint(*atts, point, att); break;
      case 2: femwaterPoint(*atts, point, att); break;
      case 3: modaemPoint(*atts, point, att); break;
      case 5: seep2dPoint(*atts, point, att); break;
      default: break;
    }
    int color = 0;
    if (point->type == 'p' && stringValue(*atts, FK_POINT, point->info->id, "Type", kNone) == "obs. pt" &&
        atts->GetIntValue(FK_POINT, point->info->id, "Color", color))
      setColorRef(att, color);
  }
  greyIfInactive(coverage, att);
}

void feGetArcDisplayAtt(const farcrec* arc, EDispAttLine& att) {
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
        const Row<EDispAtt> flow[] = {{"spec. flux", &fw.fills[F::kFillSpecFlux]},
                                      {"variable flux", &fw.fills[F::kFillVarFlux]}};
        const Row<EDispAtt> transport[] = {{"variable conc.", &fw.fills[F::kFillVarConc]},
                                           {"spec. mass flux", &fw.fills[F::kFillSpecMassFlux]}};
        if (!applyRows(type("Flow bc"), flow, att)) applyRows(type("Transport bc"), transport, att);
        break;
      }
      case 5: {
        int materialId = 0;
        if (atts->GetIntValue(FK_POLYGON, polygon->id, "Material", materialId))
          if (const materialrec* material = mlGetMaterialById(materialId)) att.SetColor(material->color);
        break;
      }
      default: break;
    }
    std::vector<std::string> areal;
    atts->GetArealPropertyChoices(areal);
    int color = 0;
    for (const std::string& name : areal)
      if (name == "Color" && atts->GetIntValue(FK_POLYGON, polygon->id, "Color", color)) setColorRef(att, color);
  }
  greyIfInactive(polygon->owner, att);
}

/*
 * Keeps one shared record of how the boundary conditions are drawn, and resets, loads, saves and
 * marks it dirty. The setDefaults overloads fill the record when it is first used and again before
 * the settings are read. Members() turns a group into a list of setting names and pointers to its
 * attributes. The settings exchange and the dirty flags both loop over these lists, so an
 * attribute left out of its list would be neither stored nor marked.
 */
#include "models/wash123d/WashBcDisplayOptions.h"

#include <cstdint>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "wingui/draw/Attributes.h"

namespace {

const char* const kSection = "WASH BC Display Options";
constexpr int kDefaultFont = 2;

std::uint32_t color(int number) { return drGetStandardColorPacked(number); }

void setValueDefaults(EDispAttFontKVX& values) { values.SetAllFormat(0, color(1), kDefaultFont, 0, 0, 4, 0, nullptr); }

void setDefaults(EWs1DBcDisplayOptions& o) {
  o.rain.SetAll(1, color(10), 5, 5);
  o.et.SetAll(1, color(6), 5, 8);
  o.sourceSink.SetAll(1, color(12), 5, 6);
  o.stage.SetAll(1, color(6), 5, 1);
  o.depth.SetAll(1, color(15), 5, 7);
  o.stageTidal.SetAll(1, color(4), 5, 1);
  o.depthTidal.SetAll(1, color(11), 5, 7);
  o.upflow.SetAll(1, color(10), 5, 8);
  o.downflow.SetAll(1, color(9), 5, 8);
  o.deadEnd.SetAll(1, color(11), 5, 9);
  setValueDefaults(o.values);
}

void setDefaults(EWs2DBcDisplayOptions& o) {
  o.rain.SetAll(1, color(10), 5, 5);
  o.et.SetAll(1, color(6), 5, 8);
  o.sourceSink.SetAll(1, color(12), 5, 6);
  o.stage.SetAll(1, color(6), 5, 1);
  o.depth.SetAll(1, color(15), 5, 7);
  o.stageTidal.SetAll(1, color(3), 5, 1);
  o.depthTidal.SetAll(1, color(11), 5, 7);
  o.upstream.SetAll(1, color(4), 5, 8);
  o.downstream.SetAll(1, color(9), 5, 8);
  o.river.SetAll(1, color(12), 5, 8);
  o.downstreamVariable.SetAll(1, color(10), 5, 3);
  o.variable.SetAll(1, color(4), 5, 0);
  o.xsect.SetAll(1, color(11), 5, 5);
  setValueDefaults(o.values);
}

void setDefaults(EWs3DBcDisplayOptions& o) {
  o.well.SetAll(1, color(1), 5, 6);
  o.head.SetAll(1, color(6), 5, 7);
  o.equivHead.SetAll(1, color(10), 5, 7);
  o.specFlux.SetAll(1, color(12), 5, 5);
  o.varFlux.SetAll(1, color(3), 5, 8);
  o.enforcedHead.SetAll(1, color(4), 5, 8);
  o.enforcedHeadInit.SetAll(1, color(16), 5, 7);
  o.xsect.SetAll(1, color(11), 5, 5);
  o.wellConc.SetAll(1, color(0), 3, 1);
  o.specConc.SetAll(1, color(0), 3, 2);
  o.massFlux.SetAll(1, color(0), 3, 0);
  o.varConc.SetAll(1, color(0), 3, 3);
  o.wellSuperNode.SetAll(1, color(6), 1, 0);
  // The radius is reset by hand here and exchanged by hand in wsExchangeBcDisplayOptions, because
  // it is no attribute and so not in Members().
  o.wellRadius = 5.0;
  setValueDefaults(o.values);
}

void setDefaults(EWsBcDisplayOptions& o) {
  setDefaults(o.d3);
  setDefaults(o.d2);
  setDefaults(o.d1);
}

// The list is passed by value but holds pointers, so the flags change in the record the list was
// taken from.
void setDirty(EWsNamedAtts members, unsigned char dirty) {
  for (const auto& member : members) member.second->SetDirty(dirty);
}

void exchange(EWsNamedAtts members, int mode) {
  for (const auto& [name, att] : members) att->Exchange(kSection, name, mode);
}

}  // namespace

// The names are the keys in the settings, so renaming one cuts it off from values already saved.
// All three groups share one section, so a name must be unique across them: rain is "rain1D" here
// and "rain" in the 2D group.
EWsNamedAtts EWs1DBcDisplayOptions::Members() {
  return {{"rain1D", &rain},         {"et1D", &et},
          {"source/sink1D", &sourceSink}, {"stage1D", &stage},
          {"depth1D", &depth},       {"stage tidal1D", &stageTidal},
          {"depth tidal1D", &depthTidal}, {"upflow", &upflow},
          {"downflow", &downflow},   {"dead end", &deadEnd},
          {"BC Values 1D", &values}};
}

EWsNamedAtts EWs2DBcDisplayOptions::Members() {
  return {{"rain", &rain},
          {"et", &et},
          {"source/sink", &sourceSink},
          {"stage", &stage},
          {"depth", &depth},
          {"stage tidal", &stageTidal},
          {"depth tidal", &depthTidal},
          {"upstream", &upstream},
          {"downstream", &downstream},
          {"river", &river},
          {"downstream variable", &downstreamVariable},
          {"variable 2D", &variable},
          {"xsect", &xsect},
          {"BC Values 2D", &values}};
}

// The first two entries must stay the well and its line, since wsExchangeBcDisplayOptions picks
// them by position.
EWsNamedAtts EWs3DBcDisplayOptions::Members() {
  return {{"well", &well},
          {"wells super pump node", &wellSuperNode},
          {"head", &head},
          {"equiv. head", &equivHead},
          {"spec. flux", &specFlux},
          {"var. flux", &varFlux},
          {"enforced head", &enforcedHead},
          {"enforced head init", &enforcedHeadInit},
          {"well conc.", &wellConc},
          {"spec. conc.", &specConc},
          {"mass flux", &massFlux},
          {"var. conc.", &varConc},
          {"xsect 3D", &xsect},
          {"BC Values 3D", &values}};
}

EWsBcDisplayOptions::EWsBcDisplayOptions() { setDefaults(*this); }

// The record is built with its defaults on the first call, and later calls return the same object,
// so a change made through the reference is seen by every caller.
EWsBcDisplayOptions& wsBcDisplayOptions() {
  static EWsBcDisplayOptions options;
  return options;
}

void wsExchangeBcDisplayOptions(int mode) {
  EWsBcDisplayOptions& o = wsBcDisplayOptions();
  // Defaults go in before a read, so it starts from known values and not from those last in use.
  if (mode == 0 || mode == 2) setDefaults(o);
  // Mode 2 ends here with the defaults set; a mode outside 0 to 2 ends here with nothing changed.
  if (mode != 0 && mode != 1) return;
  if (mode == 1) stBeginSection(kSection);
  EWsNamedAtts d3 = o.d3.Members();
  // The radius follows the well and its line.
  exchange({d3[0], d3[1]}, mode);
  stExchangeDouble(kSection, "well radius", &o.d3.wellRadius, static_cast<unsigned char>(mode), 0);
  // The rest of the 3D group starts at index 2, so the well and its line are not exchanged twice.
  exchange(EWsNamedAtts(d3.begin() + 2, d3.end()), mode);
  exchange(o.d2.Members(), mode);
  exchange(o.d1.Members(), mode);
}

void wsSet1DDisplayAttsDirty(unsigned char dirty) { setDirty(wsBcDisplayOptions().d1.Members(), dirty); }
void wsSet2DDisplayAttsDirty(unsigned char dirty) { setDirty(wsBcDisplayOptions().d2.Members(), dirty); }
void wsSetDisplayAttsDirty(unsigned char dirty) { setDirty(wsBcDisplayOptions().d3.Members(), dirty); }

void wsSetAllDisplayAttsDirty(unsigned char dirty) {
  wsSet1DDisplayAttsDirty(dirty);
  wsSet2DDisplayAttsDirty(dirty);
  wsSetDisplayAttsDirty(dirty);
}

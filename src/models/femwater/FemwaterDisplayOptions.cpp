/*
 * Holds the display attributes of the FEMWATER boundary conditions in one record that lives as
 * long as the program and moves them to and from the settings store. setDefaults gives the record
 * its starting state, both when it is constructed and whenever a load or reset is asked for.
 * Loading lays the stored values over those defaults, and saving writes the same entries under the
 * same names. Callers reach the shared record through fwDispAtts, and the dirty call passes one
 * flag to its attributes.
 */
#include "models/femwater/FemwaterDisplayOptions.h"

#include <cstdint>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "geom/grid/GridDisplayOptions.h"
#include "wingui/draw/Attributes.h"

namespace {

const char* const kSection = "BC Display Options";
constexpr int kBlack = 1, kYellow = 3, kBrown = 5, kMagenta = 9, kViolet = 10, kSky = 11, kBlue = 12, kGreen = 15,
              kRed = 6;
constexpr int kDefaultFont = 2;

uint32_t color(int number) { return drGetStandardColorPacked(number); }

// Assigns every member, so it serves equally for a fresh record and for one the user has changed.
// A member added to the record needs a line here, or a reset would leave its old value standing.
void setDefaults(fwdispoptsrec& o) {
  o.wells.SetAll(1, color(kBlack), 5, 6);
  o.wellConc.SetAll(1, color(kBlack), 4, 1);
  o.rainSeep.SetAll(1, color(kYellow), 5, 8);
  o.rainSeepConc.SetAll(1, color(kBlack), 4, 3);
  o.head.SetAll(1, color(kRed), 5, 7);
  o.headConc.SetAll(1, color(kBlack), 4, 2);
  o.flux.SetAll(1, color(kBlue), 5, 5);
  o.fluxConc.SetAll(1, color(kBlack), 4, 0);
  o.gradFlux.SetAll(1, color(kSky), 5, 6);
  o.gradFluxConc.SetAll(1, color(kBlack), 4, 1);
  o.bcValues.SetAllFormat(0, color(kBlack), kDefaultFont, 0, 0, 4, 0, nullptr);
  o.reachIds.SetAllFormat(1, color(kBlack), kDefaultFont, 0, 0, 0, 0, nullptr);
  o.reachNodeIds.SetAllFormat(0, color(kBlack), kDefaultFont, 0, 0, 0, 0, nullptr);
  o.symbolLegend.SetOn(0);
  o.flowDirections.SetOn(1);
  o.canalEdges.SetAll(1, color(kRed), 1, 0);
  o.pumpingLinks.SetAll(1, color(kBlack), 1, 0);
  o.wellSuperNode.SetAll(1, color(kRed), 1, 0);
  o.canalVertices.SetAll(1, color(kBlack), 6, 6);
  o.canalNodes.SetAll(1, color(kRed), 6, 6);
  o.weirs.SetAll(1, color(kYellow), 6, 1);
  o.interiorGates.SetAll(1, color(kBrown), 6, 1);
  o.structureFreeJoints.SetAll(1, color(kYellow), 6, 1);
  o.upstreamGates.SetAll(1, color(kGreen), 6, 1);
  o.deadEnds.SetAll(1, color(kBlue), 6, 1);
  o.downstreamGates.SetAll(1, color(kMagenta), 6, 1);
  o.siphons.SetAll(1, color(kBlue), 6, 3);
  o.pumpingStations.SetAll(1, color(kViolet), 6, 3);
  o.wellRadius = 5.0;
}

}  // namespace

fwdispoptsrec::fwdispoptsrec() { setDefaults(*this); }

void fwdispoptsrec::SetDirty(unsigned char dirty) {
  // The list is kept by hand, and an attribute left out would keep its old flag. The casts bring
  // the derived attribute types to one pointer type, which the braced list needs. wellRadius is a
  // plain number and has no flag to set.
  for (EDispAtt* a : {static_cast<EDispAtt*>(&wells), static_cast<EDispAtt*>(&wellConc),
                      static_cast<EDispAtt*>(&rainSeep), static_cast<EDispAtt*>(&rainSeepConc),
                      static_cast<EDispAtt*>(&head), static_cast<EDispAtt*>(&headConc), static_cast<EDispAtt*>(&flux),
                      static_cast<EDispAtt*>(&fluxConc), static_cast<EDispAtt*>(&gradFlux),
                      static_cast<EDispAtt*>(&gradFluxConc), static_cast<EDispAtt*>(&bcValues),
                      static_cast<EDispAtt*>(&reachIds), static_cast<EDispAtt*>(&reachNodeIds), &symbolLegend,
                      &flowDirections, static_cast<EDispAtt*>(&canalEdges), static_cast<EDispAtt*>(&pumpingLinks),
                      static_cast<EDispAtt*>(&wellSuperNode), static_cast<EDispAtt*>(&canalVertices),
                      static_cast<EDispAtt*>(&canalNodes), static_cast<EDispAtt*>(&weirs),
                      static_cast<EDispAtt*>(&interiorGates), static_cast<EDispAtt*>(&structureFreeJoints),
                      static_cast<EDispAtt*>(&upstreamGates), static_cast<EDispAtt*>(&deadEnds),
                      static_cast<EDispAtt*>(&downstreamGates), static_cast<EDispAtt*>(&siphons),
                      static_cast<EDispAtt*>(&pumpingStations)})
    a->SetDirty(dirty);
}

fwdispoptsrec& fwDispAtts() {
  // Built on the first call, so the defaults are in place before any caller sees the record, and
  // the standard colours are looked up then and not at program start.
  static fwdispoptsrec options;
  return options;
}

void fwSetDisplayAttsDirty(unsigned char dirty) { fwDispAtts().SetDirty(dirty); }

void fwExchangeDisplayOptions(int mode) {
  fwdispoptsrec& o = fwDispAtts();
  // Loading also starts from the defaults, so members without an entry below, such as
  // flowDirections or the reach ids, return to them instead of keeping the values of the session.
  if (mode == 0 || mode == 2) setDefaults(o);
  // Mode 2 ends here with the defaults, and a mode other than 0, 1 or 2 changes nothing.
  if (mode != 0 && mode != 1) return;
  // Only writing begins the section, and it must do so before the first entry is exchanged.
  if (mode == 1) stBeginSection(kSection);
  o.wells.Exchange(kSection, "Wells", mode);
  o.wellSuperNode.Exchange(kSection, "Wells Super Pump Node", mode);
  // Only 0 or 1 gets this far, so narrowing the mode loses nothing.
  stExchangeDouble(kSection, "Well Radius", &o.wellRadius, static_cast<unsigned char>(mode), 0);
  o.wellConc.Exchange(kSection, "Well Conc", mode);
  o.rainSeep.Exchange(kSection, "Rain/Evap/Seepage", mode);
  o.rainSeepConc.Exchange(kSection, "Rain/Evap/Seepage Conc", mode);
  o.head.Exchange(kSection, "Head", mode);
  o.headConc.Exchange(kSection, "Head Conc", mode);
  o.flux.Exchange(kSection, "Flux", mode);
  o.fluxConc.Exchange(kSection, "Flux Conc", mode);
  o.gradFlux.Exchange(kSection, "Grad. Flux", mode);
  o.gradFluxConc.Exchange(kSection, "Grad. Flux Conc", mode);
  o.bcValues.Exchange(kSection, "BC Values", mode);
  o.symbolLegend.Exchange(kSection, "Symbol Legend", mode);
  gdParticleDisp.Exchange(mode);
}

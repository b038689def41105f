/*
 * Builds the two reaction records and refills their per-species tables. Each creation routine
 * completes a local record before handing it to the simulation, so an allocation failure never
 * leaves a half-filled one there. Both creation and reset go through the same sizing helpers,
 * which make the value tables and their array records together. Resetting discards what the tables
 * held.
 */
#include "models/mt3d/simulation/ReactionPackages.h"

#include <new>

#include "base/Messages.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/TransportLifecycle.h"

namespace {

// Zero while the basic package record is absent; a reaction record created then gets empty layer
// lists.
std::size_t layerCount() {
  const mtsimulationrec& sim = mtSimulation();
  return sim.basic ? sim.basic->layers.size() : 0;
}

arrayrec defaultRealArray() {
  arrayrec rec;
  mtSetDefaultArrayRecord(rec, kRealArray);
  return rec;
}

// n layers of s zeros, and the matching array records (kept per species, then layer).
void sizeSpeciesTable(mtlayerspecies& values, mtlayerarrays& arrays, std::size_t n, std::size_t s) {
  // The two tables are indexed in opposite order: with 3 layers and 2 species, values is 3 lists
  // of 2 and arrays is 2 lists of 3.
  values.assign(n, std::vector<double>(s, 0.0));
  arrays.assign(s, std::vector<arrayrec>(n, defaultRealArray()));
}

void sizeMt3dmsSpecies(chemicalrec& r, std::size_t n, std::size_t s) {
  sizeSpeciesTable(r.initialPhaseConc, r.initialPhaseConcArrays, n, s);
  sizeSpeciesTable(r.sorptionConst1, r.sorptionConst1Arrays, n, s);
  sizeSpeciesTable(r.sorptionConst2, r.sorptionConst2Arrays, n, s);
  sizeSpeciesTable(r.rateConstDissolved, r.rateConstDissolvedArrays, n, s);
  sizeSpeciesTable(r.rateConstSorbed, r.rateConstSorbedArrays, n, s);
}

void sizeRt3dSpecies(rt3dchemicalrec& r, std::size_t n, std::size_t m) {
  sizeSpeciesTable(r.sorptionConst1, r.sorptionConst1Arrays, n, m);
  sizeSpeciesTable(r.sorptionConst2, r.sorptionConst2Arrays, n, m);
}

// The position in this list is the model code, so the order must not change: "Double Monod Model"
// is 5.
constexpr const char* kModelNames[] = {
    "No reaction (tracer transport)", "Inst. Aerobic Deg. of BTEX", "Inst. Deg. of BTEX w/ MEA (not supported)",
    "Kinetic-Limited Deg. of BTEX w/ MEA", "Rate-Limited Sorption Reactions", "Double Monod Model",
    "Sequential Decay Reactions", "Anaerobic/Aerobic PCE/TCE Dechlorination", "Test Model #1", "Test Model #2",
    "User-defined Reaction",
};

}  // namespace

int mtInitializeMt3dmsChemical() {
  mtsimulationrec& sim = mtSimulation();
  // An existing record is returned as it stands, even if layers or species have changed since; the
  // reset routines do the resizing.
  if (sim.mt3dmsReaction) return 1;
  try {
    auto rec = std::make_unique<chemicalrec>();
    const std::size_t n = layerCount();
    rec->fileName = mtPackageFileName(".rct");
    // SEAM3D with either of these packages on starts from sorption type 1; otherwise the record
    // keeps its own default.
    if (sim.flavour == kSeam3d && (sim.packages[mtpkg::bio] || sim.packages[mtpkg::npl])) rec->sorptionType = 1;
    rec->bulkDensity.assign(n, 0.0);
    rec->immobilePorosity.assign(n, 0.0);
    rec->bulkDensityArrays.assign(n, defaultRealArray());
    rec->immobilePorosityArrays.assign(n, defaultRealArray());
    if (n > 0) sizeMt3dmsSpecies(*rec, n, mtSpecies().size());
    sim.mt3dmsReaction = std::move(rec);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mtInitializeMt3dmsChemical");
    return 0;
  }
  return 1;
}

int mtrtInitializeChemical() {
  mtsimulationrec& sim = mtSimulation();
  if (sim.rt3dReaction) return 1;
  try {
    auto rec = std::make_unique<rt3dchemicalrec>();
    const std::size_t n = layerCount();
    rec->fileName = mtPackageFileName(".rct");
    rec->bulkDensity.assign(n, 1600000.0);
    rec->bulkDensityArrays.assign(n, defaultRealArray());
    sizeRt3dSpecies(*rec, n, mtSpecies().size());
    sim.rt3dReaction = std::move(rec);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mtrtInitializeChemical");
    return 0;
  }
  // Reached only after a new record is installed; the early return and the failure path skip it.
  mtResetCellReactionArrays();
  return 1;
}

int mtResetMt3dmsReactionLayerArrays() {
  // Layers and species are counted anew at each call, so this belongs after the species list has
  // changed, not before.
  if (chemicalrec* r = mtSimulation().mt3dmsReaction.get()) sizeMt3dmsSpecies(*r, layerCount(), mtSpecies().size());
  return 1;
}

int mtResetRt3dReactionLayerArrays() {
  if (rt3dchemicalrec* r = mtSimulation().rt3dReaction.get())
    sizeRt3dSpecies(*r, layerCount(), static_cast<std::size_t>(mtGetNumMobileSpecies()));
  return 1;
}

int mtGetReactionModelCode(const std::string& name) {
  for (int code = 0; code < static_cast<int>(std::size(kModelNames)); ++code)
    if (name == kModelNames[code]) return code;
  // An unknown name cannot be told from the "No reaction" entry, since both give 0.
  return 0;
}

/*
 * Creates the cometabolism and NAPL records and works out which compounds their tables list. The
 * names depend on the order of the species list: one function adds up the species that stand
 * before the recalcitrant compounds, and both the cometabolism table and the NAPL names count on
 * from there. That order and the sum must therefore change together.
 */
#include "models/mt3d/simulation/CometNaplPackages.h"

#include <new>
#include <utility>

#include "base/Messages.h"
#include "models/mt3d/TransportSimulation.h"

bool mtInitializeSeam3DCometPackage() {
  mtsimulationrec& sim = mtSimulation();
  if (sim.cometabolism) return true;
  try {
    sim.cometabolism = std::make_unique<cometrec>();
    sim.cometabolism->fill(0.0);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mtInitializeSeam3DCometPackage");
    return false;
  }
  return true;
}

bool mtCopySeam3DCometPackage(const cometrec& source, std::unique_ptr<cometrec>& destination) {
  try {
    // An existing destination is overwritten in place, so pointers to it stay valid; a new record
    // is allocated only when there is none.
    if (!destination) destination = std::make_unique<cometrec>();
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mtInitializeSeam3DCometPackage");
    return false;
  }
  *destination = source;
  return true;
}

bool mtInitializeSeam3DNAPLDissolutionPackage() {
  mtsimulationrec& sim = mtSimulation();
  if (sim.napl) return true;
  try {
    auto rec = std::make_unique<naplrec>();
    rec->fileName = mtPackageFileName(".npl");
    // Handed over only once the file name is set, so a failed allocation leaves no partial record
    // behind.
    sim.napl = std::move(rec);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mtInitializeSeam3DNAPLDissolutionPackage");
    return false;
  }
  return true;
}

int mtGetFirstRecalcitrantPosition(const EMtSeam3DDefineSpecies& d) {
  // Each switched-on process adds its species, tracked products add one more, and the last term
  // adds one even when both its flags are set. With 1 tracer, 2 substrates, 2 nutrients, no
  // daughters, aerobic degradation and NO3 reduction with trackNOX, the result is 1 + 2 + 2 + 0 +
  // 1 + 2 = 8.
  return d.numTracers + d.numSubstrates + d.numNutrients + d.numDaughters + (d.aerobicDegradation ? 1 : 0) +
         (d.no3Reduction ? 1 + (d.trackNOX ? 1 : 0) : 0) + (d.mnIVReduction && d.trackMnII ? 1 : 0) +
         (d.feIIIReduction && d.trackFeII ? 1 : 0) + (d.so4Reduction ? 1 + (d.trackH2S ? 1 : 0) : 0) +
         (d.methanogenesis || d.methanotrophs ? 1 : 0);
}

std::string mtGetSpeciesNameAt(const std::vector<EMtSpecies>& species, int position) {
  if (position < 0 || position >= static_cast<int>(species.size())) return {};
  return species[static_cast<std::size_t>(position)].name;
}

std::vector<std::string> mtGetCometabolismCompounds(const EMtSeam3DDefineSpecies& d,
                                                    const std::vector<EMtSpecies>& species) {
  std::vector<std::string> names;
  const int p = mtGetFirstRecalcitrantPosition(d);
  // Recalcitrant species take the places first: two of them with all three flags on leave room for
  // TCE alone. A position past the list still uses up a place, with an empty name.
  for (int k = 0; k < d.numRecalcitrant && names.size() < 3; ++k) names.push_back(mtGetSpeciesNameAt(species, p + k));
  for (auto [name, on] : {std::pair{"TCE", d.cometabolizeTCE}, {"DCE", d.cometabolizeDCE}, {"VC", d.cometabolizeVC}})
    if (on && names.size() < 3) names.emplace_back(name);
  return names;
}

mtnapllimits mtGetNAPLLimits(const EMtSeam3DDefineSpecies& d, bool reductOn, bool cometOn) {
  mtnapllimits l;
  l.limit[naplgroup::tracers] = d.numTracers;
  l.limit[naplgroup::hydrocarbons] = d.numSubstrates;
  // Must agree with the name tables below: three names with PCE, two without.
  l.limit[naplgroup::chlorinated] = reductOn ? (d.includePCE ? 3 : 2) : 0;
  l.limit[naplgroup::recalcitrants] = cometOn ? d.numRecalcitrant : 0;
  return l;
}

std::string mtGetNAPLComponentName(const EMtSeam3DDefineSpecies& d, const std::vector<EMtSpecies>& species,
                                   int group, int k, bool reductOn, bool cometOn) {
  switch (group) {
    case naplgroup::tracers: return mtGetSpeciesNameAt(species, k);
    // Substrates follow the tracers in the species list, so with 2 tracers component 0 is at
    // position 2.
    case naplgroup::hydrocarbons: return mtGetSpeciesNameAt(species, d.numTracers + k);
    case naplgroup::chlorinated: {
      static const char* const withPce[] = {"PCE", "TCE", "DCE"};
      static const char* const withoutPce[] = {"TCE", "DCE", ""};
      // The range check guards the table reads. Without PCE, k = 2 is in range but gives the empty
      // third name.
      if (!reductOn || k < 0 || k > 2) return {};
      return d.includePCE ? withPce[k] : withoutPce[k];
    }
    case naplgroup::recalcitrants:
      return cometOn ? mtGetSpeciesNameAt(species, mtGetFirstRecalcitrantPosition(d) + k) : std::string();
  }
  return {};
}

/*
 * Lets the basic transport settings be edited on a detached copy and then written back to the
 * simulation in one go. mtCopyBasicTransport takes the copy, mtTakeEditedSpecies and
 * mtSetBasicTransportFlavour keep its starting concentration arrays in step with its species list,
 * and mtStoreBasicTransport applies it. The store compares the copy with the simulation, brings
 * the package records in line, resizes the lists in the cells and only then writes the
 * concentrations. The helpers read the shared simulation record, so the order of these steps
 * matters.
 */
#include "models/mt3d/simulation/BasicTransportEdit.h"

#include <algorithm>
#include <utility>

#include "geom/grid/GridRecord.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/mt3d/Seam3dRows.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/BiodegradationPackage.h"
#include "models/mt3d/simulation/CometNaplPackages.h"
#include "models/mt3d/simulation/ReactionPackages.h"
#include "models/mt3d/simulation/ReductPackage.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/mt3d/simulation/TransportLifecycle.h"

namespace {

// Longest title and subtitle the store keeps; further characters are cut off.
constexpr std::size_t kHeadingLength = 80;

// Same count and the same name at every position; the mobile flags are not compared.
template <class T>
bool sameNames(const std::vector<T>& a, const std::vector<T>& b) {
  // Order counts: {A, B} and {B, A} differ, because the cells hold their values by species
  // position.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](const T& x, const T& y) { return x.name == y.name; });
}

// Each flag picks the cell lists that have to be rebuilt. The store sets species and parameters
// from its comparison; alignPackage sets the other three when their package goes from off to on.
struct ResetReasons {
  bool species = false, parameters = false, reaction = false, bio = false, napl = false;
  bool any() const { return species || parameters || reaction || bio || napl; }
};

// One package's record in line with its new switch (on) and the stored one (was).
// A SEAM3D package sized by the definition is resized when the definition changed as well.
void alignPackage(int package, bool on, bool was, bool speciesChanged, bool definitionChanged,
                  ResetReasons& created) {
  // Has to run after the new flavour and species are in the simulation, because the package
  // functions work on that state, but before the new switches are, because the old switch is
  // passed in as was.
  mtsimulationrec& sim = mtSimulation();
  if (!on && !was) return;
  const bool sizedByDefinition = package == mtpkg::bio || package == mtpkg::rdp;
  // Past this line one of three cases holds: the package was switched on, it was switched off, or
  // it stays on while the species or, for bio and rdp, the definition changed.
  if (on && was && !speciesChanged && !(sizedByDefinition && definitionChanged)) return;
  const bool rt3d = sim.flavour == kRt3d;
  switch (package) {
    case mtpkg::adv:
      // Switching off does not drop the record here, so settings still present are found again
      // when the package is switched back on. The transport observations below work the same way.
      if (on && !was && !sim.advection) {
        sim.advection = std::make_unique<advectionrec>();
        mtInitAdvectionRec(*sim.advection);
      }
      break;
    case mtpkg::tob:
      if (on && !was && !sim.transportObservation) sim.transportObservation = std::make_unique<mttransportobsrec>();
      break;
    case mtpkg::dsp:
      if (on && !was) mtInitializeDispersion();
      if (!on) mtDeleteDispersion();
      break;
    case mtpkg::ssm:
      // When the package stays on and the species changed, both lines run: the old record is
      // removed and a new one is set up for the new species list.
      if (!on || was) mtDeleteSourceSink();
      if (on) mtInitializeSourceSink();
      break;
    case mtpkg::rct:
      if (!on) {
        mtDeleteMt3dmsChemical();
        mtrtDeleteChemical();
      } else if (!was) {
        created.reaction = true;
        if (rt3d) mtrtInitializeChemical(); else mtInitializeMt3dmsChemical();
      } else if (rt3d) {
        // The package stays on, but the species or the flavour changed. The record of the other
        // flavour is removed; the own record has its layer arrays reset if it exists and is set up
        // if it does not, as can happen after a change from MT3DMS to RT3D.
        mtDeleteMt3dmsChemical();
        if (sim.rt3dReaction) mtResetRt3dReactionLayerArrays(); else mtrtInitializeChemical();
      } else {
        mtrtDeleteChemical();
        if (sim.mt3dmsReaction) mtResetMt3dmsReactionLayerArrays(); else mtInitializeMt3dmsChemical();
      }
      break;
    case mtpkg::gcg:
      if (on && !was) mtInitializeMt3dmsGCG();
      if (!on) mtDeleteMt3dmsGCG();
      break;
    case mtpkg::bio:
      if (!on) mtDeleteSeam3DBiodegradationPackage();
      else if (!was) {
        created.bio = true;
        mtInitializeSeam3DBiodegradationPackage();
      } else {
        // A package that stays on is resized to the new species or definition instead of being
        // initialised again.
        mtResizeSeam3DBiodegradationPackage();
      }
      break;
    case mtpkg::npl:
      if (!on || was) mtDeleteSeam3DNAPLPackage();
      // Set for a newly switched on package only. When the package is rebuilt for changed species,
      // the species flag already makes the cell reset look at the NAPL records.
      if (on && !was) created.napl = true;
      if (on) mtInitializeSeam3DNAPLDissolutionPackage();
      break;
    case mtpkg::cmt:
      if (!on || was) mtDeleteSeam3DCometPackage();
      if (on) mtInitializeSeam3DCometPackage();
      break;
    case mtpkg::rdp:
      if (!on) mtDeleteSeam3DReductPackage(sim.reductiveDechlorination);
      else if (!was) mtInitializeSeam3DReductPackage();
      else mtSizeReductTables();
      break;
  }
}

void resetReactionLists(mtcellrec& t, std::size_t n, std::size_t m) {
  // All five lists are emptied first, so those the current flavour does not use end up empty. With
  // 5 species, 3 of them mobile, RT3D gets sp1 and sp2 with 3 entries each, while the other
  // flavours get all five lists with 5 entries. With the reaction package off, all stay empty.
  for (std::vector<double>* v : {&t.sp1(), &t.sp2(), &t.srconc(), &t.rc1(), &t.rc2()}) v->clear();
  const mtsimulationrec& sim = mtSimulation();
  if (n == 0 || !sim.packages[mtpkg::rct]) return;
  if (sim.flavour == kRt3d) {
    if (m == 0) return;
    t.sp1().assign(m, 0.0);
    t.sp2().assign(m, 0.0);
    return;
  }
  for (std::vector<double>* v : {&t.sp1(), &t.sp2(), &t.srconc(), &t.rc1(), &t.rc2()}) v->assign(n, 0.0);
}

void resetSeam3DLists(mtcellrec& t) {
  t.acceptors().clear();
  t.populations().clear();
  const mtsimulationrec& sim = mtSimulation();
  const std::optional<EMtSeam3DDefineSpecies>& d = mtSeam3DDefineSpecies();
  if (sim.flavour != kSeam3d || !sim.packages[mtpkg::bio] || !d) return;
  // One acceptor entry per R row and substrate: 4 rows and 2 substrates give 8. The max keeps a
  // negative count from turning into a huge unsigned size.
  const std::size_t acceptors =
      mtGetSeam3DRows(*d, Seam3dRowSet::R).size() * static_cast<std::size_t>(std::max(d->numSubstrates, 0));
  t.acceptors().assign(acceptors, 0.0);
  t.populations().assign(mtGetSeam3DRows(*d, Seam3dRowSet::S).size(), 0.0);
}

// The cells in index order up to the first one without a transport record.
void mtiResetCellArrays(const ResetReasons& why) {
  const mtsimulationrec& sim = mtSimulation();
  const std::size_t n = static_cast<std::size_t>(mtGetNumSpecies()), m = static_cast<std::size_t>(mtGetNumMobileSpecies());
  // Parameters are kept per cell only for RT3D with the reaction package on; in other cases the
  // count is 0 and the assign below empties the list.
  const std::size_t parameters =
      sim.flavour == kRt3d && sim.packages[mtpkg::rct] ? mtReactionParameters().size() : 0;
  for (gridcellrec* cell : ge3DGrid().cells) {
    if (!mtCellRecord(cell)) break;
    mtcellrec& t = *mtCellRecord(cell);
    // The old concentrations are lost here; mtiStoreStartConcArrays fills the resized list from
    // the copy afterwards.
    if (why.species) t.sconc().assign(n, 0.0);
    if (why.species || why.reaction) resetReactionLists(t, n, m);
    // On these changes a cell keeps its NAPL record only under SEAM3D with the NAPL package on.
    if ((why.species || why.napl) && !(sim.flavour == kSeam3d && sim.packages[mtpkg::npl])) t.napl.reset();
    if (why.species || why.bio) resetSeam3DLists(t);
    if (why.parameters) t.reactionParams().assign(parameters, 0.0);
  }
}

// The values go into the cells' starting concentrations, the multiplier into the layer's record,
// which stays a constant record while the multiplier is 1.
void mtiStoreStartConcArrays(const mtbasictransportcopy& copy) {
  mtResetStartingConcentrations();
  mtbasicrec* basic = mtSimulation().basic.get();
  for (std::size_t s = 0; s < copy.startConc.size(); ++s) {
    const mfrealarray3d& values = copy.startConc[s];
    for (gridcellrec* cell : ge3DGrid().cells) {
      if (!mtCellRecord(cell)) continue;
      // Cell indices are 1-based, the copy's arrays [k][j][i] are 0-based. A cell outside the
      // arrays, or a species beyond the cell's list, is skipped.
      const auto k = static_cast<std::size_t>(cell->k() - 1), j = static_cast<std::size_t>(cell->j() - 1),
                 i = static_cast<std::size_t>(cell->i() - 1);
      std::vector<double>& sconc = mtCellRecord(cell)->sconc();
      if (k < values.size() && j < values[k].size() && i < values[k][j].size() && s < sconc.size())
        sconc[s] = values[k][j][i];
    }
    // startConcMultipliers is indexed by s without a check, so it needs as many species as
    // startConc; mtiBuildStartConcArrays sizes the two together.
    for (std::size_t k = 0; basic && k < basic->layers.size() && k < copy.startConcMultipliers[s].size(); ++k) {
      if (s >= basic->layers[k].sconc.size()) continue;
      arrayrec& rec = basic->layers[k].sconc[s];
      const double multiplier = copy.startConcMultipliers[s][k];
      rec.kind = multiplier == 1.0 ? kArrayConstant : kArrayUndefined;
      rec.value = multiplier;
    }
  }
}

}  // namespace

mtbasictransportcopy mtCopyBasicTransport() {
  const mtsimulationrec& sim = mtSimulation();
  mtbasictransportcopy c;
  c.flavour = sim.flavour;
  c.reactionModel = sim.reactionModel;
  c.useMaterials = sim.useMaterials;
  c.variableParameters = sim.variableParameters;
  std::copy(std::begin(sim.packages), std::end(sim.packages), c.packages);
  c.species = mtSpecies();
  c.seam3dSpecies = mtSeam3DDefineSpecies();
  c.parameters = mtReactionParameters();
  // Remembers that there was no output control record to copy. The store then keeps what
  // mtInitializeOutput sets up and does not overwrite it with the copy's own output control.
  c.outputControlIsNew = !sim.outputControl;
  if (sim.outputControl) c.outputControl = *sim.outputControl;
  c.outputTimes = mtTimeGenerationSettings();
  if (const mtbasicrec* basic = sim.basic.get()) {
    c.htopEqualsTop = basic->htopEqualsTop;
    c.title = basic->title;
    c.subtitle = basic->subtitle;
    c.cinact = basic->cinact;
  }
  // Has to follow the copying of the species, because the arrays are sized by the copy's species
  // list.
  mtiLoadStartConcArrays(c);
  return c;
}

// Gives each species a zeroed 3D array and a multiplier of 1 for each layer, zeros.size() being
// the layer count. Values already in the copy are discarded.
void mtiBuildStartConcArrays(mtbasictransportcopy& copy) {
  const mfrealarray3d zeros = mfNewRealArray3D(0.0);
  copy.startConc.assign(copy.species.size(), zeros);
  copy.startConcMultipliers.assign(copy.species.size(), std::vector<double>(zeros.size(), 1.0));
}

void mtiLoadStartConcArrays(mtbasictransportcopy& copy) {
  mtiBuildStartConcArrays(copy);
  const mtbasicrec* basic = mtSimulation().basic.get();
  for (std::size_t s = 0; s < copy.species.size(); ++s) {
    mfReadArrayValues(kArrayStartingConcentration, static_cast<int>(s), copy.startConc[s]);
    for (std::size_t k = 0; basic && k < basic->layers.size() && k < copy.startConcMultipliers[s].size(); ++k)
      if (s < basic->layers[k].sconc.size()) {
        const arrayrec& rec = basic->layers[k].sconc[s];
        // Counterpart of the store: a constant record means 1.0 whatever its value, the other
        // kinds carry the multiplier. A multiplier of 2.5 is stored as kArrayUndefined with value
        // 2.5 and comes back as 2.5.
        copy.startConcMultipliers[s][k] = rec.kind == kArrayConstant ? 1.0 : rec.value;
      }
  }
}

void mtTakeEditedSpecies(mtbasictransportcopy& copy, const std::vector<EMtSpecies>& species) {
  // Compared before the assignment, since afterwards the two lists would be equal. A change of
  // mobile flags alone keeps the entered concentrations, while adding C to {A, B} resets those of
  // A and B as well.
  const bool renamed = !sameNames(species, copy.species);
  copy.species = species;
  if (renamed) mtiBuildStartConcArrays(copy);
}

// The species list is cleared before the arrays are rebuilt, so they come out empty too. The
// switches from adv to rdp go off and the new flavour's defaults go on; the copy's reaction
// parameters and SEAM3D definition stay as they are.
void mtSetBasicTransportFlavour(mtbasictransportcopy& copy, int flavour) {
  copy.flavour = flavour;
  copy.species.clear();
  mtiBuildStartConcArrays(copy);
  for (int p = mtpkg::adv; p <= mtpkg::rdp; ++p) copy.packages[p] = false;
  if (flavour == kMt3dms) copy.packages[mtpkg::gcg] = true;
  if (flavour == kSeam3d) copy.packages[mtpkg::rct] = copy.packages[mtpkg::bio] = true;
}

void mtStoreBasicTransport(const mtbasictransportcopy& copy) {
  mtsimulationrec& sim = mtSimulation();
  // 1. The state's settings.
  sim.reactionModel = copy.reactionModel;
  sim.useMaterials = copy.useMaterials;
  sim.variableParameters = copy.variableParameters;
  if (sim.basic) sim.basic->htopEqualsTop = copy.htopEqualsTop;
  // 2. The species definition and the output control.
  const bool definitionChanged = copy.flavour == kSeam3d && copy.seam3dSpecies != mtSeam3DDefineSpecies();
  // The comparison above has to come before this block, which overwrites the stored definition;
  // made later, it would find no change.
  if (copy.flavour == kSeam3d) {
    mtInitializeSeam3DDefineSpecies(mtSeam3DDefineSpecies());
    if (copy.seam3dSpecies) mtSeam3DDefineSpecies() = copy.seam3dSpecies;
  }
  mtInitializeOutput();
  if (sim.outputControl && !copy.outputControlIsNew) *sim.outputControl = copy.outputControl;
  mtTimeGenerationSettings() = copy.outputTimes;
  // 3. What changed, then the species and parameters stored.
  ResetReasons why;
  // A new flavour counts as changed species and parameters even when all names agree, because the
  // flavour decides which lists the cells hold. Otherwise the names are compared, and this has to
  // happen before the stored lists are replaced below.
  why.species = why.parameters = copy.flavour != sim.flavour;
  if (!why.species) {
    why.species = !sameNames(copy.species, mtSpecies());
    why.parameters = !sameNames(copy.parameters, mtReactionParameters());
  }
  sim.flavour = copy.flavour;
  mtSpecies() = copy.species;
  mtReactionParameters() = copy.parameters;
  // 4, 5. The package records, then the switches.
  for (int p = 0; p < mtpkg::count; ++p) alignPackage(p, copy.packages[p], sim.packages[p], why.species, definitionChanged, why);
  // Copied only after alignPackage has seen the old switches, and before the cell reset, which
  // reads the new ones from the simulation.
  std::copy(std::begin(copy.packages), std::end(copy.packages), sim.packages);
  // 6, 7. The cells.
  if (why.any()) mtiResetCellArrays(why);
  // Comes after the cell reset, which would otherwise zero the values again. The cells' lists also
  // need their new length first, or the values of an added species would be skipped.
  mtiStoreStartConcArrays(copy);
  // 8. The headings and the inactive concentration.
  if (mtbasicrec* basic = sim.basic.get()) {
    basic->title = copy.title.substr(0, std::min(copy.title.size(), kHeadingLength));
    basic->subtitle = copy.subtitle.substr(0, std::min(copy.subtitle.size(), kHeadingLength));
    basic->cinact = copy.cinact;
  }
}

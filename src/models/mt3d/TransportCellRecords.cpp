/*
 * Sizes, creates and copies the transport records of grid cells. The counts come from the current
 * species list, the reaction parameters and the SEAM3D definition; mtGetCellRecordSizes gathers
 * them into one struct, which mtNewCellRecord turns into zero-filled lists. mtCopyMT3DCellAtts
 * reads the counts again itself, so the lists it resizes follow the state at the time of the copy
 * and not the source's lengths.
 */
#include "models/mt3d/TransportCellRecords.h"

#include <algorithm>
#include <optional>

#include "models/mt3d/Seam3dRows.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"

namespace {

// A negative count becomes 0 before the cast; otherwise -1 would turn into a huge unsigned size.
std::size_t count(int n) { return static_cast<std::size_t>(std::max(n, 0)); }

int numVariedParameters() {
  const std::vector<EMtReactionParameter>& p = mtReactionParameters();
  return static_cast<int>(std::count_if(p.begin(), p.end(), [](const EMtReactionParameter& e) {
    return e.spatiallyVaried != 0;
  }));
}

// An empty source empties the target; otherwise the target holds n values, the source's first.
void copySized(std::vector<double>& target, const std::vector<double>& source, std::size_t n) {
  if (source.empty()) {
    target.clear();
    return;
  }
  // Source {5, 7} with n = 3 gives {5, 7, 0}, and with n = 1 gives {5}. Target and source must be
  // different lists, since this fill would wipe the values before they are copied.
  target.assign(n, 0.0);
  std::copy_n(source.begin(), std::min(n, source.size()), target.begin());
}

}  // namespace

int mtGetNumCellPopulations() {
  const std::optional<EMtSeam3DDefineSpecies>& d = mtSeam3DDefineSpecies();
  return d ? static_cast<int>(mtGetSeam3DRows(*d, Seam3dRowSet::S).size()) : 0;
}

int mtGetNumCellAcceptors() {
  const std::optional<EMtSeam3DDefineSpecies>& d = mtSeam3DDefineSpecies();
  // The rates form a table of rows by substrates: 3 acceptor rows and 2 substrates give 6. A
  // negative substrate count is taken as 0.
  return d ? static_cast<int>(mtGetSeam3DRows(*d, Seam3dRowSet::R).size()) * std::max(d->numSubstrates, 0) : 0;
}

mtcellsizes mtGetCellRecordSizes() {
  return {count(mtGetNumSpecies()), count(mtGetNumMobileSpecies()), count(numVariedParameters()),
          count(mtGetNumCellPopulations()), count(mtGetNumCellAcceptors())};
}

// The default argument gathers the sizes anew at each call, scanning the species and parameters; a
// loop over many cells should gather them once and pass them in.
std::unique_ptr<mtcellrec> mtNewCellRecord(const mtcellsizes& sizes) {
  auto rec = std::make_unique<mtcellrec>();
  // A new simulation has no species yet: a million cells should not pay for filling empty lists.
  if (sizes.species > 0) rec->sconc().assign(sizes.species, 0.0);
  if (sizes.mobileSpecies > 0)
    for (std::vector<double>* v : {&rec->srconc(), &rec->sp1(), &rec->sp2(), &rec->rc1(), &rec->rc2()})
      v->assign(sizes.mobileSpecies, 0.0);
  if (sizes.variedParameters > 0) rec->reactionParams().assign(sizes.variedParameters, 0.0);
  if (sizes.populations > 0) rec->populations().assign(sizes.populations, 0.0);
  if (sizes.acceptors > 0) rec->acceptors().assign(sizes.acceptors, 0.0);
  return rec;
}

void mtCopyMT3DCellAtts(mtcellrec& target, const mtcellrec& source) {
  target.icbund = source.icbund;
  target.dz = source.dz;
  target.htop = source.htop;
  target.prsity = source.prsity;
  target.al = source.al;
  target.rhob = source.rhob;
  target.prsity2 = source.prsity2;
  target.dechlorinators[0] = source.dechlorinators[0];
  target.dechlorinators[1] = source.dechlorinators[1];
  const std::size_t n = count(mtGetNumSpecies()), m = count(mtGetNumMobileSpecies());
  // Under RT3D the sorption constants exist for mobile species only: with 5 species, 3 of them
  // mobile, sp1 and sp2 get 3 values there and 5 under the other flavours.
  const std::size_t sorption = mtSimulation().flavour == kRt3d ? m : n;
  copySized(target.sconc(), source.sconc(), n);
  copySized(target.srconc(), source.srconc(), n);
  copySized(target.rc1(), source.rc1(), n);
  copySized(target.rc2(), source.rc2(), n);
  copySized(target.sp1(), source.sp1(), sorption);
  copySized(target.sp2(), source.sp2(), sorption);
  target.reactionParams() = source.reactionParams();
  // Without a SEAM3D definition the cell has no populations or rates, whatever the source held.
  const bool seam3d = mtSeam3DDefineSpecies().has_value();
  // The empty list passed without a definition is what makes copySized clear the target.
  copySized(target.acceptors(), seam3d ? source.acceptors() : std::vector<double>{}, count(mtGetNumCellAcceptors()));
  copySized(target.populations(), seam3d ? source.populations() : std::vector<double>{},
            count(mtGetNumCellPopulations()));
  // The pair is held in place, so copying it cannot run out of memory.
  target.napl = source.napl;
}

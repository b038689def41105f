/*
 * Creates, sizes and copies the reductive dechlorination record and produces the row labels of its
 * tables. Table sizes and labels are both derived from the species definition, the sizes by
 * arithmetic and the labels by walking the flags. The record itself stores plain lists without
 * labels, so a row finds its value by position. Sizing works on the record held by the simulation,
 * so creation installs the record before it sizes the tables.
 */
#include "models/mt3d/simulation/ReductPackage.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>
#include <optional>

#include "base/Messages.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/griddata/ArrayRecords.h"
#include "models/mt3d/Seam3dRows.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportSimulation.h"

namespace {

// Parallel to kStoichRows and copied slot by slot into stoichFactor: slot 0 pairs 0.7923 with
// PCE->TCE, slot 6 pairs 0.0 with DCE->Ethene. Reordering one list means reordering the other.
constexpr double kStoichDefaults[9] = {0.7923, 0.2141, 0.7379, 0.2702, 0.6447, 0.3662, 0.0, 0.4489, 0.568};
constexpr const char* kStoichRows[9] = {"PCE->TCE",      "PCE->Chloride", "TCE->DCE",   "TCE->Chloride", "DCE->VC",
                                        "DCE->Chloride", "DCE->Ethene",   "VC->Ethene", "VC->Chloride"};

// The acceptors the sizing counts: O2 once for aerobic degradation or nitrate reduction.
int acceptorCount(const EMtSeam3DDefineSpecies& d) {
  // Nitrate reduction alone counts 2, O2 and NO3; adding aerobic degradation leaves it at 2.
  return ((d.aerobicDegradation || d.no3Reduction) ? 1 : 0) + (d.no3Reduction ? 1 : 0) + (d.mnIVReduction ? 1 : 0) +
         (d.feIIIReduction ? 1 : 0) + (d.so4Reduction ? 1 : 0);
}

// Each head yields two rows, which is where the factor 2 in the direct oxidation and use counts
// comes from.
void appendPairs(std::vector<std::string>& rows, const std::string& head) {
  rows.push_back(head + "-DCE");
  rows.push_back(head + "-VC");
}

// The acceptors of the use and inhibition rows, each by its own flag, Fe(III) before Mn(IV).
std::vector<std::string> pageAcceptors(const EMtSeam3DDefineSpecies& d) {
  std::vector<std::string> names;
  for (auto [name, on] : {std::pair{"O2", d.aerobicDegradation}, {"NO3", d.no3Reduction}, {"Fe(III)", d.feIIIReduction},
                          {"Mn(IV)", d.mnIVReduction}, {"SO4", d.so4Reduction}})
    if (on) names.emplace_back(name);
  return names;
}

}  // namespace

bool mtInitializeSeam3DReductPackage() {
  mtsimulationrec& sim = mtSimulation();
  // An existing record is left alone, its tables included; it is not resized here.
  if (sim.reductiveDechlorination) return true;
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  try {
    auto rec = std::make_unique<reductrec>();
    std::copy(std::begin(kStoichDefaults), std::end(kStoichDefaults), rec->stoichFactor);
    std::array<arrayrec, 2> reducers;
    for (arrayrec& a : reducers) mtSetDefaultArrayRecord(a, kRealArray);
    // Clamped before the cast, because a negative layer count would turn into a huge unsigned
    // size.
    rec->startConc.assign(static_cast<std::size_t>(std::max(nk, 0)), reducers);
    sim.reductiveDechlorination = std::move(rec);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mtInitializeSeam3DReductPackage");
    return false;
  }
  // Must follow the installation above, since the sizing looks the record up in the simulation.
  return mtSizeReductTables();
}

bool mtSizeReductTables() {
  reductrec* rec = mtSimulation().reductiveDechlorination.get();
  const std::optional<EMtSeam3DDefineSpecies>& d = mtSeam3DDefineSpecies();
  // A missing record or species definition is no error: the tables simply stay as they are.
  if (!rec || !d) return true;
  const int n = acceptorCount(*d);
  rec->numDirectOx = 2 * static_cast<int>(mtGetSeam3DRows(*d, Seam3dRowSet::D).size());
  // Assigning replaces the whole list, so values entered earlier are lost even when the size does
  // not change.
  rec->halfSatDirectOx.assign(static_cast<std::size_t>(rec->numDirectOx), 0.0);
  rec->maxRateDirectOx.assign(static_cast<std::size_t>(rec->numDirectOx), 0.0);
  rec->numUseCoeff = 2 * n;
  rec->useCoeff.assign(static_cast<std::size_t>(rec->numUseCoeff), 0.0);
  // Each chain species has one row per acceptor plus one per chain species before it. With PCE
  // that is four species and 0+1+2+3 = 6 pairs, without it three species and 0+1+2 = 3 pairs; two
  // acceptors give 14 or 9.
  rec->numInhibition = d->includePCE ? 4 * n + 6 : 3 * n + 3;
  rec->inhibition.assign(static_cast<std::size_t>(rec->numInhibition), 0.0);
  return true;
}

bool mtCopySeam3DReductPackage(const reductrec& source, std::unique_ptr<reductrec>& destination) {
  try {
    if (!destination) destination = std::make_unique<reductrec>();
    reductrec& d = *destination;
    // Set aside because the assignment below overwrites every member; putting it back keeps the
    // destination's own starting concentrations. A destination made just now ends up with none.
    std::vector<std::array<arrayrec, 2>> startConc = std::move(d.startConc);
    d = source;
    d.startConc = std::move(startConc);
    // A list whose stored count differs from its length is copied at its count, zeros past its end.
    d.halfSatDirectOx.resize(static_cast<std::size_t>(std::max(d.numDirectOx, 0)), 0.0);
    // A negative count is treated as zero, giving an empty list instead of a huge size from the
    // cast.
    d.maxRateDirectOx.resize(static_cast<std::size_t>(std::max(d.numDirectOx, 0)), 0.0);
    d.useCoeff.resize(static_cast<std::size_t>(std::max(d.numUseCoeff, 0)), 0.0);
    d.inhibition.resize(static_cast<std::size_t>(std::max(d.numInhibition, 0)), 0.0);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mtCopySeam3DReductPackage");
    return false;
  }
  return true;
}

reductrows mtGetReductChainRows(const EMtSeam3DDefineSpecies& d, bool products) {
  reductrows rows;
  int slot = 0;
  for (const char* name : {"PCE", "TCE", "DCE", "VC", "Ethene", "Chloride"}) {
    // The products come last in the name list, so stopping at slot 4 leaves out exactly those two.
    if (slot >= 4 && !products) break;
    if (slot > 0 || d.includePCE) {
      rows.labels.emplace_back(name);
      rows.positions.push_back(slot);
    }
    // Advances for a skipped name too, so positions do not shift: without PCE the rows TCE, DCE
    // and VC still map to 1, 2 and 3.
    ++slot;
  }
  return rows;
}

reductrows mtGetReductStoichRows(const EMtSeam3DDefineSpecies& d) {
  reductrows rows;
  // Slots 0 and 1 are the PCE reactions; starting at 2 leaves seven rows on positions 2 to 8.
  for (int slot = d.includePCE ? 0 : 2; slot < 9; ++slot) {
    rows.labels.emplace_back(kStoichRows[slot]);
    rows.positions.push_back(slot);
  }
  return rows;
}

std::vector<std::string> mtGetReductDirectOxRows(const EMtSeam3DDefineSpecies& d) {
  std::vector<std::string> rows;
  for (const std::string& population : mtGetSeam3DRows(d, Seam3dRowSet::D)) appendPairs(rows, population);
  return rows;
}

std::vector<std::string> mtGetReductUseRows(const EMtSeam3DDefineSpecies& d) {
  std::vector<std::string> rows;
  for (const std::string& acceptor : pageAcceptors(d)) appendPairs(rows, acceptor);
  return rows;
}

std::vector<std::string> mtGetReductInhibitionRows(const EMtSeam3DDefineSpecies& d) {
  // Products are left out here: Ethene and Chloride have no inhibition rows.
  const std::vector<std::string> chain = mtGetReductChainRows(d, false).labels;
  const std::vector<std::string> acceptors = pageAcceptors(d);
  std::vector<std::string> rows;
  for (std::size_t c = 0; c < chain.size(); ++c) {
    for (const std::string& acceptor : acceptors) rows.push_back(chain[c] + " - " + acceptor);
    // Only species earlier in the chain are paired, so the first one has acceptor rows alone. With
    // PCE and only O2 the list starts PCE - O2, TCE - O2, TCE - PCE.
    for (std::size_t e = 0; e < c; ++e) rows.push_back(chain[c] + " - " + chain[e]);
  }
  return rows;
}

/*
 * Turns the process flags of a species definition into ordered row labels, and cuts the names
 * those rows are crossed with out of the species list by position. Counts are taken from the label
 * lists themselves, so a size and its labels cannot disagree. The substrate and nutrient lookups
 * count past the groups in front of them, so they need a species list in the definition's order.
 * Nothing is stored here; a changed definition shows in the next call.
 */
#include "models/mt3d/Seam3dRows.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "models/mt3d/Seam3dSpecies.h"

namespace {

struct Row {
  const char* label;
  bool present;
};

std::vector<std::string> present(std::initializer_list<Row> rows) {
  std::vector<std::string> labels;
  for (const Row& r : rows)
    if (r.present) labels.emplace_back(r.label);
  return labels;
}

// The species at 1-based positions first .. first + count - 1, as far as the list reaches.
std::vector<std::string> namesAt(const std::vector<EMtSpecies>& species, int first, int count) {
  // Positions outside the list are dropped without an error: first 3 and count 2 on a list of
  // three species give only the third name, and a count of 0 gives none.
  std::vector<std::string> names;
  for (int p = std::max(first, 1); p < first + count && p <= static_cast<int>(species.size()); ++p)
    names.push_back(species[static_cast<std::size_t>(p - 1)].name);
  return names;
}

}  // namespace

std::vector<std::string> mtGetSeam3DRows(const EMtSeam3DDefineSpecies& d, Seam3dRowSet set) {
  // Nitrate reduction always brings an oxygen row; only the "Aerobes" population needs aerobic
  // degradation itself.
  const bool o2 = d.aerobicDegradation || d.no3Reduction;
  const bool no3 = d.no3Reduction, mn = d.mnIVReduction, fe = d.feIIIReduction, so4 = d.so4Reduction,
             ch4 = d.methanogenesis;
  switch (set) {
    case Seam3dRowSet::A:
      return present({{"O2", o2}, {"NO3", no3}, {"Mn(IV)", mn}, {"Fe(III)", fe}, {"SO4", so4}});
    case Seam3dRowSet::R:
      // Nitrate takes two rows here and in H, but one in A and U. With only nitrate reduction on,
      // R has three rows (O2, NO3 as oxygen, NO3 as nitrate) and U has two. The labels of R and U
      // end in a hyphen, so they can be crossed with the default empty separator.
      return present({{"O2-", o2}, {"NO3 (oxygen)-", no3}, {"NO3 (nitrate)-", no3}, {"Mn(IV)-", mn},
                      {"Fe(III)-", fe}, {"SO4-", so4}, {"Methane-", ch4}});
    case Seam3dRowSet::U:
      return present({{"O2-", o2}, {"NO3-", no3}, {"Mn(IV)-", mn}, {"Fe(III)-", fe}, {"SO4-", so4}});
    case Seam3dRowSet::H:
      return present({{"O2", o2}, {"NO3 (oxygen)", no3}, {"NO3 (nitrate)", no3}, {"SO4", so4}});
    case Seam3dRowSet::D:
      return present({{"Aerobes", d.aerobicDegradation != 0}, {"NO3 Reducers", no3}, {"Mn(IV) Reducers", mn},
                      {"Fe(III) Reducers", fe}, {"SO4 Reducers", so4}, {"Methanogens", ch4}});
    case Seam3dRowSet::S: {
      // The minerals come first, Fe(III) before Mn(IV), the reverse of their order in the other
      // sets. Values stored per row depend on this order. The nested call ends at once, since D
      // does not call back.
      std::vector<std::string> rows = present({{"Fe(III)", fe}, {"Mn(IV)", mn}});
      for (std::string& population : mtGetSeam3DRows(d, Seam3dRowSet::D)) rows.push_back(population);
      if (d.methanotrophs) rows.emplace_back("Methanotrophs");
      return rows;
    }
    case Seam3dRowSet::E:
      return present({{"NOX", d.trackNOX != 0}, {"Mn(II)", d.trackMnII != 0}, {"Fe(II)", d.trackFeII != 0},
                      {"H2S", d.trackH2S != 0}});
    case Seam3dRowSet::P:
      // Each pair needs both of its processes. The first tests nitrate alone because nitrate
      // reduction already makes o2 true. Nitrate and sulfate reduction together give NO3-O2,
      // SO4-O2 and SO4-NO3; all six flags on give fifteen pairs.
      return present({{"NO3-O2", no3},
                      {"Mn-O2", o2 && mn},
                      {"Mn-NO3", no3 && mn},
                      {"Fe-O2", o2 && fe},
                      {"Fe-NO3", no3 && fe},
                      {"Fe-Mn", mn && fe},
                      {"SO4-O2", o2 && so4},
                      {"SO4-NO3", no3 && so4},
                      {"SO4-Mn", mn && so4},
                      {"SO4-Fe", fe && so4},
                      {"Methane-O2", o2 && ch4},
                      {"Methane-NO3", no3 && ch4},
                      {"Methane-Mn", mn && ch4},
                      {"Methane-Fe", fe && ch4},
                      {"Methane-SO4", so4 && ch4}});
  }
  // Reached only by a value outside the enumeration, which then has no rows.
  return {};
}

std::vector<std::string> mtCrossSeam3DRows(const std::vector<std::string>& rows, const std::vector<std::string>& names,
                                           const std::string& separator) {
  // The names run fastest: row r with name s lands at r * names.size() + s. With two names, the
  // second row's first label has index 2. If either list is empty, so is the result.
  std::vector<std::string> crossed;
  for (const std::string& row : rows)
    for (const std::string& name : names) crossed.push_back(row + separator + name);
  return crossed;
}

std::vector<std::string> mtGetSeam3DSubstrateNames(const EMtSeam3DDefineSpecies& d,
                                                   const std::vector<EMtSpecies>& species) {
  // Positions are 1-based, so with 2 tracers and 3 substrates the names come from positions 3 to
  // 5.
  return namesAt(species, d.numTracers + 1, d.numSubstrates);
}

std::vector<std::string> mtGetSeam3DNutrientNames(const EMtSeam3DDefineSpecies& d,
                                                  const std::vector<EMtSpecies>& species) {
  // Mn(IV) and Fe(III) are solid-phase: they have no species between the substrates and nutrients.
  const int acceptors = ((d.aerobicDegradation || d.no3Reduction) ? 1 : 0) + (d.no3Reduction ? 1 : 0) +
                        (d.so4Reduction ? 1 : 0);
  // With 1 tracer, 2 substrates and the O2 and NO3 species, the nutrients start at position 1 + 2
  // + 2 + 1 = 6.
  return namesAt(species, d.numTracers + d.numSubstrates + acceptors + 1, d.numNutrients);
}

std::vector<std::string> mtGetSeam3DDaughterNames(const EMtSeam3DDefineSpecies& d,
                                                  const std::vector<EMtSpecies>& species) {
  const int n = std::min(std::max(d.numDaughters, 0), static_cast<int>(species.size()));
  return namesAt(species, static_cast<int>(species.size()) - n + 1, n);
}

void mtiSetUpElectronAccetporDialog(int dialogId, int /*controlId*/, int& count) {
  // Set first, so that both early exits below leave the caller with 0.
  count = 0;
  const std::optional<EMtSeam3DDefineSpecies>& d = mtSeam3DDefineSpecies();
  if (!d || d->numSubstrates <= 0) return;
  const Seam3dRowSet set = dialogId == kSeam3dUseCoefficientPage ? Seam3dRowSet::U : Seam3dRowSet::R;
  // With aerobic degradation, nitrate reduction and 2 substrates, the use-coefficient page gets 2
  // * 2 = 4 and any other page 3 * 2 = 6.
  count = static_cast<int>(mtGetSeam3DRows(*d, set).size()) * d->numSubstrates;
}

/*
 * Turns the species list into rows for editing and merges the edited rows back, matching by id and
 * not by position or name. The merge takes two passes: existing species are renamed or erased
 * first, then rows that matched none are appended. Surviving species therefore keep their order
 * and new ones come last.
 */
#include "models/art3d/Art3dSpeciesEdits.h"

#include <algorithm>

#include "models/art3d/Art3dSimulation.h"

std::vector<Art3dSpeciesRow> artSpeciesRows() {
  std::vector<Art3dSpeciesRow> rows;
  for (const EArt3dSpecies& s : artSimulation().species) rows.push_back({s.name, s.speciesId});
  return rows;
}

int artNextSpeciesId(const std::vector<Art3dSpeciesRow>& rows) { return rows.empty() ? 1 : rows.back().id + 1; }

bool artAllSpeciesNamed(const std::vector<Art3dSpeciesRow>& rows) {
  return std::none_of(rows.begin(), rows.end(), [](const Art3dSpeciesRow& r) { return r.name.empty(); });
}

void artApplySpeciesRows(const std::vector<Art3dSpeciesRow>& rows) {
  std::vector<EArt3dSpecies>& species = artSimulation().species;
  std::vector<bool> used(rows.size(), false);
  for (std::size_t k = 0; k < species.size();) {
    // Skipping used rows keeps two species with the same id from taking the same row.
    std::size_t m = 0;
    while (m < rows.size() && (used[m] || rows[m].id != species[k].speciesId)) ++m;
    if (m < rows.size()) {
      species[k].name = rows[m].name;
      used[m] = true;
      ++k;
      continue;
    }
    // With species ids 1, 2, 3 and rows 1, 3, k = 1 is erased, and entry 1 leaves each survivor's
    // yields so that column 1 now belongs to id 3. k is not advanced, since the next species has
    // moved into its place.
    species.erase(species.begin() + static_cast<std::ptrdiff_t>(k));
    for (EArt3dSpecies& s : species)
      if (k < s.yields.size()) s.yields.erase(s.yields.begin() + static_cast<std::ptrdiff_t>(k));
  }
  for (std::size_t m = 0; m < rows.size(); ++m) {
    if (used[m]) continue;
    artAppendSpecies(rows[m].name).speciesId = rows[m].id;
  }
}

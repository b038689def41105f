/*
 * Serves four kinds of association list with one dialog: the kind picks the titles and number
 * columns here and is passed on to the association functions. The base class drives the grids and
 * calls these overrides, which read and change the dialog's own copy of the combinations.
 * chSubstrateTable puts that copy into the simulation on OK.
 */
#include "models/utchem/ui/CDlgUtMetProd.h"

#include "models/utchem/UtchemCombinations.h"
#include "models/utchem/UtchemSimulation.h"

namespace {

struct listkind {
  const char* title;
  const char* header;
  // One header per coefficient; the length also sets how many number columns the right grid has,
  // none for competing substrates.
  std::vector<std::string> numbers;
};

const listkind& listKind(int kind) {
  static const listkind kinds[4] = {
      {"Metabolic Combination Products", "products", {"generation coeff."}},
      {"Reaction Inhibitors", "inhibitors", {"inhibition const."}},
      {"Limiting Nutrients", "nutrients", {"half-sat. coeff.", "utilization coeff."}},
      {"Competing Substrates", "substrates", {}},
  };
  // A kind outside 0 to 3 gets the texts of the first entry, so the lookup stays within the array.
  return kinds[kind >= 0 && kind < 4 ? kind : 0];
}

}  // namespace

// The base class is built before m_kind is set, so its arguments must use the kind parameter.
CDlgUtMetProd::CDlgUtMetProd(chsimrec& sim, int kind, QWidget* parent)
    : CDlgUtEntryGrids(listKind(kind).title, {"species name"}, static_cast<int>(listKind(kind).numbers.size()),
                       parent),
      m_sim(sim),
      m_kind(kind),
      m_combinations(sim.biology.combinations) {}

std::vector<std::string> CDlgUtMetProd::ItemCells(int item) { return {chCombinationName(m_sim, m_combinations[item])}; }

std::string CDlgUtMetProd::EntryHeader() { return listKind(m_kind).header; }

std::vector<std::string> CDlgUtMetProd::NumberHeaders() { return listKind(m_kind).numbers; }

int CDlgUtMetProd::EntryCount() const {
  // The other entry overrides index with Current() unchecked; a count of 0 without a current item
  // keeps the base class from asking them for entries.
  return Current() < 0 ? 0 : chAssociationCount(m_combinations[Current()], m_kind);
}

std::string CDlgUtMetProd::EntryName(int entry) {
  return chSpeciesDisplayName(m_sim, chAssociationSpecies(m_combinations[Current()], m_kind, entry));
}

std::vector<double> CDlgUtMetProd::EntryNumbers(int entry) {
  return chAssociationNumbers(m_combinations[Current()], m_kind, entry);
}

void CDlgUtMetProd::SetEntryNumber(int entry, int n, double value) {
  chSetAssociationNumber(m_combinations[Current()], m_kind, entry, n, value);
}

void CDlgUtMetProd::InsertEntry(int position, chspeciesref species) {
  chInsertAssociation(m_combinations[Current()], m_kind, position, species);
}

void CDlgUtMetProd::EraseEntry(int entry) { chEraseAssociation(m_combinations[Current()], m_kind, entry); }

bool chSubstrateTable(int kind) {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  CDlgUtMetProd dialog(*sim, kind);
  // Any result but 1 drops the dialog with its copy, leaving the simulation as it was.
  if (dialog.DoModal() != 1) return false;
  sim->biology.combinations = dialog.Combinations();
  return true;
}

/*
 * Supplies the two-grid base dialog with copies of the chemical species' biodegradation records:
 * species on the left, product pairs of the current one on the right. The base class drives the
 * edits through the overrides, and the command writes the copies back after OK.
 */
#include "models/utchem/ui/CDlgUtChemSpec.h"

#include "models/utchem/UtchemCombinations.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSpecies.h"
#include "models/utchem/ui/UtchemSheetNumbers.h"

CDlgUtChemSpec::CDlgUtChemSpec(chsimrec& sim, QWidget* parent)
    : CDlgUtEntryGrids("Chemical Species", {"species name", "rate constant"}, 1, parent), m_sim(sim) {
  for (const chspeciesrec* s : chListedSpecies(sim, 1)) {
    m_records.push_back(s->bio);
    m_names.push_back(chGetSpeciesName(*s, false));
  }
}

std::vector<std::string> CDlgUtChemSpec::ItemCells(int item) {
  return {m_names[item], chSheetReal(m_records[item].RABIO)};
}

// Only column 2, the rate constant, is stored; an edit elsewhere is accepted without effect. False
// reports text that is not a number.
bool CDlgUtChemSpec::EndItemEdit(int item, int column, const std::string& text) {
  if (column != 2) return true;
  return chReadSheetReal(text, m_records[item].RABIO);
}

int CDlgUtChemSpec::EntryCount() const {
  // No current species means no entries. The other entry methods index with Current() unchecked,
  // so they need a current species.
  return Current() < 0 ? 0 : static_cast<int>(m_records[Current()].pairs.size());
}

std::string CDlgUtChemSpec::EntryName(int entry) {
  return chSpeciesDisplayName(m_sim, m_records[Current()].pairs[entry].species);
}

std::vector<double> CDlgUtChemSpec::EntryNumbers(int entry) { return {m_records[Current()].pairs[entry].FPR}; }

void CDlgUtChemSpec::SetEntryNumber(int entry, int, double value) { m_records[Current()].pairs[entry].FPR = value; }

void CDlgUtChemSpec::InsertEntry(int position, chspeciesref species) {
  // A new product starts with coefficient 0.
  chInsertAt(m_records[Current()].pairs, position, chproductpair{species, 0.0});
}

void CDlgUtChemSpec::EraseEntry(int entry) { chEraseAt(m_records[Current()].pairs, entry); }

bool chChemicalSpeciesCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  if (chListedSpecies(*sim).empty()) return false;
  CDlgUtChemSpec dialog(*sim);
  if (dialog.DoModal() != 1) return false;
  // The species are listed again by the same rule, so record i returns to the species it was
  // copied from.
  const std::vector<chspeciesrec*> chemical = chListedSpecies(*sim, 1);
  for (std::size_t i = 0; i < chemical.size() && i < dialog.Records().size(); ++i)
    chemical[i]->bio = dialog.Records()[i];
  return true;
}

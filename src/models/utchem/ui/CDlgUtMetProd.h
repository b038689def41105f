#pragma once
// One association list of every metabolic combination (products, inhibitors, limiting nutrients or
// competing substrates, by list kind): the combinations on the left, the current one's entries with
// their coefficients on the right. Works on a copy of the combinations.
#include <string>
#include <vector>

#include "models/utchem/ui/CDlgUtEntryGrids.h"

class CDlgUtMetProd : public CDlgUtEntryGrids {
 public:
  // kind: chassociationkind (0 products, 1 inhibitors, 2 limiting nutrients, 3 competing substrates).
  CDlgUtMetProd(chsimrec& sim, int kind, QWidget* parent = nullptr);

  const std::vector<chmetcomborec>& Combinations() const { return m_combinations; }

 protected:
  int ItemCount() const override { return static_cast<int>(m_combinations.size()); }
  std::vector<std::string> ItemCells(int item) override;
  std::string EntryHeader() override;
  int EntryCount() const override;
  std::string EntryName(int entry) override;
  std::vector<double> EntryNumbers(int entry) override;
  void SetEntryNumber(int entry, int n, double value) override;
  void InsertEntry(int position, chspeciesref species) override;
  void EraseEntry(int entry) override;
  std::vector<std::string> NumberHeaders() override;

 private:
  chsimrec& m_sim;
  int m_kind;
  std::vector<chmetcomborec> m_combinations;
};

// UTCHEM > Biodegredation > Products... (0), Inhibitors... (1), Limiting Nutrients... (2),
// Competing Substrates... (3): true on OK, the simulation's combinations replaced by the edited ones.
bool chSubstrateTable(int kind);

#pragma once
// "Chemical Species": the first-order rate constant of every chemical species (left) and the
// products that the current one generates with their coefficients (right). Works on copies of the
// species' biodegradation records, written back by the command on OK.
#include <string>
#include <vector>

#include "models/utchem/ui/CDlgUtEntryGrids.h"

class CDlgUtChemSpec : public CDlgUtEntryGrids {
 public:
  // The species of ITYPE 1 in species order.
  explicit CDlgUtChemSpec(chsimrec& sim, QWidget* parent = nullptr);

  const std::vector<chbiospeciesrec>& Records() const { return m_records; }

 protected:
  int ItemCount() const override { return static_cast<int>(m_records.size()); }
  std::vector<std::string> ItemCells(int item) override;
  bool EndItemEdit(int item, int column, const std::string& text) override;
  std::string EntryHeader() override { return m_names[Current()]; }
  int EntryCount() const override;
  std::string EntryName(int entry) override;
  std::vector<double> EntryNumbers(int entry) override;
  void SetEntryNumber(int entry, int n, double value) override;
  void InsertEntry(int position, chspeciesref species) override;
  void EraseEntry(int entry) override;
  std::vector<std::string> NumberHeaders() override { return {"generation coeff."}; }

 private:
  chsimrec& m_sim;
  std::vector<chbiospeciesrec> m_records;
  std::vector<std::string> m_names;
};

// UTCHEM > Biodegredation > Chemical Species Properties...: false without species or on Cancel;
// on OK every chemical species takes its edited record.
bool chChemicalSpeciesCommand();

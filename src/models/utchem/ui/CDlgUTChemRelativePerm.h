#pragma once
// "Relative Permeability": the Kr and capillary pressure model, the low capillary number arrays of
// the four phases and the high capillary number values. Works on a copy.
#include "models/utchem/UtchemRecord.h"
#include "uikit/ui/DialogZELT.h"

class CDlgUTChemRelativePerm : public CDialogZELT {
 public:
  // ITRAP 0 leaves the high capillary number values out of the calculation; the microemulsion
  // column needs surfactant, the gas column component 7.
  CDlgUTChemRelativePerm(const chrelpermrec& relPerm, int ITRAP, bool surfactant, bool gas, QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  chrelpermrec record;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  int m_ITRAP;
  bool m_surfactant, m_gas;
};

// UTCHEM > Physical Properties > Relative Permeability...: fits the arrays to the grid (kept after
// Cancel), then edits them; true on OK, the project marked modified.
bool chRelativePermeabilityCommand();

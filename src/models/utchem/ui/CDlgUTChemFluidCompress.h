#pragma once
// "Fluid Compressibility": the compressibilities of brine, oil, surfactant and the two alcohols.
// Fields of components that are not used are disabled and keep their values. Works on a copy.
#include <array>

#include "models/utchem/UtchemRecord.h"
#include "uikit/ui/DialogZELT.h"

class CDlgUTChemFluidCompress : public CDialogZELT {
 public:
  // used: the used flags of the eight standard components.
  CDlgUTChemFluidCompress(const chcompressrec& compressibility, int IUNIT, const std::array<bool, 8>& used,
                          QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  chcompressrec record;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  std::array<bool, 8> m_used;
};

// UTCHEM > Physical Properties > Fluid Compressibility...: true on OK, the project marked modified.
bool chFluidCompressibilityCommand();

#pragma once
// "Component Density": the densities (or gradients) of the components and whether gravity counts.
// Fields of components that are not used are disabled and keep their values. Works on a copy.
#include <array>

#include "models/utchem/UtchemRecord.h"
#include "uikit/ui/DialogZELT.h"

class CDlgUTChemCompDensity : public CDialogZELT {
 public:
  // used: the used flags of the eight standard components.
  CDlgUTChemCompDensity(const chdensityrec& density, int IUNIT, const std::array<bool, 8>& used,
                        QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  chdensityrec record;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  std::array<bool, 8> m_used;
};

// UTCHEM > Physical Properties > Component Density...: true on OK, the project marked modified.
bool chComponentDensityCommand();

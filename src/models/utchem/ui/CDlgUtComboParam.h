#pragma once
// "Metabolic Combination Parameters": growth, yield and half-saturation values per combination.
#include "models/utchem/ui/CDlgUtPropertyTable.h"

class CDlgUtComboParam : public CDlgUtPropertyTable {
 public:
  explicit CDlgUtComboParam(chsimrec& sim, QWidget* parent = nullptr);
};

// UTCHEM > Biodegredation > Metabolic Combination Parameters...: true on OK.
bool chCombinationParametersCommand();

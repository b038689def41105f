#pragma once
// "General Species Options": the biodegradation type and initial concentration of every listed
// species.
#include "models/utchem/ui/CDlgUtPropertyTable.h"

class CDlgUtGenSpec : public CDlgUtPropertyTable {
 public:
  explicit CDlgUtGenSpec(chsimrec& sim, QWidget* parent = nullptr);
};

// UTCHEM > Biodegredation > General Species Options...: true on OK.
bool chGeneralSpeciesOptionsCommand();

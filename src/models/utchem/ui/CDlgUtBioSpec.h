#pragma once
// "Biological Species Properties": the biofilm and colony values of every biological species.
#include "models/utchem/ui/CDlgUtPropertyTable.h"

class CDlgUtBioSpec : public CDlgUtPropertyTable {
 public:
  explicit CDlgUtBioSpec(chsimrec& sim, QWidget* parent = nullptr);
};

// UTCHEM > Biodegredation > Biological Species Properties...: true on OK.
bool chBiologicalSpeciesCommand();

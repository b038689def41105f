#pragma once
// "Aerobic Cometabolism": cometabolism and reducing-power values per combination, each value open
// only while the choices of its row use it.
#include "models/utchem/ui/CDlgUtPropertyTable.h"

class CDlgUtMetAerobic : public CDlgUtPropertyTable {
 public:
  explicit CDlgUtMetAerobic(chsimrec& sim, QWidget* parent = nullptr);

  void UpdateDependentCells() override;
};

// UTCHEM > Biodegredation > Aerobic Cometabolism...: true on OK.
bool chAerobicCometabolismCommand();

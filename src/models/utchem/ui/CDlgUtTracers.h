#pragma once
// "Tracer Properties": partitioning, salinity, decay and adsorption of every tracer.
#include "models/utchem/ui/CDlgUtPropertyTable.h"

class CDlgUtTracers : public CDlgUtPropertyTable {
 public:
  explicit CDlgUtTracers(chsimrec& sim, QWidget* parent = nullptr);
};

// UTCHEM > Physical Properties > Tracer Properties...: true on OK.
bool chTracerPropertiesCommand();

#pragma once
// "Capillary Pressure": the wettability and the endpoint and exponent arrays. Works on a copy.
#include "models/utchem/UtchemRecord.h"
#include "uikit/ui/DialogZELT.h"

class CDlgUTChemCapPressure : public CDialogZELT {
 public:
  CDlgUTChemCapPressure(const chcappressrec& capPressure, int IUNIT, QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  chcappressrec record;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

// UTCHEM > Physical Properties > Capillary Pressure...: true on OK, the project marked modified.
bool chCapillaryPressureCommand();

#pragma once
// "Interfacial Tension": the correlation, Healy and Reed's G parameters or Huh's constants, and the
// water/oil tension. Only the fields of the chosen correlation are enabled; the others keep their
// values. Works on a copy.
#include "models/utchem/UtchemRecord.h"
#include "uikit/ui/DialogZELT.h"

class CDlgUTChemInterTension : public CDialogZELT {
 public:
  explicit CDlgUTChemInterTension(const chiftrec& ift, QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  chiftrec record;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void update();
};

// UTCHEM > Physical Properties > Interfacial Tension...: true on OK, the project marked modified.
bool chInterfacialTensionCommand();

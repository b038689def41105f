#pragma once
// "Viscosity": water, oil and gas viscosities, the reference temperature and the microemulsion
// viscosity parameters. The gas fields need component 7, which marks the gas phase present. Works on
// a copy.
#include "models/utchem/UtchemRecord.h"
#include "uikit/ui/DialogZELT.h"

class CDlgUTChemViscosity : public CDialogZELT {
 public:
  CDlgUTChemViscosity(const chviscrec& viscosity, int IUNIT, bool gas, QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  chviscrec record;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  int m_IUNIT;
  bool m_gas;
};

// UTCHEM > Physical Properties > Viscosity...: true on OK, the project marked modified.
bool chViscosityCommand();

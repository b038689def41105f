#pragma once
// "Kinetics Parameters": the biodegradation kinetics model, the mass-transfer control that only the
// automatic model uses (Damkohler number or effectiveness factor, in one place), and whether growth
// changes porosity and permeability. Works on a copy of the five settings.
#include "models/utchem/UtchemKinetics.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;

class CDlgUTChemKineticsParam : public CDialogZELT {
 public:
  enum { IDC_MODEL = 4, IDC_DAMKOHLER = 6, IDC_EFFECTIVENESS = 7, IDC_VALUE_LABEL = 8, IDC_EFMIN = 9,
         IDC_POROSITY = 10, IDC_DAMX = 2992 };

  explicit CDlgUTChemKineticsParam(const chkineticsrec& kinetics, QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  chkineticsrec record;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void update();

  CComboBoxZELT* m_model;
};

// UTCHEM > Biodegredation > Kinetics Parameters...: true on OK, the project marked modified.
bool chKineticsParametersCommand();

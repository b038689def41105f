#pragma once
// "Organic Mass Transfer": how oil dissolves in water, the mass transfer coefficient (constant or
// from a correlation), the NAPLs' partition coefficients and the capillary desaturation. Only the
// fields the chosen model uses are enabled. Works on copies.
#include <string>
#include <vector>

#include "models/utchem/UtchemRecord.h"
#include "uikit/ui/DialogZELT.h"

class CComboBoxZELT;
class CSpreadSheetZELT;

class CDlgUTChemOrganicMassTrans : public CDialogZELT {
 public:
  CDlgUTChemOrganicMassTrans(const chmasstransrec& massTransfer, const std::vector<chspeciesrec>& napl,
                             QWidget* parent = nullptr);

  // The working copies; after OK they hold the result. WSOLK: one per NAPL, in list order.
  chmasstransrec record;
  std::vector<double> WSOLK;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;

 private:
  void update();

  std::vector<std::string> m_names;
  CComboBoxZELT* m_solubility;
  CComboBoxZELT* m_trapping;
  CSpreadSheetZELT* m_table;
};

// UTCHEM > Physical Properties > Organic Mass Transfer...: true on OK, the project marked modified.
bool chOrganicMassTransferCommand();

#pragma once
// "Solids -> MODFLOW": the mode, the smoothing tolerance or minimum cell thickness (one edit, by
// mode), the smoothing iterations and which solids are converted, on a copy of the settings.
#include "models/modflow/solids/SolidsToModflow.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CEditZELTInt;
class CRadioButtonZELT;
class CSolidsFolderChoice;
class QLabel;

class CDlgSolidstoModflow : public CDialogZELT {
 public:
  explicit CDlgSolidstoModflow(const gomodflowsettingsrec& settings, QWidget* parent = nullptr);
  bool OnInitDialog() override;
  void OnOK() override;

  gomodflowsettingsrec m_settings;
  ETreeItem* m_root = nullptr;
  CSolidsFolderChoice* m_solids;

 private:
  void Refresh();
  void OnMode(int mode);
  // The edit's number into the field the shown mode gives it.
  void StoreEditValue();

  CRadioButtonZELT* m_modes[3];
  QLabel* m_valueLabel;
  CEditZELTFloat* m_value;
  CEditZELTInt* m_iterations;
};

void goInstallSolidsToModflowDialog();

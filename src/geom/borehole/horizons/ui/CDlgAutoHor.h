#pragma once
// "Auto-assign Horizons": whether the optimiser starts from scratch or from the existing horizon
// assignments. "Run..." accepts. Its "Edit Horizons..." button stays hidden.
#include "geom/borehole/horizons/HorizonTable.h"
#include "uikit/ui/DialogZELT.h"

class CDlgAutoHor : public CDialogZELT {
 public:
  CDlgAutoHor(const EAutoHorSettings& settings, EHorizonTable& table, QWidget* parent = nullptr);

  const EAutoHorSettings& Settings() const { return m_settings; }
  void OnEditHorizons();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  EAutoHorSettings m_settings;
  EHorizonTable& m_table;
};

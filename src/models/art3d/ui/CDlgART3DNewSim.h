#pragma once
// "Default Simulation Options": the species template of a new ART3D simulation, one radio button
// per template.
#include "uikit/ui/DialogZELT.h"

class CDlgART3DNewSim : public CDialogZELT {
 public:
  enum { IDD_ART3D_NEW_SIM = 1995, IDC_FIRST_TEMPLATE = 1996 };

  explicit CDlgART3DNewSim(int templateIndex, QWidget* parent = nullptr);
  int TemplateIndex() const { return m_template; }

 protected:
  void DoDataExchange(CDataExchange& dx) override;

 private:
  int m_template;
};

#pragma once
// "WASH123D Global Options": the simulated components, the run type, the couplings and how 1D
// conveyance curves are built. Unlike the other option dialogs it writes the record itself at OK.
#include "uikit/ui/DialogZELT.h"

class EWsSimulation;

class CDlgGlobalOptions : public CDialogZELT {
 public:
  enum {
    IDD = 3712, IDC_3D_FLOW = 1001, IDC_3D_TRANSPORT, IDC_2D_FLOW, IDC_1D_FLOW, IDC_STEADY, IDC_TRANSIENT,
    IDC_STEADY_IC, IDC_DENSITY, IDC_WEAK_3D2D, IDC_STRONG_3D2D, IDC_WEAK_2D1D, IDC_STRONG_2D1D, IDC_DIVISIONS,
    IDC_DEPTH_INCREMENT, IDC_DIVISIONS_VALUE, IDC_INCREMENT_VALUE, IDC_SAVE_ZOPA, IDC_UNITS,
  };
  explicit CDlgGlobalOptions(EWsSimulation& sim, QWidget* parent = nullptr);

  void OnOK() override;

 protected:
  bool OnInitDialog() override;

 private:
  void UpdateControls();
  void Check(int id, bool on);

  EWsSimulation& m_sim;
};

// WASH123D > Global Options... (also after New Simulation): on OK the project counts as modified and
// the time periods follow the run type.
bool wsDoGlobalOptions();

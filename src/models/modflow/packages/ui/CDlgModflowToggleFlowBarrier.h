#pragma once
// Whether a barrier stands between two cells and its hydraulic characteristic; the characteristic
// can be typed only while the box is on.
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CToggleBoxZELT;

class CDlgModflowToggleFlowBarrier : public CDialogZELT {
 public:
  enum { IDD = 1269, IDC_BARRIER = 4, IDC_LABEL = 5, IDC_CHARACTERISTIC = 6 };

  CDlgModflowToggleFlowBarrier(bool barrierOn, double hydraulicCharacteristic, QWidget* parent = nullptr);

  bool BarrierOn() const { return m_barrierOn != 0; }
  double HydraulicCharacteristic() const { return m_characteristic; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void UpdateControls();

  unsigned char m_barrierOn;
  double m_characteristic;
  CToggleBoxZELT* m_box;
  CEditZELTFloat* m_edit;
};

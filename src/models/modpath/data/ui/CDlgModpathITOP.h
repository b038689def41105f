#pragma once
// "MODPATH ITOP": whether the recharge and evapotranspiration flow terms enter cells through their
// top faces (1) or are internal sources and sinks (0). Written straight into the packages on OK.
#include "uikit/ui/DialogZELT.h"

struct mfarealpackagerec;
class CRadioButtonZELT;

class CDlgModpathITOP : public CDialogZELT {
 public:
  // Either package may be null; its pair of choices is then disabled.
  CDlgModpathITOP(mfarealpackagerec* recharge, mfarealpackagerec* evapotranspiration, QWidget* parent = nullptr);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  mfarealpackagerec* m_packages[2];
  CRadioButtonZELT* m_internal[2];
  CRadioButtonZELT* m_topFace[2];
};

// MODFLOW > ITOP...: refused with a warning when neither package exists.
void mpItopCommand();
// The recharge or the ET package holds data, so there is a top face to choose for.
bool mpItopPackagesExist();

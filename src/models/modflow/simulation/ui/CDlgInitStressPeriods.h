#pragma once
// "Intialize Stress Periods": one period record and a count that replace every stress period. The
// four transport fields can be edited only when the stress periods were opened from the transport
// dialog.
#include "models/modflow/griddata/ModelData.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELTFloat;
class CEditZELTInt;
class QCheckBox;

class CDlgInitStressPeriods : public CDialogZELT {
 public:
  explicit CDlgInitStressPeriods(bool transport, QWidget* parent = nullptr);

  // In: the values shown on opening; out: those entered, after OK.
  mfstressperiodrec record;
  int count = 1;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  CEditZELTInt* m_count;
  CEditZELTFloat* m_length;
  CEditZELTInt* m_steps;
  CEditZELTFloat* m_multiplier;
  QCheckBox* m_steady;
  CEditZELTFloat* m_transportStep;
  CEditZELTInt* m_maxTransportSteps;
  CEditZELTFloat* m_transportMultiplier;
  CEditZELTFloat* m_maxTransportStep;
};

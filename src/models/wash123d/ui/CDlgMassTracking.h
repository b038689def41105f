#pragma once
// "WASH123D Mass Tracking": the subelement tracking of the 3D transport, 2D flow and 1D flow, on
// copies of the three records; a component that is off keeps its values.
#include "models/wash123d/WashOptions.h"
#include "uikit/ui/DialogZELT.h"

class CDlgMassTracking : public CDialogZELT {
 public:
  // Per group: the grids edit, then the two velocity radios.
  enum { IDD = 3715, IDC_FIRST = 1001, IDS_PER_GROUP = 3 };
  CDlgMassTracking(const EWsMassTracking& transport3D, const EWsMassTracking& flow2D, const EWsMassTracking& flow1D,
                   bool on3D, bool on2D, bool on1D, QWidget* parent = nullptr);

  EWsMassTracking tracks[3];

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  bool m_on[3];
};

// WASH123D > Mass Tracking...
bool wsDoMassTracking();

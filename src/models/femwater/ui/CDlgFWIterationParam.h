#pragma once
// "FEMWATER Iteration Parameters": iteration limits and tolerances of the flow, the transport and
// the coupled iteration. Works on a copy of the simulation record.
#include "models/femwater/FemwaterRecord.h"
#include "uikit/ui/DialogZELT.h"

class CDlgFWIterationParam : public CDialogZELT {
 public:
  explicit CDlgFWIterationParam(const femwaterrec& record, QWidget* parent = nullptr);

  femwaterrec record;

 protected:
  void DoDataExchange(CDataExchange& dx) override;
};

// FEMWATER > Iteration Parameters...
bool fwEditIterationParameters();

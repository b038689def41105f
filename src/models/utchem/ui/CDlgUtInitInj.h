#pragma once
#include "models/utchem/UtchemRecord.h"
#include "uikit/ui/DialogZELT.h"

class QLabel;

// "Initialize": equal injection periods made from one edited period: the template period's values, the number of periods and their length.
class CDlgUtInitInj : public CDialogZELT {
 public:
  CDlgUtInitInj(const chtimerec& time, QWidget* parent = nullptr);

  chinjperiodrec period;
  int count = 1;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void updateUnits();
  QLabel* m_stepUnits[2];
};

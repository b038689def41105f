#pragma once
// "Time Options": output and stopping units, the time-step mode, the reference time and the
// injection periods, on a copy of the time record.
#include "models/utchem/UtchemRecord.h"
#include "uikit/ui/DialogZELT.h"

class QLabel;

class CDlgUtTimeOpts : public CDialogZELT {
 public:
  explicit CDlgUtTimeOpts(const chtimerec& time, QWidget* parent = nullptr);

  // The working copy; after OK it holds the result.
  chtimerec record;

  void OnInjectionPeriods();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void update();
  void onEditReferenceTime();

  QLabel* m_maxTime;
  QLabel* m_maxTimeUnits;
  QLabel* m_referenceLabel;
  QLabel* m_referenceText;
};

// UTCHEM > Time Options...: on OK the time record is replaced and every schedule is put on the new
// period times; true on OK.
bool chTimeOptionsCommand();

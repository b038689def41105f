#pragma once
// "Reference Time": asks for the date and time of day at which a dataset's or a time series' times
// begin. Each picker has a box in front of it; a picker whose box is cleared holds no value, and
// the chosen time is then invalid.
#include "data/RefTime.h"
#include "uikit/ui/DialogZELT.h"

class QCheckBox;
class QDateEdit;
class QTimeEdit;

class CDlgRefTime : public CDialogZELT {
 public:
  explicit CDlgRefTime(const EDate& value, QWidget* parent = nullptr);

  QDateEdit* DateControl() const { return m_date; }
  QTimeEdit* TimeControl() const { return m_time; }
  QCheckBox* DateSet() const { return m_dateSet; }
  QCheckBox* TimeSet() const { return m_timeSet; }

  EDate m_value;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  QDateEdit* m_date;
  QTimeEdit* m_time;
  QCheckBox* m_dateSet;
  QCheckBox* m_timeSet;
};

// Runs the dialog on the value. A value without a calendar date (year 1899) starts from now; Cancel
// keeps the starting value.
void utChooseReferenceTime(EDate& value);

// Lets the user edit the reference time in the dialog, on the UI thread. OK gives the record the
// chosen date and time in whole seconds (-1 in every field when the choice holds no date) and returns
// true; the record's used flag stays as it was.
bool fnEditRefTime(reftimerec& refTime, QWidget* parent = nullptr);

#pragma once
// The date picker that edits a date cell in place, shown in the user's short date (and time) format.
#include <QDateTimeEdit>

#include "uikit/sheet/DateTimeText.h"

class CInPlaceTimeCtrl : public QDateTimeEdit {
 public:
  CInPlaceTimeCtrl(QWidget* parent, const GridDateTime& value, bool withTime);

  GridDateTime value() const;
  // The text handed back to the grid: the date, with its time when the cell shows time.
  std::string EndEditText() const;

 private:
  bool m_withTime;
};

// Automation dates (days since 30 December 1899) and Qt's date-times.
QDateTime dateTimeFromGridDate(double date);
double gridDateFromDateTime(const QDateTime& dateTime);

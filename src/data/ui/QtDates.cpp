/*
 * Converts between dataset dates and Qt's date-time through the fields of reftimerec, in whole
 * seconds: 12.7 seconds become 12, and Qt's milliseconds are dropped.
 */
#include "data/ui/QtDates.h"

QDateTime fnQtDateTime(const EDate& date) {
  const reftimerec r = fnRefTimeFromDate(date);
  return QDateTime(QDate(r.year, r.month, r.day), QTime(r.hour, r.minute, static_cast<int>(r.seconds)));
}

EDate fnDateFromQt(const QDateTime& dateTime) {
  reftimerec r;
  r.year = dateTime.date().year();
  r.month = dateTime.date().month();
  r.day = dateTime.date().day();
  r.hour = dateTime.time().hour();
  r.minute = dateTime.time().minute();
  r.seconds = dateTime.time().second();
  return fnDateFromRefTime(r);
}

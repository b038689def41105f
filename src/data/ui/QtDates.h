#pragma once
// Dates of the datasets as Qt's date-time, for the dialogs that show or take them.
#include <QDateTime>

#include "data/RefTime.h"

QDateTime fnQtDateTime(const EDate& date);
EDate fnDateFromQt(const QDateTime& dateTime);

#pragma once
// A dataset date from its calendar parts, as the tests write them.
#include "data/RefTime.h"

inline EDate dateOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  reftimerec r;
  r.year = year;
  r.month = month;
  r.day = day;
  r.hour = hour;
  r.minute = minute;
  r.seconds = second;
  return fnDateFromRefTime(r);
}

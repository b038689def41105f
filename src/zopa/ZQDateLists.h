#pragma once
// Lists of date-times stored as double Julian day numbers (AD era, rounded to 1e-5 day).
#include <hdf5.h>

#include <vector>

struct ZQDateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool valid = false;
};

// An invalid date-time is stored as the day number of year, month, day, hour, minute and second all
// -1, and reads back as invalid. 1; throws ZQFileError.
int zqWriteDateList(hid_t loc, const char* name, const std::vector<ZQDateTime>& dates, int deflate);
// Appends the stored date-times in order. 1; throws ZQFileError.
int zqReadDateList(hid_t loc, const char* name, std::vector<ZQDateTime>* dates);

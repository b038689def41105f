/*
 * Turns date-times into double day numbers and back, so that a list is stored as a plain array of
 * doubles. Both directions share one marker for invalid dates: the writer gets it from dayNumber,
 * and the reader computes it again the same way and compares.  A change to dayNumber therefore
 * affects how lists already stored are read.
 */
#include "zopa/ZQDateLists.h"

#include "zopa/JulianDate.h"
#include "zopa/ZQNumberLists.h"
#include "zopa/ZQexception.h"
#include "zopa/ZopaArrays.h"

namespace {

double dayNumber(const ZQDateTime& date) {
  const ZQDateTime none{-1, -1, -1, -1, -1, -1, false};
  const ZQDateTime& d = date.valid ? date : none;
  double julian = 0.0;
  xfiCalendarToJulian(1, d.year, d.month, d.day, d.hour, d.minute, d.second, &julian);
  return julian;
}

// The stored number of an invalid date-time, recognised on reading so that it comes back invalid
// rather than as a real day before the common era.
double invalidDayNumber() { return dayNumber(ZQDateTime{}); }

}  // namespace

int zqWriteDateList(hid_t loc, const char* name, const std::vector<ZQDateTime>& dates, int deflate) {
  std::vector<double> numbers;
  numbers.reserve(dates.size());
  for (const ZQDateTime& date : dates) numbers.push_back(dayNumber(date));
  zqCheckStatus(xfWriteDoubleArray(loc, name, static_cast<int>(numbers.size()), numbers.data(), deflate));
  return 1;
}

int zqReadDateList(hid_t loc, const char* name, std::vector<ZQDateTime>* dates) {
  std::vector<double> numbers;
  zqReadDoubleVector(loc, name, &numbers);
  const double invalid = invalidDayNumber();
  for (const double julian : numbers) {
    ZQDateTime date;
    int era = 1;
    // The exact comparison relies on the marker coming from the same calculation as the stored
    // number. A number that the conversion refuses also comes back invalid.
    if (julian != invalid)
      date.valid = xfiJulianToCalendar(&era, &date.year, &date.month, &date.day, &date.hour, &date.minute,
                                       &date.second, julian) >= 0;
    dates->push_back(date);
  }
  return 1;
}

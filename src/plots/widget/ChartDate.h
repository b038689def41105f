#pragma once
// Dates on the chart's time axis. The chart keeps a date as an OLE date (days since 30 December
// 1899, the fraction the time of day) rebuilt from its calendar fields, to the second.

// Calendar fields of a date; every field -1 (the year -1901) when the date cannot be split.
struct plTimeRecord {
  int month = -1;  // 1 to 12
  int day = -1;
  int year = -1901;  // minus 1900
  int hour = -1, minute = -1, second = -1;
  int weekDay = -1;  // 0 Sunday
  int yearDay = -1;  // 0 the first of January
};

plTimeRecord plSplitOleDate(double date);
// The chart's date value of a record; 0 for a record that holds no date.
double plChartDateFromRecord(const plTimeRecord& record);
double plOleDateToChartDate(double date);

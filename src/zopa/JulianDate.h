#pragma once
// Calendar dates and Julian dates (days), as stored in ZOPA files. Dates from 15 October 1582 on
// are Gregorian, earlier ones Julian; there is no year 0. Results are rounded to 1e-5 day.

// era 1 AD, 0 BC. 1, or -1 for year 0 and for the ten days skipped by the Gregorian reform.
int xfiCalendarToJulian(int era, int year, int month, int day, int hour, int minute, int second, double* julian);
// 1; a negative year comes back as a positive one with era 0.
int xfiJulianToCalendar(int* era, int* year, int* month, int* day, int* hour, int* minute, int* second, double julian);

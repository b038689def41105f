#pragma once
// Dates and times read from a database as the short date texts of the date cells.
#include <string>

inline constexpr const char* kOdInvalidDateTime = "Invalid DateTime";

// The date (days since 30 December 1899, the fraction the time of day) of a calendar date and time; false for a date
// outside the years 100 to 9999 or a field out of its range.
bool odAutomationDate(int year, int month, int day, int hour, int minute, int second, double& date);
// The text as the regional short format shows it: the date alone at midnight, the time alone on
// 30 December 1899, else both; "Invalid DateTime" for a rejected date.
std::string odDateTimeText(int year, int month, int day, int hour, int minute, int second);

#pragma once
// The time texts of a run dialog. Spans are in seconds and are rounded to whole seconds, half a
// second away from zero.
#include <string>

struct HoursMinutesSeconds {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

HoursMinutesSeconds SplitTimeSpan(double seconds);
// "Total Elapsed Time: 0 hrs 1 min 5 sec"; the step form starts with "Elapsed Time: ".
std::string TotalElapsedText(double seconds);
std::string StepElapsedText(double seconds);
// "1 hours, 0 minutes and 5 seconds remaining total": the hours only when there are any, the minutes
// when there are hours or minutes. The step form ends with "seconds remaining".
std::string TotalRemainingText(double seconds);
std::string StepRemainingText(double seconds);
// "%2d:%2d:%2d" of hours, minutes and seconds.
std::string StepTimeText(double seconds);

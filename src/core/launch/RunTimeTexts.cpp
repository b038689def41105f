/*
 * Words the spans of a run dialog. Each text goes through SplitTimeSpan, so the elapsed, remaining
 * and step forms round alike.
 */
#include "core/launch/RunTimeTexts.h"

#include <cmath>
#include <cstdio>

namespace {

std::string elapsedText(const char* label, double seconds) {
  const HoursMinutesSeconds t = SplitTimeSpan(seconds);
  char text[96];
  std::snprintf(text, sizeof text, "%s: %d hrs %d min %d sec", label, t.hours, t.minutes, t.seconds);
  return text;
}

std::string remainingText(double seconds, const char* ending) {
  const HoursMinutesSeconds t = SplitTimeSpan(seconds);
  std::string text;
  // Zero minutes are kept after hours but dropped without them: 65 seconds give "1 minutes and 5",
  // 5 seconds only "5".
  if (t.hours > 0) text += std::to_string(t.hours) + " hours, ";
  if (t.hours > 0 || t.minutes > 0) text += std::to_string(t.minutes) + " minutes and ";
  return text + std::to_string(t.seconds) + ending;
}

}  // namespace

HoursMinutesSeconds SplitTimeSpan(double seconds) {
  // Rounding comes before the split, so that no part reaches 60: 3599.5 becomes 3600, which is 1
  // hour, 0 minutes, 0 seconds. For a negative span no part is above zero.
  const long long whole = static_cast<long long>(seconds + std::copysign(0.5, seconds));
  return {static_cast<int>(whole / 3600), static_cast<int>(whole % 3600 / 60), static_cast<int>(whole % 60)};
}

std::string TotalElapsedText(double seconds) { return elapsedText("Total Elapsed Time", seconds); }

std::string StepElapsedText(double seconds) { return elapsedText("Elapsed Time", seconds); }

std::string TotalRemainingText(double seconds) { return remainingText(seconds, " seconds remaining total"); }

std::string StepRemainingText(double seconds) { return remainingText(seconds, " seconds remaining"); }

std::string StepTimeText(double seconds) {
  const HoursMinutesSeconds t = SplitTimeSpan(seconds);
  char text[48];
  std::snprintf(text, sizeof text, "%2d:%2d:%2d", t.hours, t.minutes, t.seconds);
  return text;
}

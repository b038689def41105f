/*
 * Sorts single console lines by fixed substrings and turns the time at the start of a line into a
 * remaining-time text. One chRunClock lives through a run: FractionDone gives the share done,
 * chRemainingDays scales the elapsed time by it, and chRemainingTimeText words the result. A
 * restarted run takes its zero point from the first time seen, so lines must be passed in printed
 * order.
 */
#include "models/utchem/UtchemRunLines.h"

#include <algorithm>
#include <cmath>

#include "base/io/TokenReader.h"
#include "data/RefTime.h"

namespace {

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

bool chIsPausePrompt(const std::string& line) { return contains(line, "Fortran P") || contains(line, "Press E"); }

bool chReportsSuccess(const std::string& line) { return contains(line, "successfully"); }

bool chIsCrashLine(const std::string& line) {
  // "forrt" does not contain "fort", so neither test covers the other.
  return contains(line, "run-time") || contains(line, "fort") || contains(line, "forrt");
}

std::optional<double> chRunClock::FractionDone(const std::string& line) {
  std::string rest = line;
  double t = 0.0;
  // A NaN or infinite time taken as the start would spoil every later fraction.
  if (!ioReadDouble(rest, t) || !std::isfinite(t)) return std::nullopt;
  if (m_restart && !m_startSeen) {
    m_start = t;
    m_startSeen = true;
    // With TMAX 1000 and a first time of 400 the span is 600, so a later 550 gives 150 / 600 =
    // 0.25.
    m_span = m_tmax - t;
    return std::nullopt;
  }
  // Written as a negated comparison so that a NaN span is turned away too.
  if (!(m_span > 0.0)) return std::nullopt;
  return (t - m_start) / m_span;
}

std::optional<double> chRemainingDays(double elapsedDays, double fraction) {
  if (!(fraction > 0.0)) return std::nullopt;
  // One day elapsed at 0.25 leaves 1 × 0.75 / 0.25 = 3 days; a fraction above 1 would go negative
  // and is held at 0.
  return std::max(0.0, elapsedDays * (1.0 - fraction) / fraction);
}

std::string chRemainingTimeText(double remainingDays) {
  // A run that has hardly begun can give absurd spans; the whole days stay countable.
  const double days = std::min(remainingDays, 1.0e9);
  std::string text;
  if (days > 1.0) text += std::to_string(static_cast<long long>(days)) + " days,";
  // Only the time of day is taken from this date, as the whole days are already in the text.
  const reftimerec clock = fnRefTimeFromDate(EDate{days, true});
  if (clock.hour < 0) return text + "-1 seconds remaining.";
  if (clock.hour > 0) text += std::to_string(clock.hour) + " hours,";
  if (clock.minute > 0) text += std::to_string(clock.minute) + " min.,";
  return text + std::to_string(static_cast<int>(clock.seconds)) + " seconds remaining.";
}

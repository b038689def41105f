#pragma once
// What the UTCHEM run dialog reads from the simulator's console: its pause prompts, its success line,
// the Fortran run-time errors on standard error, and the simulation time at the start of its lines,
// from which the remaining wall-clock time is estimated. All tests are case-sensitive substrings.
#include <optional>
#include <string>

// "Fortran P" or "Press E": the simulator waits for a key; answered with one newline, never listed.
bool chIsPausePrompt(const std::string& line);
// "successfully": the run ended well, so its solution is worth reading.
bool chReportsSuccess(const std::string& line);
// A standard-error line holding "run-time", "fort" or "forrt".
bool chIsCrashLine(const std::string& line);

// The simulation's progress from the times it prints. A run that does not restart goes from 0 to
// TMAX; a restarted one from the first time it prints.
class chRunClock {
 public:
  chRunClock(double tmax, bool restart) : m_tmax(tmax), m_restart(restart), m_span(tmax) {}
  // The fraction done by the line's first token, read as a number; none when the token is no number,
  // when the line only set the start of a restarted run, or when the run spans no time.
  std::optional<double> FractionDone(const std::string& line);

 private:
  double m_tmax;
  bool m_restart;
  double m_start = 0.0;
  bool m_startSeen = false;
  double m_span;
};

// elapsed × (1 − f) / f, never below 0; none for f ≤ 0, where nothing can be told yet.
std::optional<double> chRemainingDays(double elapsedDays, double fraction);
// The remaining-time text: "%d days," above one day, then "%d hours," and "%d min." with "," when
// above 0, then "%d seconds remaining.", joined with nothing between them.
std::string chRemainingTimeText(double remainingDays);

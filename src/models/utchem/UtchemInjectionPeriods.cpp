/*
 * Edits a list in which a period holds only its duration; a start is the sum of the durations
 * before it, so moving a boundary means changing two neighbours by opposite amounts. Setting a
 * length, a start or the count and initializing the list refresh TMAX as their last step. After
 * appending, inserting, deleting or clamping, TMAX is current once chUpdateTotalTime has run.
 */
#include "models/utchem/UtchemInjectionPeriods.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "base/Messages.h"

const char* chTimeUnitText(const chtimerec& time) { return time.ISTOP != 0 ? "(pv)" : "(days)"; }

double chPeriodStart(const chtimerec& time, int k) {
  double start = 0.0;
  for (int i = 0; i < k && i < static_cast<int>(time.periods.size()); ++i) start += time.periods[i].duration;
  return start;
}

double chUpdateTotalTime(chtimerec& time) {
  return time.TMAX = chPeriodStart(time, static_cast<int>(time.periods.size()));
}

void chSetPeriodLength(chtimerec& time, int k, double length) {
  const int n = static_cast<int>(time.periods.size());
  if (k < 0 || k >= n) return;
  // With durations 10, 20, 30, giving period 0 the length 15 makes the change 5 and period 1
  // shrinks to 15, so period 2 still starts at 30. A length of 40 would leave period 1 at -10,
  // which chClampPeriodDurations can raise to 0.
  const double change = length - time.periods[k].duration;
  time.periods[k].duration = length;
  if (k + 1 < n) time.periods[k + 1].duration -= change;
  chUpdateTotalTime(time);
}

void chSetPeriodStart(chtimerec& time, int k, double start) {
  const int n = static_cast<int>(time.periods.size());
  if (k <= 0 || k > n) return;
  if (k == n) {
    time.periods[n - 1].duration = start - chPeriodStart(time, n - 1);
  } else {
    // With durations 10, 20 and a new start of 4 for period 1, the change is 6: the durations
    // become 4 and 26 and the total stays 30.
    const double change = chPeriodStart(time, k) - start;
    time.periods[k].duration += change;
    time.periods[k - 1].duration -= change;
  }
  chUpdateTotalTime(time);
}

void chAppendPeriod(chtimerec& time) {
  time.periods.push_back(time.periods.empty() ? chinjperiodrec{} : time.periods.back());
}

void chInsertPeriod(chtimerec& time, int k) {
  if (k < 0 || k >= static_cast<int>(time.periods.size())) {
    time.periods.emplace_back();
  } else {
    const chinjperiodrec copy = time.periods[k];
    time.periods.insert(time.periods.begin() + k, copy);
  }
}

void chDeletePeriods(chtimerec& time, std::vector<int> periods) {
  // Erasing from the highest index down keeps the lower ones valid, and a duplicate would remove
  // the neighbour that moved into the gap. If all periods are listed, period 0 is the one left.
  std::sort(periods.begin(), periods.end());
  periods.erase(std::unique(periods.begin(), periods.end()), periods.end());
  for (auto it = periods.rbegin(); it != periods.rend(); ++it)
    if (time.periods.size() >= 2 && *it >= 0 && *it < static_cast<int>(time.periods.size()))
      time.periods.erase(time.periods.begin() + *it);
}

namespace {

// Builds the new period list aside, so that a list too large to make leaves the old one in place.
template <typename Make>
bool replacePeriods(chtimerec& time, const char* routine, Make make) {
  try {
    std::vector<chinjperiodrec> periods = make();
    time.periods.swap(periods);
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return false;
  } catch (const std::length_error&) {
    utOutOfMemory(routine);
    return false;
  }
  chUpdateTotalTime(time);
  return true;
}

}  // namespace

bool chSetPeriodCount(chtimerec& time, long long count) {
  // Copied before the list is rebuilt; an empty list grows from a default period.
  const chinjperiodrec fill = time.periods.empty() ? chinjperiodrec{} : time.periods.back();
  return replacePeriods(time, "chSetPeriodCount", [&] {
    std::vector<chinjperiodrec> periods = time.periods;
    periods.resize(static_cast<std::size_t>(std::max(1LL, count)), fill);
    return periods;
  });
}

bool chInitializePeriods(chtimerec& time, const chinjperiodrec& period, long long count) {
  return replacePeriods(time, "chInitializePeriods", [&] {
    return std::vector<chinjperiodrec>(static_cast<std::size_t>(std::max(1LL, count)), period);
  });
}

void chClampPeriodDurations(chtimerec& time) {
  for (chinjperiodrec& period : time.periods) period.duration = std::max(0.0, period.duration);
}

int chPeriodAtPosition(const chtimerec& time, double position) {
  const int n = static_cast<int>(time.periods.size());
  if (n == 0) return -1;
  if (position <= 0.0) return 0;
  if (position >= 1.0) return n - 1;
  // With durations 10 and 30, position 0.25 is time 10, which is not before the end of period 0,
  // so a boundary belongs to the later period.
  const double total = chPeriodStart(time, n);
  if (total <= 0.0) return 0;
  for (int k = 0; k < n; ++k)
    if (position * total < chPeriodStart(time, k + 1)) return k;
  return n - 1;
}

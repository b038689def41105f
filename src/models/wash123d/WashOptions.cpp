/*
 * Assigns chemical ids and sums period lengths.
 */
#include "models/wash123d/WashOptions.h"

#include <algorithm>


void wsAddChemical(std::vector<EWsChemical>& chemicals, EWsChemical chemical) {
  // Any id the caller set is replaced; gaps are reused, so ids 1, 2 and 4 give 3.
  std::int32_t id = 1;
  while (std::any_of(chemicals.begin(), chemicals.end(), [id](const EWsChemical& c) { return c.id == id; })) ++id;
  chemical.id = id;
  chemicals.push_back(std::move(chemical));
}

double EWsTimeControl::GetTotalTime() const {
  double total = 0.0;
  for (const EWsTimePeriod& period : periods) total += period.length;
  return total;
}

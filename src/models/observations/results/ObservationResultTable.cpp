/*
 * Finds one result by key, time and index; the time is compared as text, so two times with the
 * same 15-digit form reach the same entry.
 */
#include "models/observations/results/ObservationResultTable.h"

#include "models/modflow/observations/ObservationText.h"

std::string obTimeText(double time) { return mfObsReal(time); }

bool obLookupResult(const EObsResultTable& table, const std::string& key, double time, std::size_t index,
                    double& value) {
  value = OB_NO_RESULT;
  const auto k = table.find(key);
  if (k == table.end()) return false;
  const auto t = k->second.find(obTimeText(time));
  if (t == k->second.end() || index >= t->second.size()) return false;
  value = t->second[index];
  return true;
}

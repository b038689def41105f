/*
 * Holds the kriging records in one process-wide ordered map, keyed by the dataset's GUID bytes and
 * then the step, so that a dataset's records lie side by side. The map owns the records: a pointer
 * from a lookup dangles once that step's record is replaced or cleared.
 */
#include "geom/scatter/kriging/StepKrigingData.h"

#include <array>
#include <climits>
#include <cstring>
#include <map>
#include <utility>

#include "data/DataSet.h"
#include "geom/scatter/kriging/KrigingData.h"

namespace {

using GuidKey = std::array<unsigned char, 16>;
using StepKey = std::pair<GuidKey, int>;

// Copies the GUID field by field, 4 + 2 + 2 + 8 = 16 bytes, so the key does not depend on how the
// struct is laid out.
GuidKey keyOf(const functionrec& dataSet) {
  const Guid& g = dataSet.guid;
  GuidKey key{};
  std::memcpy(key.data(), &g.data1, 4);
  std::memcpy(key.data() + 4, &g.data2, 2);
  std::memcpy(key.data() + 6, &g.data3, 2);
  std::memcpy(key.data() + 8, g.data4.data(), 8);
  return key;
}

std::map<StepKey, std::unique_ptr<EKrigingData>>& table() {
  static std::map<StepKey, std::unique_ptr<EKrigingData>> records;
  return records;
}

}  // namespace

EKrigingData* krGetKrigingData(const functionrec* dataSet, int step) {
  if (!dataSet) return nullptr;
  auto it = table().find({keyOf(*dataSet), step});
  return it == table().end() ? nullptr : it->second.get();
}

void krSetKrigingData(const functionrec* dataSet, int step, std::unique_ptr<EKrigingData> record) {
  if (!dataSet) return;
  if (record)
    table()[{keyOf(*dataSet), step}] = std::move(record);
  else
    table().erase({keyOf(*dataSet), step});
}

void krClearKrigingData(const functionrec* dataSet) {
  if (!dataSet) return;
  const GuidKey key = keyOf(*dataSet);
  auto& records = table();
  // Pairs compare by GUID first and step second, so these two bounds enclose every step of this
  // dataset and nothing of another.
  records.erase(records.lower_bound({key, INT_MIN}), records.upper_bound({key, INT_MAX}));
}

void krResetKrigingData() { table().clear(); }

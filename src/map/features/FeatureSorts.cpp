#include "map/features/FeatureSorts.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "map/features/FeatureRecords.h"

namespace {

template <typename Record>
using Keyed = std::vector<std::pair<std::int64_t, Record*>>;

// The list's records with their sort keys, in list order; false after an out-of-memory report.
template <typename Record, typename Key>
bool collect(Record* head, std::int32_t count, Key key, const std::string& routine, Keyed<Record>& out) {
  try {
    out.reserve(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    utOutOfMemory((routine + " 1").c_str());
    return false;
  }
  try {
    for (Record* r = head; r; r = r->next) out.emplace_back(key(r), r);
  } catch (const std::bad_alloc&) {
    utOutOfMemory((routine + " 2").c_str());
    return false;
  }
  return true;
}

// Sorts by key and relinks; returns the new tail.
template <typename Record>
Record* relink(Keyed<Record>& keyed, Record*& head) {
  std::sort(keyed.begin(), keyed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  Record* previous = nullptr;
  for (auto& [key, record] : keyed) {
    record->prev = previous;
    if (previous)
      previous->next = record;
    else
      head = record;
    previous = record;
  }
  previous->next = nullptr;
  return previous;
}

template <typename Record>
unsigned char idGapOf(const Keyed<Record>& keyed, std::int32_t firstId) {
  if (keyed.size() == 1) return keyed.front().second->id != firstId;
  for (std::size_t i = 1; i < keyed.size(); ++i)
    if (keyed[i].second->id - keyed[i - 1].second->id > 1) return 1;
  return 0;
}

template <typename List, typename Record>
bool sortIdList(List* list, std::int32_t firstId, const char* routine) {
  if (list->count == 0) return true;
  Keyed<Record> keyed;
  if (!collect(list->head, list->count, [](const Record* r) { return std::int64_t{r->id}; }, routine, keyed))
    return false;
  list->count = static_cast<std::int32_t>(keyed.size());
  if (keyed.empty()) return false;
  list->tail = relink(keyed, list->head);
  list->idGap = idGapOf(keyed, firstId);
  return true;
}

}  // namespace

bool feSortFeaturePoints(fpointlist* list) {
  if (list->count == 0) return true;
  Keyed<fpointrec> keyed;
  const auto key = [](const fpointrec* r) {
    return r->info ? std::int64_t{r->info->id} : std::numeric_limits<std::int64_t>::max();
  };
  if (!collect(list->head, list->count, key, "feSortFeaturePoints", keyed)) return false;
  list->count = static_cast<std::int32_t>(keyed.size());
  if (keyed.empty()) return false;
  relink(keyed, list->head);
  return true;
}

bool feSortFeatureArcs(farclist* list) { return sortIdList<farclist, farcrec>(list, 1, "feSortFeatureArcs"); }

bool feSortFeaturePolys(fpolylist* list) { return sortIdList<fpolylist, fpolyrec>(list, 0, "feSortFeaturePolys"); }

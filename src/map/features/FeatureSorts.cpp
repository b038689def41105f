#include "map/features/FeatureSorts.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "map/features/FeatureRecords.h"

namespace {

// The records of a list and one packed key per record: the id (offset to sort as unsigned) above
// the record's index. Sorting plain integers keeps the sort close to a sort of the ids alone, and the
// ids for the gap test are read from the keys rather than from records scattered in memory.
template <typename Record>
struct Keyed {
  std::vector<std::uint64_t> keys;
  std::vector<Record*> records;

  static std::uint64_t pack(std::int32_t id, std::size_t index) {
    return (std::uint64_t{static_cast<std::uint32_t>(id) ^ 0x80000000u} << 32) | index;
  }
  std::int32_t id(std::size_t i) const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(keys[i] >> 32) ^ 0x80000000u); }
  Record* record(std::size_t i) const { return records[keys[i] & 0xFFFFFFFFu]; }
};

// The list's records in list order, those without an id apart; false after an out-of-memory report.
template <typename Record, typename IdOf>
bool collect(Record* head, std::int32_t count, IdOf idOf, const std::string& routine, Keyed<Record>& out,
             std::vector<Record*>& withoutId) {
  try {
    out.keys.reserve(static_cast<std::size_t>(count));
    out.records.reserve(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    utOutOfMemory((routine + " 1").c_str());
    return false;
  }
  try {
    for (Record* r = head; r; r = r->next) {
      const std::int32_t* id = idOf(r);
      if (!id) {
        withoutId.push_back(r);
        continue;
      }
      out.keys.push_back(Keyed<Record>::pack(*id, out.records.size()));
      out.records.push_back(r);
    }
  } catch (const std::bad_alloc&) {
    utOutOfMemory((routine + " 2").c_str());
    return false;
  }
  return true;
}

// Links the records in the order given; returns the last.
template <typename Record, typename At>
Record* relink(std::size_t n, At at, Record*& head) {
  constexpr std::size_t kAhead = 16;  // the records lie anywhere in memory: fetch them early
  Record* previous = nullptr;
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) __builtin_prefetch(at(i + kAhead), 1);
    Record* record = at(i);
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
  if (keyed.keys.size() == 1) return keyed.id(0) != firstId;
  for (std::size_t i = 1; i < keyed.keys.size(); ++i)
    if (static_cast<std::int64_t>(keyed.id(i)) - keyed.id(i - 1) > 1) return 1;
  return 0;
}

template <typename List, typename Record>
bool sortIdList(List* list, std::int32_t firstId, const char* routine) {
  if (list->count == 0) return true;
  Keyed<Record> keyed;
  std::vector<Record*> none;
  if (!collect(list->head, list->count, [](const Record* r) { return &r->id; }, routine, keyed, none)) return false;
  list->count = static_cast<std::int32_t>(keyed.keys.size());
  if (keyed.keys.empty()) return false;
  std::sort(keyed.keys.begin(), keyed.keys.end());
  list->tail = relink(keyed.keys.size(), [&keyed](std::size_t i) { return keyed.record(i); }, list->head);
  list->idGap = idGapOf(keyed, firstId);
  return true;
}

}  // namespace

bool feSortFeaturePoints(fpointlist* list) {
  if (list->count == 0) return true;
  Keyed<fpointrec> keyed;
  std::vector<fpointrec*> vertices;
  const auto idOf = [](const fpointrec* r) -> const std::int32_t* { return r->info ? &r->info->id : nullptr; };
  if (!collect(list->head, list->count, idOf, "feSortFeaturePoints", keyed, vertices)) return false;
  const std::size_t withId = keyed.keys.size();
  list->count = static_cast<std::int32_t>(withId + vertices.size());
  if (list->count == 0) return false;
  std::sort(keyed.keys.begin(), keyed.keys.end());
  relink(withId + vertices.size(),
         [&](std::size_t i) { return i < withId ? keyed.record(i) : vertices[i - withId]; }, list->head);
  return true;
}

bool feSortFeatureArcs(farclist* list) { return sortIdList<farclist, farcrec>(list, 1, "feSortFeatureArcs"); }

bool feSortFeaturePolys(fpolylist* list) { return sortIdList<fpolylist, fpolyrec>(list, 0, "feSortFeaturePolys"); }

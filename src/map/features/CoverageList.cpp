/*
 * Finds, appends and numbers coverages on a singly linked list, and holds the active coverage
 * beside it. The lookups share one walk from the head that stops at the first match, so among
 * coverages with equal names the one added earlier is found. The links run through the coverages'
 * own next pointers. Making a default coverage goes through the feature allocator first and
 * activates the result only if one came back.
 */
#include "map/features/CoverageList.h"

#include <random>

#include "data/tree/TreeServices.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"

fcoveragelist feCoverageList;
std::int32_t feNodeIdCounter = 0;

namespace {

coveragerec* feActiveCoverage = nullptr;

const fcoveragelist& listOr(const fcoveragelist* list) { return list ? *list : feCoverageList; }

template <typename Match>
coveragerec* findCoverage(const fcoveragelist* list, Match match) {
  for (coveragerec* c = listOr(list).head; c; c = c->next)
    if (match(*c)) return c;
  return nullptr;
}

// The module's own generator, so that coverage numbers depend on no other user of a shared one.
std::minstd_rand& numberGenerator() {
  static std::minstd_rand generator{std::random_device{}()};
  return generator;
}

}  // namespace

coveragerec* feGetActiveCoverage() { return feActiveCoverage; }

void feSetActiveCoverage(coveragerec* coverage, bool activateItem) {
  feActiveCoverage = coverage;
  if (activateItem && coverage && coverage->treeItem) ptSetActiveItem(coverage->treeItem);
}

bool feCoveragesExist() { return feCoverageList.count > 0; }

bool feCoverageHasPointsOrArcs(const coveragerec* coverage) {
  return coverage && (coverage->points.count > 0 || coverage->nodes.count > 0 || coverage->arcs.count > 0);
}

bool feAnyCoverageHasPointsOrArcs() {
  return findCoverage(nullptr, [](const coveragerec& c) { return feCoverageHasPointsOrArcs(&c); }) != nullptr;
}

bool feAnyCoverageVisible() {
  return findCoverage(nullptr, [](const coveragerec& c) { return c.visible != 0; }) != nullptr;
}

void feAppendCoverageToList(fcoveragelist* list, coveragerec* coverage) {
  if (!list) return;
  // Walking the links rather than the records lets an empty list take the same path as a full one.
  // The coverage's own next pointer is not cleared here, so it has to be null on entry for the
  // count to match the chain.
  coveragerec** end = &list->head;
  while (*end) end = &(*end)->next;
  *end = coverage;
  ++list->count;
}

std::int32_t feNewCoverageId(const fcoveragelist* list) {
  std::uniform_int_distribution<std::int32_t> draw(1, 32767);
  // Draws again until a number is free, which relies on the list not holding all 32767 of them.
  for (;;) {
    const std::int32_t number = draw(numberGenerator());
    if (!feFindCoverageByNumber(number, list)) return number;
  }
}

coveragerec* feFindCoverageByNumber(std::int32_t number, const fcoveragelist* list) {
  return findCoverage(list, [number](const coveragerec& c) { return c.number == number; });
}

coveragerec* feFindCoverageByGuid(Guid guid, const fcoveragelist* list) {
  return findCoverage(list, [&guid](const coveragerec& c) { return c.guid == guid; });
}

coveragerec* feFindCoverageByName(const std::string& name, const fcoveragelist* list) {
  return findCoverage(list, [&name](const coveragerec& c) { return c.name == name; });
}

namespace {

void addDefaultCoverage(fcoveragelist& list) {
  coveragerec* coverage = nullptr;
  feNewFeatureCoverage(&coverage, &list, true, nullptr);
  // After a failed allocation the active coverage stays as it was.
  if (!coverage) return;
  coverage->SetName("default coverage");
  feSetActiveCoverage(coverage, true);
}

}  // namespace

void feResetCoverageList(fcoveragelist* list, bool makeDefault) {
  fcoveragelist& l = list ? *list : feCoverageList;
  l = fcoveragelist{};
  // The counter and the active coverage are shared by all lists, so they are cleared whichever
  // list is reset, and before the default coverage is made.
  feNodeIdCounter = 0;
  feActiveCoverage = nullptr;
  if (makeDefault) addDefaultCoverage(l);
}

coveragerec* feCreateDefaultCoverage() {
  if (feActiveCoverage) return nullptr;
  addDefaultCoverage(feCoverageList);
  return feActiveCoverage;
}

coveragerec* feEnsureActiveCoverage() {
  feCreateDefaultCoverage();
  return feActiveCoverage;
}

std::int32_t feRaiseNodeIdCounter(std::int32_t id) {
  // With the counter at 7, id 5 leaves it at 7 and id 9 raises it to 9.
  if (feNodeIdCounter < id) feNodeIdCounter = id;
  return id;
}

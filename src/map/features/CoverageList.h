#pragma once
// The program's coverages: the global coverage list in the order they were added, the active
// coverage that the map tools and commands work on, and the counter that numbers points and nodes
// across all coverages. Routines that take a list treat null as the global list.
#include <cstdint>
#include <string>

#include "platform/Guid.h"

class coveragerec;

struct fcoveragelist {
  coveragerec* head = nullptr;
  std::int32_t count = 0;
};

extern fcoveragelist feCoverageList;
// The highest point or node id issued so far; only a reset lowers it.
extern std::int32_t feNodeIdCounter;

coveragerec* feGetActiveCoverage();
// With activateItem, the coverage's tree item becomes the active item of its kind.
void feSetActiveCoverage(coveragerec* coverage, bool activateItem);
bool feCoveragesExist();
// The coverage (null: none) has free points, nodes or arcs, something the conversions can take.
bool feCoverageHasPointsOrArcs(const coveragerec* coverage);
bool feAnyCoverageHasPointsOrArcs();
bool feAnyCoverageVisible();
// Appends at the end; a null list does nothing (here null is not the global list).
void feAppendCoverageToList(fcoveragelist* list, coveragerec* coverage);
// A positive number that no coverage of the list has.
std::int32_t feNewCoverageId(const fcoveragelist* list);
coveragerec* feFindCoverageByNumber(std::int32_t number, const fcoveragelist* list);
coveragerec* feFindCoverageByGuid(Guid guid, const fcoveragelist* list);
// Exact, case-sensitive comparison.
coveragerec* feFindCoverageByName(const std::string& name, const fcoveragelist* list);
// Empties the list (the caller has deleted its coverages), restarts the point ids and clears the
// active coverage; with makeDefault, makes "default coverage" under the map root and activates it.
void feResetCoverageList(fcoveragelist* list, bool makeDefault);
// Without an active coverage: "default coverage" is made under the map root, activated with its
// tree item and returned. With one (or when none could be made): null, and nothing is made.
coveragerec* feCreateDefaultCoverage();
// The active coverage; without one, "default coverage" is made under the map root and activated.
coveragerec* feEnsureActiveCoverage();
// Raises the counter to the id when it is lower; returns the id.
std::int32_t feRaiseNodeIdCounter(std::int32_t id);
// The name the map-file readers use.
inline std::int32_t feRaisePointIdCounter(std::int32_t id) { return feRaiseNodeIdCounter(id); }

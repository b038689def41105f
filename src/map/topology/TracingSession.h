#pragma once
// The bookkeeping that keeps one polygon build near linear: the arcs whose work flags the traces
// changed (so a reset touches only them), the candidate start nodes ordered by x (ties by their
// place in the node list), the nodes whose dangling arcs may need pruning, and the number of arcs
// still to build. Without a session the callers fall back to walking the whole coverage.
#include <cstdint>
#include <vector>

#include "map/features/FeatureRecords.h"

void feiBeginTracingSession(coveragerec* coverage);
void feiEndTracingSession();
bool feiTracingSessionActive(const coveragerec* coverage);

// An arc whose work flags a trace changed.
void feiTouchArc(farcrec* arc);
// Sets the flags of every arc a trace may have changed (every arc on the first call) to value.
void feiResetTouchedArcs(coveragerec* coverage, std::int32_t value);
// Calls f on every arc a trace changed since the last reset (every arc without a session).
template <typename F>
void feiForEachTouchedArc(coveragerec* coverage, F f);
// Unselects an arc during the build: its ends are checked for pruning and the count goes down.
void feiUnselectBuildArc(farcrec* arc);
int feiSelectedArcsLeft();

// Drops the session's dangling selected arcs until none is left.
void feiPruneDanglingArcs();
// The leftmost partly built start node, else the leftmost fresh one; null when none.
fpointrec* feiNextStartNode(int* fresh);

// The session's touched arcs; null without a session for the coverage.
const std::vector<farcrec*>* feiTouchedArcs(const coveragerec* coverage);

template <typename F>
void feiForEachTouchedArc(coveragerec* coverage, F f) {
  if (const std::vector<farcrec*>* touched = feiTouchedArcs(coverage)) {
    for (farcrec* arc : *touched) f(arc);
    return;
  }
  for (farcrec* arc = coverage->arcs.head; arc; arc = arc->next) f(arc);
}

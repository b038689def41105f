#pragma once
// The chain of MODPATH runs, started by MODPATH > Recompute Pathlines or by the display: every visible
// set whose pathlines are out of date gets its input files written and is tracked, one set per run;
// each run's end imports that set's pathlines and starts the next set, or shows MODPATH's listing
// file when the run failed.
#include <functional>
#include <memory>

#include "models/modpath/files/ModpathRun.h"

// Something that runs MODPATH for its own ends (the capture-zone analysis) sees each finished run
// first; true when it took the run, which then imports nothing and starts no further set.
void mpSetRunEndObserver(std::function<bool(const mpRunResult& result)> observer);
// On the user-interface thread, for every finished run; owns the record.
void mpOnModpathFinished(std::unique_ptr<mpRunResult> result);
// Writes the input files of every set that needs a run and starts the first run. Nothing while
// MODPATH runs, without particles, or when the current solution is another simulator's.
void mpRecomputePathlines();
// MODPATH > Recompute Pathlines: every set's pathlines out of date, the runs started and a redraw.
void mpRecomputePathlinesCommand();
// The display, before it draws the sets: when a visible set's pathlines are out of date, queues the
// runs after the drawing and answers true (the sets are not drawn meanwhile). Without the MODPATH
// executable, and after a chain that failed or did not start until Recompute Pathlines, it answers
// false and queues nothing.
bool mpRecomputePathlinesFromDisplay();

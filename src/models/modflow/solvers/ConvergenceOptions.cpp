/*
 * Holds the one set of convergence settings, which callers change through the returned reference;
 * the other functions derive their values afresh on each call.
 */
#include "models/modflow/solvers/ConvergenceOptions.h"

namespace {
mfConvergenceOptions options;
}  // namespace

mfConvergenceOptions& mfConvergence() { return options; }

int mfNoStopFlag() { return options.noStopOnNonConvergence ? 1 : 0; }
int mfDryBottomFlag() { return options.dryCellsToBottom ? 1 : 0; }
int mfLimitOptionFlag() { return 1; }
double mfMinimumThicknessForWriters() { return options.preventCellDrying ? options.minimumSaturatedThickness : 0.0; }

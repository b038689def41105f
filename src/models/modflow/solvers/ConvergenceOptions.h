#pragma once
// The four program-wide convergence settings (one copy for the program, not per simulation). The
// simulator input's writers read them as "NOSTOP", "HDRYBOT", "LIMOP" and "MINTHICK".
struct mfConvergenceOptions {
  bool noStopOnNonConvergence = false;
  bool dryCellsToBottom = false;
  bool preventCellDrying = false;
  double minimumSaturatedThickness = 10.0;  // for the lowest model layer; kept while drying is allowed
};

mfConvergenceOptions& mfConvergence();

// The values the writers put into the simulator's input.
int mfNoStopFlag();
int mfDryBottomFlag();
int mfLimitOptionFlag();  // always 1
// The thickness while cell drying is prevented, else 0.
double mfMinimumThicknessForWriters();

#pragma once
// The times at which the FEMWATER simulation computes a solution, from its time control: 0.0 first,
// then, for a transient run, one time per step, by the constant step up to the maximum simulation
// time or by the variable time-step curve.
#include <vector>

// Appends the times to the vector. A step that is not positive adds no times; with variable steps
// each point (x, y) steps by y from the previous point's x (0 for the first) while a whole step fits
// before x, and the next interval starts at x whether or not the last step reached it.
void fwGetSimulationTimes(std::vector<double>& times);

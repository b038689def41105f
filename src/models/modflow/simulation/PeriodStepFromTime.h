#pragma once
// Simulation time as MODPATH gives a reference time: a stress period and time step (both from 1)
// and the fraction of that step, the inverse of mfGetTimeInTimeStep.
// A time before the first step gives period 1, step 1, fraction 0; one past the last step's end the
// last step with fraction 1. False without stress periods.
bool mfGetPeriodStepFromTime(double time, int* period, int* step, double* fraction);

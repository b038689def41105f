#pragma once
// The stress periods as MODFLOW and the transport models share them: creating and deleting the
// table, storing a period with the rule by which both models agree on time steps, and turning a
// (stress period, time step) into simulation time. Periods from 0, time steps from 1. Caller kinds:
// 1 transport, 2 MODFLOW, 3 initialisation.
#include "models/modflow/griddata/ModelData.h"

enum StressPeriodCaller { kCallerTransport = 1, kCallerModflow = 2, kCallerInitialisation = 3 };

// n > 0: makes the model data when absent and sizes the table; n <= 0 deletes the model data.
void mfSetNumStressPeriods(int n);
// 0 without a simulation, 1 for a steady-state one, else the table's length.
int mfGetNumStressPeriods();
// Deletes the table unless the other model still holds it; true when deleted.
bool mfDeleteStressPeriodsIfUnused(int callerKind);
// 0 without model data or for i < 0, the number of periods for i past the end; else stores the
// record into period i and returns 1.
int mfSetStressPeriod(int i, int callerKind, const mfstressperiodrec& record);
// The time at the start of time step `step` of period `period`; -999 after a warning for a step
// past the period's last.
double mfiGetTimeFromIndices(int step, int period);
// The time at a fraction (0 to 1) of a time step.
double mfGetTimeInTimeStep(int period, int step, double fraction);
void mfSetSingleStressPeriod();

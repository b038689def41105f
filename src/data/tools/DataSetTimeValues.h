#pragma once
// Dataset values between time steps, as an animation shows them: while a film runs, value look-ups
// take the values at the animation time instead of those of the current time step.
#include <vector>

class functionrec;

// The time the running animation shows (in the datasets' time units); 0 while none runs.
double anGetAnimationTime();
// Whether an animation runs, so that look-ups should take anGetAnimationTime.
bool anIsAnimationRunning();
// The scalar values at the time, linear between the two steps around it, those of the first or last
// step outside them. False (values emptied) when the dataset has no steps or a step cannot be read.
bool anGetDatasetValuesAtTime(functionrec* dataset, double time, std::vector<float>& values);

#pragma once
// What the film loop shares with the rest of the program: whether a film is being recorded, the times
// at which the data sets are shown, the interpolated values of the current frame and the film of the
// last recording. While flAnimating is true, value look-ups and the grid display take data-set values
// at flGetAnimationTime (or flGetAnimatedValues) instead of the current time step.
#include <string>
#include <vector>

extern bool flAnimating;
extern double flAnimationTime;        // of the scalar data set
extern double flVectorAnimationTime;  // of the vector data set
extern int flFrameCount;              // frames of the last prepared frame-time list
extern std::string flFilmFileName;    // film of the last recording
extern std::vector<float> flAnimatedValues;  // interpolated scalar values of the current frame

double flGetAnimationTime();
// The scalar values of the current frame, copied into values.
void flGetAnimatedValues(std::vector<float>& values);
void flSetAnimatedValues(const std::vector<float>& values);
void flFreeAnimatedValues();
// No film under way, no values, no film recorded (a new session; tests start clean with it).
void flResetAnimationState();

/*
 * Plain globals without locking, open to direct use or through the small functions here, and one
 * reset that puts back their starting values.
 */
#include "plots/animation/AnimationState.h"

bool flAnimating = false;
double flAnimationTime = 0.0;
double flVectorAnimationTime = 0.0;
int flFrameCount = 0;
std::string flFilmFileName;
std::vector<float> flAnimatedValues;

double flGetAnimationTime() { return flAnimationTime; }

void flGetAnimatedValues(std::vector<float>& values) { values = flAnimatedValues; }

void flSetAnimatedValues(const std::vector<float>& values) { flAnimatedValues = values; }

void flFreeAnimatedValues() {
  flAnimatedValues.clear();
  // clear() alone keeps the capacity; this asks for the memory back too.
  flAnimatedValues.shrink_to_fit();
}

void flResetAnimationState() {
  flAnimating = false;
  flAnimationTime = flVectorAnimationTime = 0.0;
  flFrameCount = 0;
  flFilmFileName.clear();
  flFreeAnimatedValues();
}

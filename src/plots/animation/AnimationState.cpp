#include "plots/animation/AnimationState.h"

bool flAnimating = false;
double flAnimationTime = 0.0;
double flVectorAnimationTime = 0.0;
int flFrameCount = 0;
std::string flFilmFileName;

namespace {

std::vector<float>& animatedValues() {
  static std::vector<float> values;
  return values;
}

}  // namespace

double flGetAnimationTime() { return flAnimationTime; }

void flGetAnimatedValues(std::vector<float>& values) { values = animatedValues(); }

void flSetAnimatedValues(const std::vector<float>& values) { animatedValues() = values; }

void flFreeAnimatedValues() {
  animatedValues().clear();
  animatedValues().shrink_to_fit();
}

void flResetAnimationState() {
  flAnimating = false;
  flAnimationTime = flVectorAnimationTime = 0.0;
  flFrameCount = 0;
  flFilmFileName.clear();
  flFreeAnimatedValues();
}

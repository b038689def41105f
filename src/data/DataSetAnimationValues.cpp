// The values a film frame installs on a data set: the modules take them instead of the current
// step's while they are installed.
#include "data/DataSet.h"

void EDataSet::SetAnimationValues(const std::vector<float>& values, const std::vector<unsigned char>& active) {
  animationValues_ = values;
  animationActive_ = active;
}

void EDataSet::SetAnimationVectors(const std::vector<EVector3f>& values, const std::vector<unsigned char>& active) {
  animationVectors_ = values;
  animationActive_ = active;
}

void EDataSet::FreeAnimationValues() {
  animationValues_ = {};
  animationVectors_ = {};
  animationActive_ = {};
}

bool EDataSet::GetShownScalarValues(std::vector<float>& values, std::vector<unsigned char>& active) {
  if (animationValues_.empty()) return GetScalarValues(GetCurrentTimestep(), values, active);
  values = animationValues_;
  active = animationActive_;
  return true;
}

bool EDataSet::GetShownVectorValues(std::vector<EVector3f>& values, std::vector<unsigned char>& active) {
  if (animationVectors_.empty()) return GetVectorValues(GetCurrentTimestep(), values, active);
  values = animationVectors_;
  active = animationActive_;
  return true;
}

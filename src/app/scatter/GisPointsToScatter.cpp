/*
 * Builds a 2D scatter set from GIS features fed one at a time, and reads the features' texts as
 * labels and numbers. Each new point goes in at the head of the set's list, so EndPoints turns the
 * list round once after the last feature. pointOfFeature_ maps a feature's place to its point's
 * index; through it PutValue fills the vectors that NoValues sizes and AddDataSet stores. Finish
 * comes last because it hands on the active dataset.
 */
#include "app/scatter/GisPointsToScatter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "base/Messages.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/scatter/ScatterConversions.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr float kNoValue = -999.0f;

bool readsAsNumber(const std::string& text, double& value) {
  // sscanf stops at the first character that does not fit, so "12 m" reads as 12 while "abc"
  // fails.
  return !text.empty() && std::sscanf(text.c_str(), "%lf", &value) == 1;
}

}  // namespace

int scLabelField(const std::vector<std::string>& fields) {
  for (std::size_t f = 0; f < fields.size(); ++f) {
    std::string name = fields[f];
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
    // which is undefined.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.find("name") != std::string::npos || name.find("label") != std::string::npos) return static_cast<int>(f);
  }
  return -1;
}

double scGisFieldValue(const std::string& text) {
  double value = 0.0;
  return readsAsNumber(text, value) ? value : kNoValue;
}

std::vector<int> scNumericGisFields(const std::vector<std::string>& firstFeatureTexts) {
  std::vector<int> numeric;
  double ignored = 0.0;
  for (std::size_t f = 0; f < firstFeatureTexts.size(); ++f)
    if (readsAsNumber(firstFeatureTexts[f], ignored)) numeric.push_back(static_cast<int>(f));
  return numeric;
}

bool GisScatterSetBuilder::Start(const std::string& name) {
  set_ = scStartConvertedSet(SCATTER_KIND_2D, name);
  return set_ != nullptr;
}

bool GisScatterSetBuilder::AddPoint(double x, double y, double z, const std::string& label) {
  if (!scPushConvertedPoint(*set_, x, y, z, points_ + 1)) {
    utOutOfMemory(conversion_);
    return false;
  }
  // The point just pushed is the list's head, so the label must be set before the next push.
  set_->points.head->name = label;
  pointOfFeature_.push_back(points_++);
  return true;
}

void GisScatterSetBuilder::EndPoints() { vrReverseVertexList(set_->points); }

std::vector<float> GisScatterSetBuilder::NoValues() const {
  return std::vector<float>(static_cast<std::size_t>(points_), kNoValue);
}

void GisScatterSetBuilder::PutValue(std::vector<float>& values, std::size_t feature, double value) const {
  // With features 0 and 2 given points and 1 skipped, pointOfFeature_ is {0, -1, 1}: feature 2
  // writes values[1] and feature 1 writes nothing.
  if (feature >= pointOfFeature_.size() || pointOfFeature_[feature] < 0) return;
  values[static_cast<std::size_t>(pointOfFeature_[feature])] = static_cast<float>(value);
}

void GisScatterSetBuilder::AddDataSet(const std::string& name, std::vector<float> values) {
  EDataSetList::ScalarSteps steps;
  steps.name = name;
  steps.refTime = 0.0;
  steps.times = {0.0};
  steps.values = {std::move(values)};
  scNewScatterDataSet(*set_, steps);
}

void GisScatterSetBuilder::Finish() {
  fnRefreshActiveFunction(false, SCATTER_KIND_2D);
  scFinishConvertedSet(*set_, set_->points.scalars.GetActive(true));
  drRequestRedraw(0);
}

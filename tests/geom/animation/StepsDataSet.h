/*
 * Feeds the animation tests fixed numbers through the data set interface, with nothing read from
 * disk. The step list given to the constructor answers the reads of times, extremes, scalars and
 * vectors, and the calls that would change a time or an extreme do nothing and return null.
 */
#pragma once
// A data set held in memory: one list of values (and optional activity flags) per time step.
#include <algorithm>
#include <vector>

#include "data/DataSet.h"

class StepsDataSet : public EDataSet {
 public:
  struct Step {
    double time = 0.0;
    std::vector<float> values;
    std::vector<unsigned char> active;
  };
  explicit StepsDataSet(std::vector<Step> steps) : steps_(std::move(steps)) {
    SetNumTimesteps(static_cast<int>(steps_.size()));
  }
  // Steps at the times, each with one value equal to its time.
  static StepsDataSet AtTimes(const std::vector<double>& times) {
    // Each time doubles as the step's single value, so {5, 6, 9} gives steps whose minimum and
    // maximum are both the time itself. No activity flags are stored.
    std::vector<Step> steps;
    for (double t : times) steps.push_back({t, {static_cast<float>(t)}, {}});
    return StepsDataSet(steps);
  }

  // Appends without clearing, unlike the two value readers, so a list that already holds times
  // keeps them in front.
  void GetTimes(std::vector<double>& times) override {
    for (const Step& s : steps_) times.push_back(s.time);
  }
  double GetTime(int step) const override { return valid(step) ? steps_[static_cast<std::size_t>(step)].time : -9999999; }
  double GetTimestepMax(int step) const override { return extreme(step, true); }
  double GetTimestepMin(int step) const override { return extreme(step, false); }
  bool GetVectorValues(int step, std::vector<EVector3f>& values, std::vector<unsigned char>& active) override {
    if (!valid(step)) return false;
    values.clear();
    for (float v : steps_[static_cast<std::size_t>(step)].values) values.push_back({v, 2 * v, -v});
    // Every vector is made from the stored scalar, so 6 reads as (6, 12, -6) and a test can work
    // out the expected vector by hand.
    active = steps_[static_cast<std::size_t>(step)].active;
    return true;
  }
  bool GetScalarValues(int step, std::vector<float>& values, std::vector<unsigned char>& active) override {
    if (!valid(step)) return false;
    values = steps_[static_cast<std::size_t>(step)].values;
    active = steps_[static_cast<std::size_t>(step)].active;
    return true;
  }
  void SetName(const std::string& text) override { name_ = text; }
  timesteprec* SetTime(int, double) override { return nullptr; }
  void SetCurrentTimestep(int step) override { currentTimestep_ = step; }
  timesteprec* SetTimestepMax(int, double) override { return nullptr; }
  timesteprec* SetTimestepMin(int, double) override { return nullptr; }

 private:
  bool valid(int step) const { return step >= 0 && static_cast<std::size_t>(step) < steps_.size(); }
  // Needs a step in range that holds at least one value, because the index is used directly and
  // the found element is dereferenced.
  double extreme(int step, bool max) const {
    const std::vector<float>& v = steps_[static_cast<std::size_t>(step)].values;
    return max ? *std::max_element(v.begin(), v.end()) : *std::min_element(v.begin(), v.end());
  }
  std::vector<Step> steps_;
};

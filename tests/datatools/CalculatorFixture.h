#pragma once
// A scalar list of small file-backed datasets and a recorder for what the user is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "platform/RecordingUserInterface.h"

struct StepSpec {
  StepSpec(std::vector<float> v, double t = 0.0, std::vector<unsigned char> f = {})
      : values(std::move(v)), time(t), flags(std::move(f)) {}
  std::vector<float> values;
  double time;
  std::vector<unsigned char> flags;  // empty: no flags
};

class ListFixture : public ::testing::Test {
 protected:
  void TearDown() override { fnDeleteFunctionList(list); }

  // Appends a dataset of the given steps (all steps the same length) to the list.
  functionrec* add(const std::vector<StepSpec>& steps, double refTime = DATASET_NONE, int nc = -1) {
    EDataSetList::ScalarSteps s;
    s.name = "input";
    s.refTime = refTime;
    for (const StepSpec& step : steps) {
      s.values.push_back(step.values);
      s.times.push_back(step.time);
      s.flags.push_back(step.flags);
    }
    s.nc = nc < 0 ? static_cast<int>(steps.front().values.size()) : nc;
    return list.NewScalarDataSet(7, s, nullptr, nullptr);
  }
  functionrec* add(std::vector<float> values) { return add({StepSpec{std::move(values)}}); }

  static std::vector<float> values(functionrec* d, int step = 0) {
    std::vector<float> v;
    std::vector<unsigned char> f;
    d->GetScalarValues(step, v, f);
    return v;
  }
  static std::vector<unsigned char> flags(functionrec* d, int step = 0) {
    std::vector<float> v;
    std::vector<unsigned char> f;
    d->GetScalarValues(step, v, f);
    return f;
  }
  std::string lastMessage() const { return ui.messages.empty() ? std::string() : ui.messages.back().text; }

  RecordingUserInterface ui;
  functionlisttype list;
};

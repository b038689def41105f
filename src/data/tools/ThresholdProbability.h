#pragma once
// The probability, value by value and step by step, that the runs of a stochastic simulation meet
// the user's conditions ("head > 12.5", several joined by AND or OR). A condition is tested only on
// the datasets of a run that the model's result-matching rule gives it, and only where the value is
// active; a condition that is never tested at a value has no say there.
#include <functional>
#include <string>
#include <vector>

#include "data/DataSetList.h"

class EDataSet;

struct thresholdrec {
  std::string name;  // the result the condition applies to
  bool greater = true;
  double value = 0.0;
};

// Strictly beyond the threshold: a value equal to it within |v + c| * 2^-52 passes neither way.
bool fnPassesThreshold(float value, const thresholdrec& condition);

// Whether a condition applies to a dataset of a run.
using ThresholdMatch = std::function<bool(EDataSet& dataset, const thresholdrec& condition)>;

struct ThresholdInput {
  std::vector<thresholdrec> conditions;
  std::vector<std::vector<EDataSet*>> runs;  // per run, its datasets in tree order
  ThresholdMatch matches;                    // empty: every condition applies to every dataset
  std::vector<double> times;                 // the result's steps: those of the reference dataset
  int numValues = 0;
  std::vector<unsigned char> activity;       // written with every step; empty: none
  bool useAnd = true;
};

// The result steps, probabilities in 0..1, named by the title, with no reference time. A run meets
// the conditions at a value unless (AND) a tested condition fails there or (OR) conditions were
// tested there and all of them failed. A step of a dataset that a condition applies to and that
// cannot be read counts as failing that condition everywhere, so the run is not counted as meeting
// it there by default.
EDataSetList::ScalarSteps fnComputeThresholdProbability(const ThresholdInput& input, const std::string& title);

#pragma once
// "Sample Data -> 3D Scatter Points...": the sample points of every borehole, reduced as the sample
// filter says, become a new 3D scatter set carrying the sample datasets filtered the same way.
#include <functional>

#include "base/filter/SampleFilter.h"

class functionrec;

// dataSetChoice 0 converts every sample dataset, 1 only dataSet; the points follow dataSet's
// profile. False when the name question was cancelled or no set could be made.
bool scConvertBoreholeSamplesToData(const bhfilteroptsrec& filterOptions, int dataSetChoice, functionrec* dataSet);

// What the dialog answers: the filter, the choice and the dataset (preset to the active one).
struct SampleConversionChoice {
  bhfilteroptsrec filter{.angleMode = 1, .valueFilter = 1};
  int dataSetChoice = 0;
  functionrec* dataSet = nullptr;
};
// True on OK. The window layer installs it.
using SampleConversionDialog = std::function<bool(SampleConversionChoice& choice)>;
void scSetSampleConversionDialog(SampleConversionDialog dialog);
// The command: the dialog, then the conversion; a set made redraws and marks the project modified.
void bhSampleDataTo3DScatterPoints();
// Binds 37302, enabled while some borehole has sample points.
void scInstallBoreholeSamplesCommand();

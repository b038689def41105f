#pragma once
// The filtering controls that the sample-data dialogs share: the three reduction methods with their
// point counts, and the angle and value deviation switches with their limits, under the ids each
// dialog's template gives them.
#include <functional>
#include <vector>

#include "base/filter/SampleFilter.h"
#include "uikit/ui/DataExchange.h"

class QAbstractButton;
class QGridLayout;
class QWidget;

struct SampleFilterControlIds {
  int averaging, skipping, deviations;
  int pointsToAverage, pointsToSkip;
  int angleDeviations, minimumAngle;
  int valueDeviations, maximumDeviation;
  // The arrows beside the two counts and the two limits.
  int averageSpin, skipSpin, angleSpin, deviationSpin;
};

// Lays the controls into the grid, top down; the value limit takes the label given; the angle runs
// from 0 to 180 and the value limit from 0 to 100. Returns the method and deviation buttons, whose
// clicks re-read the options. A step of any arrow calls onStep once the edit beside it shows the
// new value.
std::vector<QAbstractButton*> bhAddSampleFilterControls(QGridLayout* grid, QWidget* parent,
                                                        const SampleFilterControlIds& ids,
                                                        const char* maximumDeviationLabel,
                                                        const std::function<void()>& onStep);
// The counts of a borehole of count sample points: 1 to count points to average and 0 to count - 1
// to skip, in the edits and their arrows.
void bhSetSampleFilterCountRanges(QWidget* dialog, const SampleFilterControlIds& ids, int count);
// Disables the counts, switches and limits with their arrows; with active, enables those of the
// checked method.
void bhEnableSampleFilterControls(QWidget* dialog, const SampleFilterControlIds& ids, bool active);
// Exchanges the counts, switches, limits and method (0 averaging, 1 skipping, 2 deviations) of the
// options; the method's radio buttons need not have consecutive ids. The enabled flag is left alone.
void bhExchangeSampleFilterOptions(CDataExchange& dx, const SampleFilterControlIds& ids, bhfilteroptsrec& options);

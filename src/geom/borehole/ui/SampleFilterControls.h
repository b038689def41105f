#pragma once
// The filtering controls that the sample-data dialogs share: the three reduction methods with their
// point counts, and the angle and value deviation switches with their limits, under the ids each
// dialog's template gives them.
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
};

// Lays the controls into the grid, top down; the value limit takes the label given. Returns the
// method and deviation buttons, whose clicks re-read the options.
std::vector<QAbstractButton*> bhAddSampleFilterControls(QGridLayout* grid, QWidget* parent,
                                                        const SampleFilterControlIds& ids,
                                                        const char* maximumDeviationLabel);
// Disables the counts, switches and limits; with active, enables those of the checked method.
void bhEnableSampleFilterControls(QWidget* dialog, const SampleFilterControlIds& ids, bool active);
// Exchanges the counts, switches, limits and method (0 averaging, 1 skipping, 2 deviations) of the
// options; the method's radio buttons need not have consecutive ids. The enabled flag is left alone.
void bhExchangeSampleFilterOptions(CDataExchange& dx, const SampleFilterControlIds& ids, bhfilteroptsrec& options);

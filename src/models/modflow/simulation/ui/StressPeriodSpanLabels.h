#pragma once
// Writes a stress period's start and end into two labels of a dialog by their ids.
#include <vector>

#include "data/RefTime.h"

class QWidget;

// Nothing for an empty list of lengths; n from 1.
void mfShowStressPeriodSpan(QWidget* dialog, int startId, int endId, const reftimerec& refTime, int n,
                            std::vector<double> lengths);

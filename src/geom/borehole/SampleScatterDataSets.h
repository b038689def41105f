#pragma once
// The datasets of a 3D scatter set made from the boreholes' sample points: every borehole's sample
// profile is filtered as its points were, so the set's datasets hold one value per point it got.
#include "base/filter/SampleFilter.h"

class functionlisttype;
class functionrec;

// Appends to the target (the active 3D scatter set's list, nodes under that set's node) the filtered
// values of the selected source dataset or, with convertAll, of every source dataset in source
// order; the selected one, or the one named as the source's active dataset, becomes active. Under a
// deviation method every dataset is resampled at the points kept for the selected dataset, so all of
// them have one value per point. Without options.enabled the values are copied unfiltered, as the
// points are. False after an out-of-memory report or when a dataset gives no values; the target then
// gains nothing.
bool bhFilterDatasetList(functionlisttype& target, functionlisttype& source, bhfilteroptsrec options,
                         bool convertAll, functionrec* selected);

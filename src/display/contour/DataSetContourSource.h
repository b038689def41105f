#pragma once
// The contour data of an object kind whose contours show its active scalar dataset: the grids and
// the meshes register a source built on this.
#include "display/contour/ContourOptions.h"

class functionrec;

// Fills the info from the dataset (its name, its range over all steps and of its current step) and
// the kind's contour switch; false, leaving the info as it was, without a dataset.
bool cnFillDataSetContourInfo(functionrec* dataset, bool contoursOn, ContourDataInfo& info);

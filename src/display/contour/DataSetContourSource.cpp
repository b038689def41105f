/*
 * Copies a dataset's name, value ranges and current time label into the record that the contour
 * code reads.
 */
#include "display/contour/DataSetContourSource.h"

#include "data/DataSet.h"

bool cnFillDataSetContourInfo(functionrec* dataset, bool contoursOn, ContourDataInfo& info) {
  if (!dataset) return false;
  const int step = dataset->GetCurrentTimestep();
  info.name = dataset->GetName();
  // Emptied first, so a dataset with a single step does not keep an earlier label.
  info.stepTime.clear();
  if (dataset->GetNumTimesteps() > 1)
    info.stepTime = fnFormatTimestepLabel(dataset->GetTime(step), dataset->GetRefTime(), false);
  info.contoursOn = contoursOn;
  info.dataMin = dataset->minimum;
  info.dataMax = dataset->maximum;
  info.stepMin = dataset->GetTimestepMin(step);
  info.stepMax = dataset->GetTimestepMax(step);
  return true;
}

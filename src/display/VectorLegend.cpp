/*
 * Merges what the installed sources report into one legend title and magnitude range. The sources
 * live in one list for the whole run and are asked in the order they were added, on every legend
 * request, so whatever a source captures must outlive its place in the list.
 */
#include "display/VectorLegend.h"

#include <algorithm>
#include <vector>

#include "data/DataSet.h"
#include "display/VectorOptions.h"

namespace {

std::vector<arShownVectorSource>& sources() {
  static std::vector<arShownVectorSource> list;
  return list;
}

}  // namespace

void arAddShownVectorSource(arShownVectorSource source) {
  if (source) sources().push_back(std::move(source));
}

void arResetShownVectorSources() { sources().clear(); }

bool arFillShownVectors(functionrec* dataset, bool arrowsOn, arShownVectors& shown) {
  if (!dataset || !arrowsOn) return false;
  const int step = dataset->GetCurrentTimestep();
  shown.name = dataset->GetName();
  shown.time.clear();
  if (dataset->GetNumTimesteps() > 1)
    shown.time = fnFormatTimestepLabel(dataset->GetTime(step), dataset->GetRefTime(), false);
  shown.minimum = dataset->GetTimestepMin(step);
  shown.maximum = dataset->GetTimestepMax(step);
  return true;
}

bool arGetVectorLegendInfo(double& minimum, double& maximum, std::string& title) {
  title = "__NONE__";
  bool any = false;
  for (const arShownVectorSource& source : sources()) {
    arShownVectors shown;
    if (!source(shown)) continue;
    const std::string name = shown.time.empty() ? shown.name : shown.name + " : " + shown.time;
    // Names are compared with their time included, so one data set shown at two different times
    // also gives "VECTOR".
    title = !any || title == name ? name : "VECTOR";
    minimum = any ? std::min(minimum, shown.minimum) : shown.minimum;
    maximum = any ? std::max(maximum, shown.maximum) : shown.maximum;
    any = true;
  }
  if (!any) return false;
  const vectoroptionsrec& options = arGetVectorOptions();
  // The specified range replaces the merged one only once a source has shown something.
  if (options.colorSpecifiedRange) {
    minimum = options.rangeMin;
    maximum = options.rangeMax;
  }
  // Title and range are already filled in when an empty range returns false.
  return maximum != minimum;
}

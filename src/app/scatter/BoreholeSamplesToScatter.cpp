/*
 * Turns borehole samples into a new 3D scatter set in two stages: first the points, borehole by
 * borehole, then the sample data sets, filtered with the same options. Values belong to points by
 * position alone, so both stages must run through the boreholes in the same order and keep the
 * same elevations. The command gets its options from a dialog that is installed separately, and
 * does nothing until there is one.
 */
#include "app/scatter/BoreholeSamplesToScatter.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/SampleData.h"
#include "geom/borehole/SampleScatterDataSets.h"
#include "geom/scatter/ScatterConversions.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kSampleDataTo3DScatter = 37302;

SampleConversionDialog& conversionDialog() {
  static SampleConversionDialog dialog;
  return dialog;
}

// The point at a kept elevation: the first sample at or below it, or on the segment from the sample
// above to that one (the samples run top down).
Point3d pointAtElevation(const std::vector<Point3d>& samples, double e) {
  // Needs at least one sample and elevations that fall along the list, since partition_point
  // searches by halving.
  const auto below = std::partition_point(samples.begin(), samples.end(), [e](const Point3d& p) { return p.z > e; });
  // An elevation at or above the top sample, or below the bottom one, gives that end sample with
  // its own z; nothing is extrapolated.
  if (below == samples.begin()) return samples.front();
  if (below == samples.end()) return samples.back();
  const Point3d& a = *(below - 1);
  const Point3d& b = *below;
  // Here a.z > e >= b.z, so the divisor cannot be zero. With a at z 100 and x 10, b at z 90 and x
  // 20, and e 93, t is -7 / -10 = 0.7 and x becomes 17.
  const double t = (e - a.z) / (b.z - a.z);
  return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), e};
}

// The borehole's points: its samples, or those the filter keeps of dataSet's profile.
bool boreholePoints(const boreholerec& b, const bhfilteroptsrec& options, functionrec* dataSet,
                    std::vector<Point3d>& points) {
  // With the filter off or no data set to give a profile, the samples are taken over unchanged.
  if (!options.enabled || !dataSet) {
    points = b.samplePoints;
    return true;
  }
  std::vector<double> values, elevations, keptValues, kept;
  if (!bhGetArrayFromBoreholeDataset(&b, dataSet, values, dataSet->GetCurrentTimestep())) return false;
  for (const Point3d& p : b.samplePoints) elevations.push_back(p.z);
  int count = static_cast<int>(values.size());
  if (!bhNewFilter(values, elevations, keptValues, kept, count, options, true)) return false;
  // count started as the length of the profile; cutting kept to it after the filter drops entries
  // beyond the kept ones.
  kept.resize(static_cast<std::size_t>(count));
  points.clear();
  for (double e : kept) points.push_back(pointAtElevation(b.samplePoints, e));
  return true;
}

}  // namespace

bool scConvertBoreholeSamplesToData(const bhfilteroptsrec& filterOptions, int dataSetChoice, functionrec* dataSet) {
  std::string name = "scatter";
  if (!scAskConvertedSetName(name)) return false;
  scatterrec* set = scStartConvertedSet(SCATTER_KIND_3D, name);
  if (!set) return false;
  // A failure ends the conversion with the points made so far, in order: the points of later
  // boreholes would no longer match their data set values.
  bool made = true;
  // Ids run on across boreholes: if the first gives 3 points, the second starts at 4.
  int id = 0;
  for (const boreholerec* b = bhGetBoreholeList(); b && made; b = b->next) {
    // A borehole without samples is skipped here, which also keeps pointAtElevation from reading
    // the front of an empty list.
    if (b->samplePoints.empty()) continue;
    std::vector<Point3d> points;
    made = boreholePoints(*b, filterOptions, dataSet, points);
    for (std::size_t k = 0; made && k < points.size(); ++k) {
      made = scPushConvertedPoint(*set, points[k].x, points[k].y, points[k].z, ++id);
      // The point just pushed is at the head of the list.
      if (made) set->points.head->scalarValue = 1.0f;
    }
  }
  // Pushing at the head leaves the points last to first. Reversing them restores borehole order,
  // which the data set values follow.
  vrReverseVertexList(set->points);
  if (!made) {
    utOutOfMemory("scConvertBoreholeSamplesToData");
    return false;
  }
  functionlisttype& samples = bhGetSampleDataSets();
  if (samples.head()) {
    // The scalar list the set already has goes first, so that the set ends up with the filtered
    // sample data sets alone.
    fnDeleteFunctionList(set->points.scalars);
    // Choice 1 restricts the copy to dataSet, other values take the whole list. A failure costs
    // only the data sets: the user is warned, the points stay and the conversion still counts as
    // done.
    if (!bhFilterDatasetList(set->points.scalars, samples, filterOptions, dataSetChoice != 1, dataSet)) {
      ouBeep();
      utMessage(MSG_WARNING,
                "Error copying scalar data set(s) to new scatter point group. (Scatter point group created without "
                "data sets)");
    }
    fnRefreshActiveFunction(false, SCATTER_KIND_3D);
  }
  scFinishConvertedSet(*set, nullptr);
  return true;
}

void scSetSampleConversionDialog(SampleConversionDialog dialog) { conversionDialog() = std::move(dialog); }

void bhSampleDataTo3DScatterPoints() {
  SampleConversionChoice choice;
  choice.dataSet = bhGetSampleDataSets().GetActive(true);
  // The first test guards against calling an empty function when no dialog is installed.
  if (!conversionDialog() || !conversionDialog()(choice)) return;
  if (scConvertBoreholeSamplesToData(choice.filter, choice.dataSetChoice, choice.dataSet)) {
    drRequestRedraw(0);
    setProjectModifiedFlags(0x1, 1);
  }
}

void scInstallBoreholeSamplesCommand() {
  cmSetCommandHandler(kSampleDataTo3DScatter, bhSampleDataTo3DScatterPoints);
  // Counting points rather than boreholes keeps the command disabled when the boreholes have no
  // samples.
  cmSetEnableRule(kSampleDataTo3DScatter, [] { return bhCountSamplePoints(bhGetBoreholeList()) > 0; });
}

/*
 * Writes the head observations made at map points, going coverage by coverage and then point by
 * point. Each accepted point is tied to an active grid cell and gets one line; a screened well
 * adds a line of layer weights, and a transient point adds a line for each measured and output
 * time. Lines gather in a buffer while the counters rise, and the finishing step sets the header
 * totals and writes the file. It must therefore run once, after the last coverage. A separate
 * query tells whether there are observation points at all.
 */
#include "models/modflow/observations/HeadObservationFile.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/text/GuidText.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/observations/CellQueries.h"
#include "models/modflow/observations/ObservationText.h"
#include "models/modflow/observations/ObservationTimes.h"
#include "models/modflow/observations/ScreenLayers.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/Simulation.h"
#include "plots/series/XYSeries.h"

namespace {

constexpr char kObservationPoint[] = "obs. pt";
constexpr char kSteadyHead[] = "Head";
constexpr char kTransientHead[] = "Trans. Head";

bool measuresHeads(const ECovAtts& atts) {
  return atts.GetObsTypes().count(kSteadyHead) || atts.GetObsTypes().count(kTransientHead);
}

int headObservationFilePointId(const fpointrec* p) { return p->info ? p->info->id : 0; }

bool isObservationPoint(const ECovAtts& atts, const fpointrec* p) {
  std::string type;
  return atts.GetStringValue(FK_POINT, headObservationFilePointId(p), "Type", type) && type == kObservationPoint;
}

// The first measurement of the set that is a head, with whether its column holds XY series.
bool headMeasurement(const ECovAtts& atts, std::string& name, bool& transient) {
  // Order matters: if a set has both head measurements, the first one decides the name and whether
  // the coverage counts as transient.
  for (int n = 0; n < atts.GetNumObservationTypes(); ++n) {
    atts.GetObsMeasureName(n, name);
    if (name != kSteadyHead && name != kTransientHead) continue;
    transient = false;
    atts.IsObsMeasureSeries(n, transient);
    return true;
  }
  return false;
}

// Collects the lines and totals of one file across all coverages. The constructor dereferences the
// simulation, so the caller must check that one exists.
class headfilewriter {
 public:
  explicit headfilewriter(double evh) : times_(mfGetObservationTimes()) {
    int rows = 0, columns = 0;
    geGet3DGridDimensions(&rows, &columns, &layers_);
    steady_ = mfSimulation()->steadyState != 0;
    lines_.data.push_back("1.0 " + mfObsReal(evh));
  }

  void Coverage(coveragerec& coverage, ECovAtts& atts) {
    if (!measuresHeads(atts) || !atts.m_useForModflow) return;
    std::string measurement;
    bool transient = false;
    if (!headMeasurement(atts, measurement, transient)) return;
    // Equal flags mean a mismatch: series data in a steady simulation, or single heads in a
    // transient one. Such coverages are only counted here, so the user gets a single warning at
    // the end.
    if (transient == steady_) {
      ++mismatched_;
      return;
    }
    const std::string guid = utGuidToText(coverage.guid);
    for (fpointrec* p = coverage.points.head; p; p = p->next)
      if (isObservationPoint(atts, p)) Point(atts, guid, *p, measurement, transient);
  }

  void Finish(std::FILE* file) {
    if (mismatched_ > 0)
      utMessage(MSG_WARNING, steady_ ? "MODFLOW is steady state and one or more of the"
                                       " observation coverages are transient."
                                     : "MODFLOW is transient and one or more of the"
                                       " observation coverages are steady state.");
    // A grid of one layer reports 0 in the third place instead of 1.
    lines_.data[0] = mfObsFormat("%d %d %d", nh_, mobs_, layers_ == 1 ? 0 : layers_);
    lines_.Write(file);
  }

 private:
  // The early returns all come before any counter or line changes, so a rejected point leaves no
  // trace in the file or in the numbering of names.
  void Point(const ECovAtts& atts, const std::string& guid, const fpointrec& p, const std::string& measurement,
             bool transient) {
    const int id = headObservationFilePointId(&p);
    const std::string stem = mfObsFormat("%s POINT %d, %s, %s", guid.c_str(), id, mfObsReal(p.x).c_str(),
                                         mfObsReal(p.y).c_str());
    int row = 0, column = 0, k = 0;
    // A point outside the grid's columns is dropped. The row and column found here also serve the
    // layer and screen options below.
    if (!geFind3DColumnAtXY(p.x, p.y, p.z, &row, &column, &k)) return;
    gridcellrec* cell = nullptr;
    int layer = 0;
    double screenTop = 0.0, screenBottom = 0.0;
    // Option 0 finds the cell from the point's z, option 1 takes the layer from an attribute, and
    // the rest use the top and bottom of a screen.
    switch (atts.m_obsOption) {
      case 0:
        cell = geFind3DCellAtXYZ(p.x, p.y, p.z);
        if (cell) layer = cell->k();
        break;
      case 1:
        atts.GetIntValue(FK_POINT, id, "Layer", layer);
        cell = geGet3DCell(row, column, layer);
        break;
      default: {
        atts.GetDoubleValue(FK_POINT, id, "Top scr.", screenTop);
        atts.GetDoubleValue(FK_POINT, id, "Bot. scr.", screenBottom);
        const int top = mfScreenLayerAt(screenTop, row, column, layers_);
        if (top == 0) return;
        int bottom = mfScreenLayerAt(screenBottom, row, column, layers_);
        // A screen whose bottom lies in no layer is treated as lying wholly in its top layer,
        // while one whose top lies in none is dropped above.
        if (bottom == 0) bottom = top;
        cell = geGet3DCell(row, column, top);
        // A negative layer gives the number of layers screened: top 2 and bottom 4 make 2 - 4 - 1
        // = -3, and a screen within one layer makes -1. The cell stays that of the top layer.
        layer = top - bottom - 1;
      }
    }
    // Cells without MODFLOW data and inactive cells, with ibound 0, take no observation.
    if (!cell || !mfCellRecord(cell) || mfCellRecord(cell)->ibound == 0) return;
    Point3d centroid;
    geGet3DCellCentroid(&centroid, static_cast<int>(cell->id()));
    double offsets[2] = {0.0, 0.0};
    mfGetCellOffsets(Point3d{p.x, p.y, p.z}, centroid, cell, offsets);
    ++nh_;
    double statistic = 0.0, observed = 0.0;
    atts.GetDoubleValue(FK_POINT, id, "Obs. " + measurement + " std. dev", statistic);
    int series = -1, irefsp = 1;
    std::vector<double> measuredTimes, measuredHeads;
    if (!transient) {
      atts.GetDoubleValue(FK_POINT, id, "Obs. Head", observed);
    } else {
      // Takes back the count made above, because a transient point is counted once for each of its
      // time lines instead.
      --nh_;
      atts.GetIntValue(FK_POINT, id, "Obs. Trans. Head", series);
      MeasuredTimes(series, measuredTimes, measuredHeads);
      // The negative number announces how many times follow: 3 measured and 10 output times give
      // -13. A steady point keeps 1.
      irefsp = -static_cast<int>(measuredTimes.size() + times_.times.size());
    }
    const std::string name = mfObsFormat("hed%d", c_);
    // Only a steady point uses up its number here. A transient point's own line shares the number
    // of its first time line: with the counter at 5, the point is hed5 and its times begin again
    // at 5.
    if (irefsp > 0) ++c_;
    // The row offset goes before the column offset, so element 1 is written ahead of element 0.
    lines_.data.push_back(mfObsFormat("%s %d %d %d %d 0.0 %s %s %s %s 1 1", name.c_str(), layer, cell->i(), cell->j(),
                                      irefsp, mfObsReal(offsets[1]).c_str(), mfObsReal(offsets[0]).c_str(),
                                      mfObsReal(observed).c_str(), mfObsReal(statistic).c_str()));
    if (!transient) lines_.comments.push_back(stem + " ts_0 " + name);
    // The weights must directly follow the point's line and come before its time lines.
    if (atts.m_obsOption == 2) ScreenWeights(screenTop, screenBottom, cell, layer, irefsp);
    if (irefsp < 0) TransientTimes(stem, measuredTimes, measuredHeads, statistic);
  }

  // The series points whose times lie within the simulation, as simulation times.
  void MeasuredTimes(int series, std::vector<double>& times, std::vector<double>& heads) const {
    if (series < 0) return;
    const bool dated = xyGetDateTimeFlag(series);
    for (int i = 0; i < xyGetNumPoints(series); ++i) {
      double x = 0.0, y = 0.0;
      if (!xyGetPoint(series, i, &x, &y)) continue;
      const double t = mfSeriesTimeAsSimulationTime(x, dated, times_);
      if (!mfTimeWithin(t, times_)) continue;
      times.push_back(t);
      heads.push_back(y);
    }
  }

  void ScreenWeights(double screenTop, double screenBottom, const gridcellrec* cell, int layer, int irefsp) {
    // Counts observations, not wells: a steady screened point adds 1, and one with 13 times adds
    // 13.
    mobs_ += std::abs(irefsp);
    int top = 0, bottom = 0;
    std::vector<double> weights;
    mfiGetScreenLayers(screenTop, screenBottom, cell->i(), cell->j(), layers_, top, bottom, true, weights);
    std::string line;
    // Writes one pair of layer and weight for each layer announced: with top layer 2 and layer -3,
    // the pairs are for layers 2, 3 and 4. A layer without a computed weight gets 0.0, so the
    // number of pairs still agrees.
    for (int j = 0; j < std::abs(layer); ++j) {
      const double w = static_cast<std::size_t>(j) < weights.size() ? weights[static_cast<std::size_t>(j)] : 0.0;
      if (j > 0) line += ",";
      line += mfObsFormat("%d, %s", top + j, mfObsReal(w).c_str());
    }
    lines_.data.push_back(line);
  }

  void TransientTimes(const std::string& stem, const std::vector<double>& measuredTimes,
                      const std::vector<double>& measuredHeads, double statistic) {
    lines_.data.push_back("1");
    int number = c_;
    // Measured times come first and output times after them, all numbered in one run. Three
    // measurements starting at 5 are hed5 to hed7, and the first output time is then no_hed8.
    for (std::size_t i = 0; i < measuredTimes.size(); ++i) {
      int irefsp = 0;
      float toffset = 0.0f;
      mfTimeToStressPeriod(measuredTimes[i], irefsp, toffset);
      const std::string name = mfObsFormat("hed%d", number++);
      lines_.data.push_back(mfObsFormat("%s %d %s %s %s 1.0 1 1", name.c_str(), irefsp, mfObsReal(toffset).c_str(),
                                        mfObsReal(measuredHeads[i]).c_str(), mfObsReal(statistic).c_str()));
      lines_.comments.push_back(stem + " " + mfObsReal(measuredTimes[i]) + " " + name);
      ++nh_;
    }
    for (std::size_t j = 0; j < times_.times.size(); ++j) {
      int irefsp = 0;
      float toffset = 0.0f;
      if (!mfTimeToStressPeriod(times_.times[j], irefsp, toffset)) continue;
      const std::string name = mfObsFormat("no_hed%d", number++);
      // Output times have no measured head, so they carry 0.0 with a deviation of 1e19, which
      // leaves them practically no weight.
      lines_.data.push_back(mfObsFormat("%s %d %s 0.0 %s 1.0 1 1", name.c_str(), irefsp, mfObsReal(toffset).c_str(),
                                        mfObsReal(1e19).c_str()));
      lines_.comments.push_back(stem + mfObsFormat(" ts_%d ", static_cast<int>(j)) + name);
      ++nh_;
    }
    // Hands the next free number back, so that the next point does not reuse a name.
    c_ = number;
  }

  mfobservationtimes times_;
  mfobsfilelines lines_;
  int layers_ = 0;
  bool steady_ = true;
  int nh_ = 0, mobs_ = 0, c_ = 1, mismatched_ = 0;
};

}  // namespace

bool mfCoveragesHaveHeadObservations(bool ignoreUseMark) {
  bool found = false;
  mfForEachModflowCoverage([&](coveragerec& coverage, ECovAtts& atts) {
    // Once a point is found, the remaining coverages are visited but not searched. Passing true
    // for ignoreUseMark also admits coverages not marked for use with MODFLOW, which the file
    // writer itself would skip.
    if (found || !measuresHeads(atts) || !(atts.m_useForModflow || ignoreUseMark)) return;
    for (const fpointrec* p = coverage.points.head; p && !found; p = p->next) found = isObservationPoint(atts, p);
  });
  return found;
}

void mfWriteHeadObservations(std::FILE* file, double evh) {
  if (!mfSimulation()) return;
  headfilewriter writer(evh);
  mfForEachModflowCoverage([&](coveragerec& coverage, ECovAtts& atts) { writer.Coverage(coverage, atts); });
  // Runs even when no point was accepted, so the file still gets its header and the user any
  // mismatch warning.
  writer.Finish(file);
}

/*
 * Writes the flow observations of one boundary kind in two passes over shared line buffers. The
 * first pass takes the cells grouped by the feature that made them; the second takes observed arc
 * groups, each listing every cell of the kind and marking its own by factor. Counters rise as
 * lines are added, and the header line with the totals is filled in last. The file is touched only
 * at the very end, so a cancelled date warning leaves it unwritten. A separate query tells whether
 * a kind has anything to write.
 */
#include "models/modflow/observations/FlowObservationFile.h"

#include <set>
#include <vector>

#include "base/Messages.h"
#include "geom/grid/GridRecord.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/observations/BcCellGroups.h"
#include "models/modflow/observations/ObservationText.h"
#include "models/modflow/observations/ObservationTimes.h"
#include "models/modflow/simulation/Simulation.h"
#include "plots/series/XYSeries.h"

namespace {

std::string dateWarning(bool dated, bool seriesDated) {
  std::string text = "The current MODFLOW simulation is using ";
  text += dated ? "date/time format for the stress periods "
                : "a relative time format (not date/time) for the stress periods ";
  text += "and at least one flow observation specified in a coverage is using ";
  text += seriesDated ? "date/time format." : "a relative time format (not date/time). ";
  return text + "You may wish to edit your data to make it consistent.";
}

// Serves for one file only, since its counters and buffers are not reset. It keeps references to
// the feature map and the warning flag, which must outlive it, and its constructor needs a
// simulation and a valid writer code.
class flowfilewriter {
 public:
  flowfilewriter(int code, double evf, const mfflowobsfeaturemap& features, const std::string& path, bool& warnOnce)
      : kind_(*mfFlowObsKind(code)), features_(features), path_(path), warnOnce_(warnOnce),
        times_(mfGetObservationTimes()) {
    const EMfSimulation& s = *mfSimulation();
    steady_ = s.steadyState != 0;
    saveAll_ = s.computeObsFlow != 0;
    // Only specified heads (store index 5) share a cell's flow among entries; for the other kinds
    // the factors stay empty and Factor gives 1.0.
    if (kind_.storeIndex == 5) mfComputeChdFlowFactors(factors_);
    mfCollectBcCellGroups(groups_, code, prefix_);
    lines_.data.push_back("1.0 " + mfObsReal(evf) + " 0");
  }

  bool Write(std::FILE* file) {
    for (const auto& [key, entries] : groups_)
      if (!FeatureGroup(key, entries)) return false;
    for (const auto& [key, feature] : features_)
      if (feature.kind == FK_ARCGROUP && !ArcGroup(key, feature)) return false;
    // The totals are known only after both passes, which is why the first line is set here.
    lines_.data[0] = mfObsFormat("%d %d %d", nq_, nqc_, nqt_);
    lines_.Write(file);
    return true;
  }

 private:
  // False when the date-format warning was cancelled.
  bool FeatureGroup(const std::string& key, const std::vector<mfbccellentry>& entries) {
    EMfFlowObs r;
    const bool observed = mfGetFeatureFlowObs(r, features_, key);
    // Without the save-all option, cells of a feature with no observed flow are left out
    // altogether.
    if (!observed && !saveAll_) return true;
    if (!steady_ && observed && !DatesAgree(r)) return false;
    ++nq_;
    // Must equal the number of cell lines written below. With 3 entries, the first having
    // occurrence 2, it is 5: two filler lines and three real ones. The max keeps a negative
    // occurrence from lowering the count, as the filler loop then runs zero times.
    const int nqcl = static_cast<int>(entries.size()) + std::max(0, entries.front().occurrence);
    Observations(key, observed ? &r : nullptr, nqcl);
    const mfbccellentry& first = entries.front();
    // Filler lines repeat the first cell with factor 0.0, one for each entry of the kind that
    // precedes this one in the same cell, so they add no flow but keep the position among repeated
    // cells.
    for (int n = 0; n < first.occurrence; ++n) CellLine(first.cell, "0.0");
    for (const mfbccellentry& e : entries) CellLine(e.cell, mfObsReal(Factor(e.index)));
    return true;
  }

  bool DatesAgree(const EMfFlowObs& r) {
    // Once the shared flag is down, or when there is no series to compare, the formats are
    // accepted without asking.
    if (!warnOnce_ || r.rateSeries < 0) return true;
    const bool seriesDated = xyGetDateTimeFlag(r.rateSeries);
    if (times_.dated == seriesDated) return true;
    // Lowered before the message is shown, so neither later groups nor later files that share the
    // flag ask again.
    warnOnce_ = false;
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, dateWarning(times_.dated, seriesDated), &ok);
    return ok;
  }

  // Item 3 and the item 4 lines of a group; r null: computed-only observations.
  void Observations(const std::string& key, const EMfFlowObs* r, int nqcl) {
    if (steady_) {
      // Measured and computed-only names draw on one counter, so the numbers do not repeat within
      // the file: prefix0, no_prefix1, prefix2.
      const std::string name = mfObsFormat(r ? "%s%d" : "no_%s%d", prefix_.c_str(), nqt_);
      lines_.data.push_back(mfObsFormat("1 %d", nqcl));
      lines_.comments.push_back(key + " 1.0 " + name);
      // The computed-only line has 1e19 where the measured one has its standard deviation, so its
      // made-up flow of 1.0 carries practically no weight.
      lines_.data.push_back(r ? mfObsFormat("%s 1 0.0 %s %s 1 1", name.c_str(), mfObsReal(r->rate).c_str(),
                                            mfObsReal(r->stdDev).c_str())
                              : mfObsFormat("%s 1 0.0 1.0 %s 1 1", name.c_str(), mfObsReal(1e19).c_str()));
      ++nqt_;
      return;
    }
    std::vector<std::pair<double, double>> measured;  // (series x as stored, flow) within the simulation
    // Runs parallel to the measured list: the stored x goes into the comment line, the converted
    // time here gives the stress period.
    std::vector<double> at;
    if (r && r->rateSeries >= 0) {
      const bool dated = xyGetDateTimeFlag(r->rateSeries);
      for (int i = 0; i < xyGetNumPoints(r->rateSeries); ++i) {
        double x = 0.0, y = 0.0;
        if (!xyGetPoint(r->rateSeries, i, &x, &y)) continue;
        const double t = mfSeriesTimeAsSimulationTime(x, dated, times_);
        if (!mfTimeWithin(t, times_)) continue;
        measured.emplace_back(x, y);
        at.push_back(t);
      }
    }
    // Counts exactly the lines the two loops below add: a series with 3 points inside the
    // simulation and 10 output times gives 13 with save-all and 3 without.
    const int nqob = static_cast<int>(measured.size() + (saveAll_ ? times_.times.size() : 0));
    lines_.data.push_back(mfObsFormat("%d %d", nqob, nqcl));
    for (std::size_t i = 0; i < measured.size(); ++i) {
      int irefsp = 0;
      float toffset = 0.0f;
      mfTimeToStressPeriod(at[i], irefsp, toffset);
      const std::string name = mfObsFormat("%s%d", prefix_.c_str(), nqt_++);
      lines_.comments.push_back(key + " " + mfObsReal(measured[i].first) + " " + name);
      lines_.data.push_back(mfObsFormat("%s %d %s %s %s 1 1", name.c_str(), irefsp, mfObsReal(toffset).c_str(),
                                        mfObsReal(measured[i].second).c_str(), mfObsReal(r->stdDev).c_str()));
    }
    if (!saveAll_) return;
    for (std::size_t j = 0; j < times_.times.size(); ++j) {
      int irefsp = 0;
      float toffset = 0.0f;
      // Save-all adds a computed-only observation at each output time, even for a feature that
      // also has measurements.
      mfTimeToStressPeriod(times_.times[j], irefsp, toffset);
      const std::string name = mfObsFormat("no_%s%d", prefix_.c_str(), nqt_++);
      lines_.comments.push_back(key + mfObsFormat(" ts_%d ", static_cast<int>(j)) + name);
      lines_.data.push_back(mfObsFormat("%s %d %s 1.0 %s 1 1", name.c_str(), irefsp, mfObsReal(toffset).c_str(),
                                        mfObsReal(1e19).c_str()));
    }
  }

  // False when the date-format warning was cancelled.
  bool ArcGroup(const std::string& key, const mfflowobsfeature& feature) {
    const ECovAtts& atts = *feature.atts;
    const farcgrouplink* first = feature.group ? feature.group->arcLinks : nullptr;
    // A group whose first arc is of another kind belongs in another file and is skipped silently.
    // Once the first arc fits, a later arc that does not causes a warning, and the whole group is
    // left out.
    if (!first || !ArcOfKind(atts, first->arc)) return true;
    for (const farcgrouplink* l = first->next; l; l = l->next) {
      if (ArcOfKind(atts, l->arc)) continue;
      utMessage(MSG_WARNING, mfObsFormat("Arc id:%d is part of Arc group id:%d", l->arc ? l->arc->id : 0, feature.id) +
                                 " in coverage:\"" + feature.coverage->GetName() + "\" This arc is not of type \"" +
                                 kind_.typeLabel + ".\" This arc group will not be written to the file: " + path_ +
                                 ".");
      return true;
    }
    const EMfFlowObs r = mfReadFeatureFlowObs(feature);
    if (r.flag == 0) return true;
    if (!steady_ && !DatesAgree(r)) return false;
    ++nq_;
    // Cells and map identifiers come as two lists of the same kind, matched by position.
    const EMfModelData* data = mfModelData().get();
    std::vector<int> cellIds;
    std::vector<std::string> mapIds;
    if (data) {
      data->GetBcCellIds(kind_.storeIndex, &cellIds);
      data->GetBcMapIds(kind_.storeIndex, &mapIds);
    }
    // Holds the keys of the group's arcs that made cells of this kind. The tolerant ordering lets
    // a cell's identifier match even if its coordinates were rounded differently.
    std::set<std::string, mfFeatureKeyLess> own;
    for (const farcgrouplink* l = first; l; l = l->next) {
      if (!l->arc) continue;
      const std::string arcKey = mfFeatureMapId(*feature.coverage, "ARC", l->arc->id, l->arc->labelPoint.x,
                                                l->arc->labelPoint.y);
      if (groups_.count(arcKey)) own.insert(arcKey);
    }
    // The cell count covers the whole kind, not just the group's cells, because the loop below
    // writes a line for each one.
    Observations(key, &r, static_cast<int>(cellIds.size()));
    const gridrec& g = ge3DGrid();
    for (std::size_t j = 0; j < cellIds.size(); ++j) {
      const int id = cellIds[j];
      // Cell ids start at 1, so id 1 is element 0. An id out of range gives a null cell, which
      // still gets a line of zeros so that the declared count holds.
      const gridcellrec* cell =
          id >= 1 && id <= static_cast<int>(g.cells.size()) ? g.cells[static_cast<std::size_t>(id - 1)] : nullptr;
      const bool mine = j < mapIds.size() && !mapIds[j].empty() && own.count(mapIds[j]);
      CellLine(cell, mine ? "1.0" : "0.0");
    }
    return true;
  }

  bool ArcOfKind(const ECovAtts& atts, const farcrec* arc) const {
    std::string type;
    return arc && atts.GetStringValue(FK_ARC, arc->id, "Type", type) && !type.empty() &&
           std::string(kind_.coverageTypes).find(type) != std::string::npos;
  }

  // An index outside the factor list falls back to the full flow, 1.0. Two specified-head entries
  // in one cell with first values 30 and 10 have the factors 0.75 and 0.25.
  double Factor(int index) const {
    if (kind_.storeIndex != 5 || index < 0 || static_cast<std::size_t>(index) >= factors_.size()) return 1.0;
    return factors_[static_cast<std::size_t>(index)];
  }

  void CellLine(const gridcellrec* cell, const std::string& factor) {
    // The order is layer, row, column. The total is raised here and nowhere else, so cell lines
    // must go through this method for the header to agree.
    lines_.data.push_back(cell ? mfObsFormat("%d %d %d %s", cell->k(), cell->i(), cell->j(), factor.c_str())
                               : "0 0 0 " + factor);
    ++nqc_;
  }

  const mfflowobskind& kind_;
  const mfflowobsfeaturemap& features_;
  std::string path_;
  bool& warnOnce_;
  mfobservationtimes times_;
  bool steady_ = true, saveAll_ = false;
  std::vector<double> factors_;
  mfbccellgroups groups_;
  std::string prefix_;
  mfobsfilelines lines_;
  int nq_ = 0, nqc_ = 0, nqt_ = 0;
};

}  // namespace

bool mfWriteFlowObservations(std::FILE* file, int writerCode, double evf, const mfflowobsfeaturemap& features,
                             const std::string& path, bool& warnOnce) {
  // Having nothing to write counts as success. The test also guards the writer's constructor,
  // which dereferences both results.
  if (!mfSimulation() || !mfFlowObsKind(writerCode)) return true;
  flowfilewriter writer(writerCode, evf, features, path, warnOnce);
  return writer.Write(file);
}

bool mfKindHasFlowObservations(int storeIndex, const mfflowobsfeaturemap& features) {
  const EMfModelData* data = mfModelData().get();
  const EMfSimulation* s = mfSimulation().get();
  if (!data || !s) return false;
  std::vector<std::string> mapIds;
  data->GetBcMapIds(storeIndex, &mapIds);
  for (const std::string& id : mapIds) {
    // With save-all, one cell that names its feature is enough, whether or not the feature has an
    // observed flow.
    if (s->computeObsFlow != 0 ? !id.empty() : false) return true;
    EMfFlowObs r;
    // The second test finds arcs that have no observed flow of their own but belong to a group
    // that has one.
    if (!id.empty() && (mfGetFeatureFlowObs(r, features, id) || mfArcInObservedArcGroup(id))) return true;
  }
  return false;
}

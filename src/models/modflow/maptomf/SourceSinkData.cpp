/*
 * Holds one feature's attributes under their names and answers queries for the current cell. Load
 * must come first, since it sets the members that Read and Property use, and SetCell must precede
 * the queries for each cell. Property fills the entries; ValueAt and SeriesAt then evaluate them
 * at a position. Series interpolated for a cell are owned here and live only until the next
 * SetCell or the destructor, so a caller must not keep their ids longer.
 */
#include "models/modflow/maptomf/SourceSinkData.h"

#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/tin/Tin.h"
#include "map/conmod/ColumnScheme.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/MixedEndArcs.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/maptomf/TinValues.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "plots/series/XYSeries.h"

EMFSSData::~EMFSSData() { DeleteMadeSeries(); }

void EMFSSData::Load(int featureKind, int id, ECovAtts& attributes) {
  attributes.GetIntValue(featureKind, id, "Auto assign layer", autoAssignLayer);
  kind = featureKind;
  featureId = id;
  atts = &attributes;
  Read(featureKind, id, attributes);
}

void EMFSSData::SetHeadTable(const std::map<int, double>&) {}

// Old series go first because they were made for the previous cell's position. A null record
// leaves no current cell, shown by -1.
void EMFSSData::SetCell(const gridcellrec* record) {
  DeleteMadeSeries();
  cellRecord_ = record;
  cell = record ? static_cast<int>(record->id()) - 1 : -1;
}

void EMFSSData::DeleteMadeSeries() {
  for (int& id : madeSeries_) xyDeleteSeries(id);
  madeSeries_.clear();
  // Back to "not yet asked", so the next cell interpolates anew instead of reusing a deleted id.
  for (EndValues* ends : interpolated_) ends->cellSeries = -2;
  interpolated_.clear();
}

double EMFSSData::GetTinValue(const tinrec& tin, const tintrianglerec*& cachedTriangle, bool& outside) const {
  Point3d centroid;
  geGet3DCellCentroid(&centroid, cell + 1);
  return mfiTinElevationOrNearest(tin, centroid.x, centroid.y, centroid.z, cachedTriangle, outside);
}

// For a cell from 10 to 20, elevation 15 passes and 10 fails, as the bottom itself is excluded.
// Elevation 25 passes in mode 2, or when no active cell lies above in the column.
bool EMFSSData::PassesElevationTest(double elevation, const std::vector<int>& ibound) const {
  if (autoAssignLayer == 0) return true;
  const mfcellrec* r = mfCellRecord(cellRecord_);
  const auto inactive = [&](const gridcellrec* c) { return c->id() > ibound.size() || ibound[c->id() - 1] == 0; };
  if (!r || inactive(cellRecord_) || !(r->bottom < elevation)) return false;
  if (autoAssignLayer == 2 || r->top >= elevation) return true;
  for (int k = 1; k < cellRecord_->k(); ++k) {
    const gridcellrec* above = geGet3DCell(cellRecord_->i(), cellRecord_->j(), k);
    if (above && !inactive(above)) return false;
  }
  return true;
}

// An id whose series no longer exists counts as no series, so the constant is used.
int EMFSSData::ReadSeries(const std::string& name) const {
  int series = -1;
  return atts->GetIntValue(kind, featureId, name, series) && xySeriesExists(series) ? series : -1;
}

EMFSSData::EndValues& EMFSSData::Property(const std::string& name, int options) {
  EndValues& ends = values_[name];
  // The pointer stays valid because elements of a std::map do not move when others are added.
  if (options & SERIES) series_[name + " TS"] = &ends;
  if (!(options & READ)) return ends;
  // Without separate node columns both ends read the same column, so interpolation along the arc
  // returns that one value everywhere.
  const bool perEnd = (options & PER_END) && kind == FK_ARC && atts->GetNodeColumnIndex(name, 0) >= 0;
  const std::string prefix[2] = {perEnd ? "Node1 " : "", perEnd ? "Node2 " : ""};
  std::string tinText[2];
  for (int end = 0; end < 2; ++end) {
    atts->GetDoubleValue(kind, featureId, prefix[end] + name, ends.value[end]);
    if (options & SERIES) ends.series[end] = ReadSeries(prefix[end] + name + " TS");
    if (options & TIN) atts->GetStringValue(kind, featureId, prefix[end] + name + ATT_TIN_SUFFIX, tinText[end]);
  }
  // The TIN replaces the constants and series alike, and only when both ends name the same one.
  if (!tinText[0].empty() && tinText[0] == tinText[1]) ends.tin = tnFindTinByGuid(tinText[0]);
  return ends;
}

void EMFSSData::IntAttribute(const std::string& name) { atts->GetIntValue(kind, featureId, name, ints_[name]); }

bool EMFSSData::GetValue(const std::string& name, double& value, double position) {
  const auto found = values_.find(name);
  if (found == values_.end()) return false;
  value = ValueAt(found->second, position);
  return true;
}

bool EMFSSData::GetTimeSeries(const std::string& name, int& seriesId, double position) {
  // Series names are searched before the integer attributes, which share this query.
  if (const auto found = series_.find(name); found != series_.end()) {
    seriesId = SeriesAt(*found->second, position);
    return true;
  }
  const auto found = ints_.find(name);
  if (found == ints_.end()) return false;
  seriesId = found->second;
  return true;
}

double EMFSSData::ValueAt(EndValues& ends, double position) const {
  if (ends.tin && cellRecord_) {
    bool outside = false;
    return GetTinValue(*ends.tin, ends.triangle, outside);
  }
  if (kind != FK_ARC) return ends.value[0];
  // With ends 10 and 20, position 0.25 gives 12.5.
  return (1.0 - position) * ends.value[0] + position * ends.value[1];
}

int EMFSSData::SeriesAt(EndValues& ends, double position) {
  if (ends.tin) return -1;
  const int s = ends.series[0], e = ends.series[1];
  // Equal ids, including -1 at both ends, need no interpolation.
  if (kind != FK_ARC || s == e) return s;
  // The series is kept per cell and not per position: a second position asked for the same cell
  // gets the first one's series until SetCell is called.
  if (ends.cellSeries != -2) return ends.cellSeries;
  int made = -1;
  if (s != -1 && e != -1) {
    made = xyInterpolateSeries(s, e, "", position);
  } else {
    // The constant is the far end of the interpolation, so a series at the end node needs the
    // position reversed: 0.25 along the arc is 0.75 of the way from that series to the start's
    // constant.
    made = s != -1 ? xyInterpolateToConstant(s, ends.value[1], "", position)
                   : xyInterpolateToConstant(e, ends.value[0], "", 1.0 - position);
    fmiAddMixedEndArc(*atts, featureId);
  }
  // Only a newly made series is recorded for deletion; the ends' own series belong to the feature.
  if (made != -1 && made != s && made != e) madeSeries_.push_back(made);
  ends.cellSeries = made;
  interpolated_.push_back(&ends);
  return made;
}

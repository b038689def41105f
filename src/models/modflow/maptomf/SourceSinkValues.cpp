/*
 * Computes what a feature contributes to a cell in each stress period and stores it in the
 * boundary-condition caches. mfiTransferCellPeriods picks one routine by type and calls it once
 * per period, after setting the period's number and times in the context. In period 0 a routine
 * makes the package and opens the entry; in later periods it only appends to that entry, so the
 * periods must run in order from 0. A refusal in period 0 ends the loop before anything could be
 * appended to an entry that was not made.
 */
#include <cmath>

#include "base/Messages.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "map/conmod/CovAtts.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointLists.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/maptomf/BcCellCaches.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/maptomf/PeriodTimes.h"
#include "models/modflow/maptomf/StreamSegments.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "plots/series/XYSeries.h"

namespace {

// The kind's package switched on in the IUNIT table and its record made when missing.
template <class Record>
void ensurePackage(int mfiunitslots::*slot, int code, std::unique_ptr<Record>& record, bool (*initialize)()) {
  // Only a zero slot is filled, so a package already switched on keeps its value. Repeated calls
  // change nothing more.
  mfbasicrec* basic = mfPackages().basic.get();
  if (basic && basic->iunit[mfIunitSlots().*slot] == 0) basic->iunit[mfIunitSlots().*slot] = code;
  if (!record) initialize();
}

double seriesId(const ECovAtts& atts, int kind, int id, const std::string& column) {
  int series = -1;
  return atts.GetIntValue(kind, id, column, series) && xySeriesExists(series) ? series : -1;
}

// Appends to the cell's entry after the first period, else makes it.
void store(EMfBcCache& cache, const EMfMapContext& c, double factor, const std::string& name, const double* values) {
  // The append call carries no cell id: it relies on this cell's entry having been opened in
  // period 0, with no other cell's periods run in between.
  if (c.period == 0)
    cache.AddCell(static_cast<int>(c.cell->id()), factor, name, c.mapId, values);
  else
    cache.AppendValues(values);
}

constexpr char kFlowExtrapolatedSeries[] =
    "Some xy series do not cover the range of times specified by the MODFLOW stress periods. Values will be "
    "extrapolated from the information that is available.";

}  // namespace

void mfiWarnExtrapolatedOnce(const std::string& text) {
  // One flag serves every text, so after the first warning all later ones are dropped, even with
  // different wording, for as long as the program runs.
  static bool shown = false;
  if (shown) return;
  shown = true;
  utMessage(MSG_WARNING, text);
}

double EMfMapContext::Average(int series) {
  bool outside = false;
  const double value = xyGetAverage(series, periodStart, periodEnd, outside);
  // The flag is only raised here; the period loop reports and clears it.
  extrapolated = extrapolated || outside;
  return value;
}

double EMfMapContext::EdgeValue(int series, bool atStart) {
  bool outside = false;
  std::vector<double> values;
  xyGetYValuesAtX(values, series, atStart ? periodStart : periodEnd, outside);
  extrapolated = extrapolated || outside;
  if (values.empty()) return 0.0;
  // Where a series jumps, one time has several values. If it steps from 10 to 12 at time 5, the
  // period ending at 5 takes 10 and the period starting at 5 takes 12.
  return atStart ? values.back() : values.front();
}

// A series outranks the constant and is averaged over the period. A name the feature does not know
// gives 0.
double EMfMapContext::PeriodValue(const std::string& name) {
  int series = -1;
  double value = 0.0;
  if (GetTimeSeries(name + " TS", series) && series != -1) return Average(series);
  GetValue(name, value);
  return value;
}

// Reads the attribute table directly instead of going through the feature's data object, as the
// recharge and ET columns are not among the names those objects register.
double EMfMapContext::TablePeriodValue(const std::string& name) {
  double constant = 0.0;
  atts->GetDoubleValue(kind, featureId, name, constant);
  const int series = seriesId(*atts, kind, featureId, name + " TS");
  return series == -1 ? constant : Average(series);
}

double EMfMapContext::ValueAtPeriodEdge(const std::string& name, bool atStart) {
  int series = -1;
  double value = 0.0;
  if (GetTimeSeries(name + " TS", series) && series != -1) return EdgeValue(series, atStart);
  GetValue(name, value);
  return value;
}

double EMfMapContext::Conductance() {
  int series = -1;
  GetTimeSeries("Cond. TS", series);
  const double value = PeriodValue("Cond.");
  // A constant that is not positive is passed on unscaled, while a series is scaled whatever its
  // sign. With factor 30, a constant 2 gives 60 and a constant -5 stays -5.
  return series != -1 || value > 0.0 ? value * factor : value;
}

void EMfMapContext::AddSpecHeadValues() {
  if (period == 0) ensurePackage(&mfiunitslots::chd1, 21, mfPackages().specHead, mfInitializeSpecHead);
  // The heads at the period's two edges are stored, not its average, so the head can vary within
  // the period. The elevation test uses the starting head.
  const double values[2] = {ValueAtPeriodEdge("Head-Stage", true), ValueAtPeriodEdge("Head-Stage", false)};
  if (!PassesElevationTest(values[0])) return;
  store(mfCurrentBcCacheSet()->specHead, *this, factor, "", values);
}

// A cell the MODAEM model gave no head gets no entry in any period.
void EMfMapContext::AddSpecHeadValue() {
  // Any name would do, since the head table is searched by cell alone. The head found serves as
  // both start and end of each period.
  double head = 0.0;
  if (!data || !data->GetValue("", head, 1.0)) return;
  if (period == 0) ensurePackage(&mfiunitslots::chd1, 21, mfPackages().specHead, mfInitializeSpecHead);
  const double values[2] = {head, head};
  if (!PassesElevationTest(values[0])) return;
  store(mfCurrentBcCacheSet()->specHead, *this, factor, "", values);
}

void EMfMapContext::AddGeneralHeadValues() {
  // The package is made before the elevation test, so it is switched on even if this cell is then
  // refused.
  if (period == 0) ensurePackage(&mfiunitslots::ghb1, 16, mfPackages().generalHead, mfInitializeGeneralHead);
  const double values[2] = {PeriodValue("Head-Stage"), Conductance()};
  if (!PassesElevationTest(values[0])) return;
  store(mfCurrentBcCacheSet()->generalHead, *this, factor, "", values);
}

void EMfMapContext::AddDrainValues() {
  if (period == 0) ensurePackage(&mfiunitslots::drn1, 14, mfPackages().drain, mfInitializeDrain);
  const double values[2] = {Conductance(), PeriodValue("Bot. elev.")};
  // A drain is tested by its own elevation, which is the second value here; for a general head the
  // tested head comes first.
  if (!PassesElevationTest(values[1])) return;
  store(mfCurrentBcCacheSet()->drain, *this, factor, "", values);
}

void EMfMapContext::AddRiverValues() {
  if (period == 0) ensurePackage(&mfiunitslots::riv1, 15, mfPackages().river, mfInitializeRiver);
  const double values[3] = {PeriodValue("Head-Stage"), Conductance(), PeriodValue("Bot. elev.")};
  // The layer is chosen by the river's bottom, not by its stage.
  if (!PassesElevationTest(values[2])) return;
  store(mfCurrentBcCacheSet()->river, *this, factor, "", values);
}

void EMfMapContext::AddWellValues() {
  if (period == 0) ensurePackage(&mfiunitslots::wel1, 13, mfPackages().well, mfInitializeWell);
  std::string name;
  // The name is needed only when the entry is opened, so later periods skip the lookup.
  if (period == 0) atts->GetStringValue(FK_POINT, featureId, ATT_NAME_COLUMN, name);
  const double rate = factor * PeriodValue("Flow rate");
  // The rate already includes the cell's share, so the entry gets factor 1.0.
  store(mfCurrentBcCacheSet()->well, *this, 1.0, name, &rate);
}

// The feature's flow shared by length along an arc or by area over a polygon.
void EMfMapContext::AddSpecFlowValues() {
  const bool onArc = kind == FK_ARC && arc, onPolygon = kind == FK_POLYGON && polygon;
  if (!onArc && !onPolygon) return;
  if (period == 0) ensurePackage(&mfiunitslots::wel1, 13, mfPackages().well, mfInitializeWell);
  const double measure = onArc ? feGetArcLength(arc) : feGetPolygonNetArea(polygon);
  // An arc 200 long with a flow of -100 gives a cell holding 50 of its length 50 / 200 * -100 =
  // -25. A feature with no length or area gives 0 instead of dividing by it.
  const double rate = measure > 0.0 ? factor / measure * PeriodValue("Flow rate") : 0.0;
  store(mfCurrentBcCacheSet()->well, *this, 1.0, (onArc ? "Arc " : "Poly ") + std::to_string(featureId), &rate);
}

// A drain at the cell's top raised by the offset; a cell without a share of the face gets none.
void EMfMapContext::AddSeepageFaceValues() {
  // Neither condition depends on the period, so a cell skipped in period 0 is skipped in all of
  // them and nothing is appended without an entry.
  if (factor <= 0.0 || !mfCellRecord(cell)) return;
  if (period == 0) ensurePackage(&mfiunitslots::drn1, 14, mfPackages().drain, mfInitializeDrain);
  const double values[2] = {Conductance(), mfCellRecord(cell)->top + PeriodValue("Elev. offset")};
  store(mfCurrentBcCacheSet()->drain, *this, factor, "", values);
}

// A value of 0 means that nothing was saved. Any other value is put into the stream package when a
// transfer has to make its record.
double& mfiSavedStreamConstant() {
  static double constant = 0.0;
  return constant;
}

bool EMfMapContext::PassesElevationTest(double elevation) {
  // The decision falls in period 0 and holds for the rest, even if the elevation later changes
  // with time; otherwise an entry could miss some periods.
  if (period > 0 || !data) return true;
  static const std::vector<int> none;
  refused = !data->PassesElevationTest(elevation, ibound ? *ibound : none);
  return !refused;
}

// A reach of the arc's segment; the arc's first reach records the segment with its inflow, its
// tributaries or, for a diversion, the segment it leaves.
void EMfMapContext::AddStreamValues() {
  // Refusing ends the period loop at once, and the transfer then returns false.
  if (!arc || !data) {
    refused = true;
    return;
  }
  EMfBcCacheStr& cache = mfCurrentBcCacheSet()->stream;
  int segment = 0;
  GetTimeSeries("Segment Num.", segment);
  const double bottom = PeriodValue("Bot. elev.");
  if (!PassesElevationTest(bottom)) return;
  if (period == 0) {
    // Noted before the call, because afterwards a new record cannot be told from an existing one,
    // whose stage constant must be kept.
    const bool made = !mfPackages().stream;
    ensurePackage(&mfiunitslots::str1, 17, mfPackages().stream, mfInitializeStream);
    if (made && mfPackages().stream && mfiSavedStreamConstant() != 0.0)
      mfPackages().stream->stageConstant = mfiSavedStreamConstant();
    // Only the reach that brings in a new segment number adds inflows in later periods. Without
    // this each further reach of the arc would append the segment's inflow again.
    ownsSegment = !cache.HasSegment(segment);
    if (ownsSegment) {
      std::vector<const farcrec*> upstream;
      mfiGetUpstreamStreamArcs(*atts, *arc, upstream);
      int diversion = 0, upstreamSegment = 0;
      GetTimeSeries("Diversion", diversion);
      std::vector<int> tributaries;
      // The segment is still added, with upstream segment 0 and no tributaries.
      if (diversion != 0 && upstream.empty())
        utMessage(MSG_WARNING, "Error: stream arc (stream id=" + std::to_string(segment) + ") has no " +
                                   "upstream segments. Diversion flag (IUPSEG) will not be set.");
      else if (diversion != 0)
        atts->GetIntValue(FK_ARC, upstream.front()->id, "Segment Num.", upstreamSegment);
      else
        for (const farcrec* a : upstream) {
          int number = 0;
          atts->GetIntValue(FK_ARC, a->id, "Segment Num.", number);
          tributaries.push_back(number);
        }
      cache.AddSegment(segment, PeriodValue("Inc. flow"), std::move(tributaries), upstreamSegment);
    }
  } else if (ownsSegment) {
    cache.AppendInflow(segment, PeriodValue("Inc. flow"));
  }
  double width = 0.0, roughness = 0.0, sinuosity = 1.0, startTop = 0.0, endTop = 0.0;
  GetValue("Width", width);
  GetValue("Roughness", roughness);
  GetValue("Sinuosity", sinuosity);
  // Positions 0 and 1 are given explicitly to get the arc's ends rather than the cell's place on
  // it, so all its reaches share one slope. Tops of 105 and 100 on an arc 1000 long with sinuosity
  // 1.25 give 5 / 1250 = 0.004.
  data->GetValue("Top elev.", startTop, 0.0);
  data->GetValue("Top elev.", endTop, 1.0);
  // A channel of no length gives no slope rather than a division by zero.
  const double run = feGetArcLength(arc) * sinuosity;
  const double slope = run != 0.0 ? (startTop - endTop) / run : 0.0;
  // A stream's conductance is per unit length whatever its sign.
  const double conductance = PeriodValue("Cond.") * factor;
  const double values[7] = {PeriodValue("Head-Stage"), conductance, bottom, PeriodValue("Top elev."),
                            width, slope, roughness};
  if (period == 0)
    cache.AddReach(static_cast<int>(cell->id()), factor, mapId, segment, values);
  else
    cache.AppendValues(values);
}

// The polygon's recharge and ET over its columns: one series per array the coverage names.
void EMfMapContext::AddRechargeEtValues() {
  EMfBcCacheSet& caches = *mfCurrentBcCacheSet();
  const std::set<std::string>& named = atts->GetArealTypes();
  const struct {
    const char* type;
    const char* column;
    EMfArealCache& cache;
  } arrays[] = {{"Recharge rate", "Recharge rate", caches.recharge},
                {"Max ET rate", "Max ET rate", caches.etRate},
                {"ET elev.", "ET elev.", caches.etSurface},
                {"ET Extinction depth", "ET ext. depth", caches.etDepth}};
  for (const auto& a : arrays) {
    // An array the coverage does not name is left out altogether, so no series is begun and no
    // zeros are stored for it.
    if (!named.count(a.type)) continue;
    if (period == 0) {
      // The cache's address tells recharge from the three ET arrays, which share one package; the
      // first of them makes it and the others find it there.
      if (&a.cache == &caches.recharge) {
        const bool made = !mfPackages().recharge;
        ensurePackage(&mfiunitslots::rch1, 20, mfPackages().recharge, mfInitializeRecharge);
        // Recharge goes to the highest active cell of a column.
        if (made && mfPackages().recharge) mfPackages().recharge->option = 3;
      } else {
        ensurePackage(&mfiunitslots::evt1, 19, mfPackages().evapotranspiration, mfInitializeET);
      }
      // The series must be opened once with the columns it covers before the value of period 0,
      // and those of the later periods, are appended.
      a.cache.BeginSeries(arealColumns);
    }
    a.cache.AppendValue(TablePeriodValue(a.column));
  }
}

// False means only that the routine refused the cell; a skipped cell or a type without a routine
// returns true. The context needs a cell even for the areal pass, since its id is read first.
bool mfiTransferCellPeriods(EMfMapContext& context, const std::set<int>& excluded, const std::vector<int>& ibound) {
  const int id = static_cast<int>(context.cell->id());
  // Fixed heads are negative in IBOUND and so fail this test like inactive cells; ids outside the
  // array fail as well.
  const bool active = id >= 1 && id <= static_cast<int>(ibound.size()) && ibound[id - 1] > 0;
  // The areal pass covers a polygon's columns instead of this one cell, so neither the cell's
  // state nor the excluded ids stop it.
  if (!context.arealPass && (!active || excluded.count(id))) return true;
  const std::string type = context.bcType.empty() ? CONMOD_NONE : context.bcType;
  void (EMfMapContext::*routine)() = context.arealPass    ? &EMfMapContext::AddRechargeEtValues
                                     : type == "spec. head" ? &EMfMapContext::AddSpecHeadValues
                                     : type == "MODAEM head"  ? &EMfMapContext::AddSpecHeadValue
                                     : type == "gen. head"    ? &EMfMapContext::AddGeneralHeadValues
                                     : type == "drain"      ? &EMfMapContext::AddDrainValues
                                     : type == "river"      ? &EMfMapContext::AddRiverValues
                                     : type == "well"       ? &EMfMapContext::AddWellValues
                                     : type == "spec. flow" ? &EMfMapContext::AddSpecFlowValues
                                     : type == "seepage face" ? &EMfMapContext::AddSeepageFaceValues
                                     : type == "stream"       ? &EMfMapContext::AddStreamValues
                                                              : nullptr;
  if (!routine || !mfCurrentBcCacheSet() || !mfModelData()) return true;
  context.refused = false;
  // Only the address is kept, so the array must outlive any later elevation test made through this
  // context.
  context.ibound = &ibound;
  const std::vector<std::pair<double, double>> times = mfiStressPeriodTimes();
  for (int p = 0; p < static_cast<int>(times.size()) && !context.refused; ++p) {
    context.period = p;
    context.periodStart = times[p].first;
    context.periodEnd = times[p].second;
    (context.*routine)();
    if (context.extrapolated) mfiWarnExtrapolatedOnce(kFlowExtrapolatedSeries);
    // Cleared for each period, so one period outside a series does not mark those after it.
    context.extrapolated = false;
  }
  return !context.refused;
}

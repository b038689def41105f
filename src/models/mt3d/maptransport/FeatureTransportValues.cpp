/*
 * Writes the transport values of one map feature to the grid cells matched to it: point sources
 * and recharge concentrations for each stress period, and for polygons also cell properties such
 * as porosity, dispersivity and reaction constants. The polygon routine narrows the cells first,
 * hands sources and recharge to mapToMT3D, then writes the properties itself. An EMfMapContext
 * carries the feature and the current period's time range into the table lookups and brings back
 * whether a series had to be extrapolated. The simulation's records and package switches are
 * shared state that these calls create and turn on as values need them.
 */
#include "models/mt3d/maptransport/FeatureTransportValues.h"

#include <set>
#include <utility>

#include "geom/mesh/ElementRecords.h"
#include "map/conmod/ColumnScheme.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/maptomf/MapContext.h"
#include "models/modflow/maptomf/PeriodTimes.h"
#include "models/modflow/maptomf/PolygonCellProperties.h"
#include "models/modflow/maptomf/TransportSourceValues.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/simulation/PointSources.h"
#include "models/mt3d/simulation/ReactionPackages.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"

namespace {

constexpr char kTransportExtrapolatedSeries[] =
    "Some xy series do not cover the range of times specified by the MODFLOW stress periods.  Values will be "
    "extrapolated from the information that is available.";

mtcellrec* transportOf(gridcellrec* cell) { return mtCellRecord(cell); }

// The mixing package counts the sources of the kinds the map gave.
void flagSourceKind(const std::string& type) {
  mtsourcesinkrec& ssm = *mtSourceSinkRecord();
  if (type == "well" || type == "spec. flow") ssm.useWells = 1;
  if (type == "river") ssm.useRivers = 1;
  if (type == "gen. head") ssm.useGeneralHeads = 1;
  if (type == "spec. conc.") ssm.hasConstantConcentrations = 1;
}

// The series id sits in a companion column, named after the value's column plus " TS". A failed
// lookup and a stored -1 both count as no series.
bool hasSeries(const ECovAtts& atts, int kind, int id, const std::string& column) {
  int series = -1;
  return atts.GetIntValue(kind, id, column + " TS", series) && series != -1;
}

// The chemical reaction package of the simulation's kind, made with its values per cell.
bool ensureReactionPackage(bool mt3dmsKindsOnly) {
  mtsimulationrec& sim = mtSimulation();
  if (sim.flavour == kRt3d) {
    // With mt3dmsKindsOnly an RT3D simulation returns here, before its package is made or switched
    // on.
    if (mt3dmsKindsOnly) return false;
    // The create call runs only while no record exists, so the calls for later polygons reuse the
    // same one.
    if (!sim.rt3dReaction && !mtrtInitializeChemical()) return false;
    sim.rt3dReaction->cellByCell = 1;
  } else {
    if (!sim.mt3dmsReaction && !mtInitializeMt3dmsChemical()) return false;
    sim.mt3dmsReaction->cellByCell = 1;
  }
  sim.packages[mtpkg::rct] = true;
  return true;
}

// Pads the list with zeros up to index n before writing, so a shorter list cannot be overrun:
// index 2 written into an empty list gives 0, 0, value. A longer list keeps its other entries.
void setEntry(std::vector<double>& list, std::size_t n, double value) {
  if (list.size() <= n) list.resize(n + 1, 0.0);
  list[n] = value;
}

}  // namespace

// Matches the type text exactly, case included. Several types share a code, and the unset code
// makes mapToMT3D write no point source while recharge may still be mapped.
int mtiPointSourceCode(const std::string& type) {
  if (type == "spec. head") return kPointSourceConstantHead;
  if (type == "well" || type == "spec. flow") return kPointSourceWell;
  if (type == "river" || type == "stream") return kPointSourceRiver;
  if (type == "gen. head") return kPointSourceGeneralHead;
  if (type == "spec. conc.") return kPointSourceSpecifiedConc;
  if (type == "mass loading") return kPointSourceMassLoading;
  return kPointSourceUnset;
}

bool mapToMT3D(ECovAtts* atts, const std::vector<gridcellrec*>& cells, int kind, int featureId) {
  EMfModelData* data = mfModelData().get();
  if (cells.empty() || !atts || !data) return false;
  if (!mtInitializeSourceSink()) return false;
  // Turned on before the type is looked at, so a feature that brings only recharge concentrations
  // switches the package on too.
  mtSimulation().packages[mtpkg::ssm] = true;
  EMfMapContext context;
  context.SetFeature(*atts, kind, featureId, "");
  const std::string type = context.bcType;
  const int code = mtiPointSourceCode(type);
  if (code != kPointSourceUnset) flagSourceKind(type);
  std::vector<std::string> species;
  atts->GetSpeciesNames(species);
  const std::string suffix = type == "mass loading" ? "mass rate" : "conc.";
  // A point's table has no recharge columns: only a feature that carries them writes them.
  const bool recharge =
      attHas(atts->GetArealTypes(), "Recharge conc.") && !species.empty() &&
      atts->HasColumn(kind, attJoin(species.front(), "Recharge conc."));
  const std::vector<std::pair<double, double>> times = mfiStressPeriodTimes();
  for (int p = 0; p < static_cast<int>(times.size()); ++p) {
    context.period = p;
    context.periodStart = times[p].first;
    context.periodEnd = times[p].second;
    if (code != kPointSourceUnset) {
      // A fresh record for each period: the values are appended in species order, so one kept
      // across periods would pile them up.
      mfpointsourcerec record;
      record.typeCode = code;
      for (const std::string& s : species) record.values.push_back(context.TablePeriodValue(attJoin(s, suffix)));
      for (gridcellrec* cell : cells) {
        const mtcellrec* t = transportOf(cell);
        // Only 0 is dropped here. Negative values pass, and they can arrive through the polygon
        // path, since activeCellsOfColumn keeps only cells above 0 for points and arcs.
        if (!t || t->icbund == 0) continue;
        record.cell = cell;
        data->AddMt3dPointSource(kMt3dPointSourceToken, record, p);
      }
    }
    if (recharge) {
      std::vector<EArrayControl>& arrays = data->Period(p)->rechargeConcentration;
      // Stops at the shorter of the two lists, so a species without an array is passed over
      // instead of written out of range.
      for (std::size_t s = 0; s < species.size() && s < arrays.size(); ++s) {
        const std::string column = attJoin(species[s], "Recharge conc.");
        const double value = context.TablePeriodValue(column);
        if (hasSeries(*atts, kind, featureId, column)) data->SetRechargeConcFlag(p, false);
        // Cells count from 1 and the array from 0, so cell (1, 1) lands on entry (0, 0). The layer
        // plays no part: cells stacked in one column write the same value to the same entry.
        for (const gridcellrec* cell : cells) arrays[s].SetValue(cell->i() - 1, cell->j() - 1, value);
      }
    }
    if (context.extrapolated) mfiWarnExtrapolatedOnce(kTransportExtrapolatedSeries);
    // Cleared after each period so that the next test speaks for the next period alone.
    context.extrapolated = false;
  }
  return true;
}

bool mtiMapPolygonTransportProperties(const std::vector<gridcellrec*>& all, ECovAtts& atts, int polygonId,
                                      const std::vector<bool>& use) {
  std::vector<gridcellrec*> cells;
  // Dropping cells without a transport record here is what lets assign dereference
  // transportOf(cell) unchecked. Cells beyond the end of a shorter use list count as not wanted.
  for (std::size_t n = 0; n < all.size(); ++n)
    if (n < use.size() && use[n] && transportOf(all[n])) cells.push_back(all[n]);
  if (cells.empty()) return true;
  std::vector<std::string> species;
  atts.GetSpeciesNames(species);
  const std::set<std::string>& inUse = atts.GetArealTypes();
  const std::string type = mfiFeatureType(atts, FK_POLYGON, polygonId);
  // Recharge concentration is an areal property, so it calls for the mapping even when the polygon
  // has no source values.
  if (attHas(inUse, "Recharge conc.") || mfiHasTransportSourceValues(FK_POLYGON, polygonId, type, species, atts))
    mapToMT3D(&atts, cells, FK_POLYGON, polygonId);

  // Shared by assign and the write lambdas: assign fills it from the column, then each lambda
  // reads it by reference. When the column gives no value, assign returns before touching a cell
  // and the cells keep what they had.
  double value = 0.0;
  const auto assign = [&](const std::string& column, auto&& write) {
    if (!atts.GetDoubleValue(FK_POLYGON, polygonId, column, value)) return;
    for (gridcellrec* cell : cells) write(*transportOf(cell));
  };
  mtsimulationrec& sim = mtSimulation();
  if (attHas(inUse, "Porosity")) assign("Porosity", [&](mtcellrec& t) { t.prsity = value; });
  if (attHas(inUse, "Long. dispersivity")) {
    // The dispersion record must exist before its package is switched on. If it cannot be made,
    // the properties further down stay unwritten.
    if (!sim.dispersion && !mtInitializeDispersion()) return false;
    sim.packages[mtpkg::dsp] = true;
    assign("Long. disp.", [&](mtcellrec& t) { t.al = value; });
  }
  if (attHas(inUse, "Bulk density")) {
    ensureReactionPackage(false);
    assign("Bulk density", [&](mtcellrec& t) { t.rhob = value; });
  }
  if (attHas(inUse, "Immobile porosity")) {
    ensureReactionPackage(true);
    assign("Immobile porosity", [&](mtcellrec& t) { t.prsity2 = value; });
  }
  int material = 0;
  // The value is read before the material set is activated, so a polygon without a material does
  // not ask for one.
  if (attHas(inUse, "Material") && atts.GetIntValue(FK_POLYGON, polygonId, "Material", material)) {
    if (!mfiActivateFolderMaterialSet()) return false;
    for (gridcellrec* cell : cells) cell->material = material;
  }
  using List = std::vector<double>& (mtcellrec::*)();
  // Ties each areal type to its column prefix and to the accessor of the cell's list. The
  // accessors return references, so setEntry changes the cell's own list.
  static const struct {
    const char* type;
    const char* prefix;
    List list;
  } kPerSpecies[] = {
      {"Starting concentration", "Starting conc.", &mtcellrec::sconc},
      {"IC sorbed phase", "IC sorbed phrase", &mtcellrec::srconc},
      {"1st sorption constant", "1st sorp. const.", &mtcellrec::sp1},
      {"2nd sorption constant", "2nd sorp. const.", &mtcellrec::sp2},
      {"Dissolved rate constant", "Rate const. (dissolved)", &mtcellrec::rc1},
      {"Sorbed rate constant", "Rate const. (sorbed)", &mtcellrec::rc2},
  };
  for (const auto& property : kPerSpecies) {
    if (!attHas(inUse, property.type)) continue;
    // Entry s belongs to species s. If the second of three species has no value and the list
    // starts empty, writing the third leaves entry 1 at 0.
    for (std::size_t s = 0; s < species.size(); ++s)
      assign(attJoin(property.prefix, species[s]), [&](mtcellrec& t) { setEntry((t.*property.list)(), s, value); });
  }
  if (attHas(inUse, "Reaction parameters") && sim.rt3dReaction) {
    std::vector<std::string> parameters;
    atts.GetActiveParameterNames(parameters);
    // A parameter's position in the coverage's active list becomes its index in the cell's list,
    // so the order of the names matters.
    for (std::size_t k = 0; k < parameters.size(); ++k)
      assign(parameters[k], [&](mtcellrec& t) { setEntry(t.reactionParams(), k, value); });
  }
  return true;
}

/*
 * Writes the transport observation package from two sources: observation points in the conceptual
 * models' coverages and cell groups of the flow boundaries. mtExportTransportObs gathers both
 * before it opens the file, because the counts in the leading lines depend on them. Concentrations
 * come from gatherConcentrations, which places a point in a grid cell through observationCell, and
 * fluxes from mtiGetMassFluxObsGroups, called once per boundary kind. The names conc0, no_ghbf0
 * and so on appear both in the comment lines and in the data blocks, so the loops that number them
 * have to run in the same order.
 */
#include "models/mt3d/files/TransportObservationFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "base/text/GuidText.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "data/attributes/AttTable.h"
#include "map/conmod/ColumnScheme.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/CovAtts.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/observations/BcCellGroups.h"
#include "models/modflow/observations/CellQueries.h"
#include "models/modflow/observations/ObservationText.h"
#include "models/modflow/observations/ScreenLayers.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/mt3d/TransportPackages.h"
#include "models/mt3d/TransportSpeciesLists.h"

namespace {

// A layer of zero or more is a plain layer number. A negative one is minus the count of screened
// layers, and then screenLayers and proportions hold that many entries, index for index.
struct concobservation {
  std::string comment;
  int layer = 0, row = 0, column = 0, species = 0;
  double rowOffset = 0.0, columnOffset = 0.0;
  std::vector<int> screenLayers;
  std::vector<double> proportions;
};

// Rows of the table below are picked by the boundary kind, 0 to 3, so their order has to match the
// kinds of mtiGetMassFluxObsGroups.
struct fluxkind {
  int ssType;
  const char* key;
};
constexpr fluxkind kFluxKinds[] = {{1, "chdf"}, {3, "drnf"}, {4, "rivf"}, {5, "ghbf"}};

// A point without an info record gets id 0.
int pointId(const fpointrec& p) { return p.info ? p.info->id : 0; }

// Species numbers count from 1 in list order; 0 means that no transport species has the name.
int speciesNumber(const std::string& name) {
  const std::vector<EMtSpecies>& species = mtSpecies();
  for (std::size_t n = 0; n < species.size(); ++n)
    if (species[n].name == name) return static_cast<int>(n + 1);
  return 0;
}

// The observation's cell by the coverage's layer option; false when it has none.
bool observationCell(const ECovAtts& atts, const fpointrec& p, int layers, concobservation& obs,
                     gridcellrec*& cell) {
  const int id = pointId(p);
  int k = 0;
  // Row and column come from the point's x and y whichever layer option applies; k is not used
  // further, since the switch below finds the layer in its own way.
  if (!geFind3DColumnAtXY(p.x, p.y, p.z, &obs.row, &obs.column, &k)) return false;
  switch (atts.m_obsOption) {
    case 0:
      cell = geFind3DCellAtXYZ(p.x, p.y, p.z);
      if (cell) obs.layer = cell->k();
      break;
    case 1:
      atts.GetIntValue(FK_POINT, id, "Layer", obs.layer);
      cell = geGet3DCell(obs.row, obs.column, obs.layer);
      break;
    default: {
      double screenTop = 0.0, screenBottom = 0.0;
      atts.GetDoubleValue(FK_POINT, id, "Top scr.", screenTop);
      atts.GetDoubleValue(FK_POINT, id, "Bot. scr.", screenBottom);
      const int top = mfScreenLayerAt(screenTop, obs.row, obs.column, layers);
      // A screen top outside the layers drops the point, while a bottom outside them shortens the
      // screen to the top layer alone, which gives layer -1.
      if (top == 0) return false;
      int bottom = mfScreenLayerAt(screenBottom, obs.row, obs.column, layers);
      if (bottom == 0) bottom = top;
      // The bottom screened layer's cell stands for the whole screen: the caller tests its ibound
      // and measures the offsets from its centroid.
      cell = geGet3DCell(obs.row, obs.column, bottom);
      // The count is stored negated: a screen from layer 2 to layer 4 gives 2 - 4 - 1 = -3, and
      // the loop below then lists layers 2, 3 and 4.
      obs.layer = top - bottom - 1;
      int first = 0, last = 0;
      mfiGetScreenLayers(screenTop, screenBottom, obs.row, obs.column, layers, first, last, true,
                                  obs.proportions);
      for (int n = 0; n < std::abs(obs.layer); ++n) obs.screenLayers.push_back(top + n);
      // The writer indexes proportions by the position in screenLayers, so both need the same
      // length; a layer without a proportion gets 0.
      obs.proportions.resize(obs.screenLayers.size(), 0.0);
    }
  }
  return cell != nullptr;
}

// Walks the model's coverages, then species, then points, and keeps an observation when the
// species has an observed series, the name is a transport species, the point is of type "obs. pt"
// and its cell is active. The order found here becomes the conc number in the file.
std::vector<concobservation> gatherConcentrations() {
  std::vector<concobservation> observations;
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  mfForEachModflowCoverageOfModel([&](coveragerec& coverage, ECovAtts& atts, const EConModKVX& model) {
    std::vector<std::string> names;
    model.GetSpeciesNames(names);
    const std::string guid = utGuidToText(coverage.guid);
    const EAttTable* points = atts.GetTable(FK_POINT);
    for (const std::string& s : names) {
      if (!atts.GetObsTypes().count(s) || !atts.m_useForMt3d) continue;
      // The observed concentrations of a point are a series; a table without one observes nothing.
      const int observed = points ? points->GetColumnIndex(attJoin("Obs.", s)) : -1;
      if (observed == -1 || !points->GetColumnXYSeriesFlag(observed)) continue;
      const int species = speciesNumber(s);
      if (species == 0) continue;
      for (fpointrec* p = coverage.points.head; p; p = p->next) {
        std::string type;
        if (!atts.GetStringValue(FK_POINT, pointId(*p), "Type", type) || type != "obs. pt") continue;
        concobservation obs;
        gridcellrec* cell = nullptr;
        if (!observationCell(atts, *p, layers, obs, cell)) continue;
        // A cell without a MODFLOW record, or with an ibound of 0, takes no part in the flow, so
        // its point is left out.
        if (!mfCellRecord(cell) || mfCellRecord(cell)->ibound == 0) continue;
        Point3d centroid;
        geGet3DCellCentroid(&centroid, static_cast<int>(cell->id()));
        double offsets[2] = {0.0, 0.0};
        mfGetCellOffsets(Point3d{p->x, p->y, p->z}, centroid, cell, offsets);
        // mfGetCellOffsets fills the column offset first and the row offset second, while the file
        // has the row offset first.
        obs.columnOffset = offsets[0], obs.rowOffset = offsets[1];
        obs.species = species;
        obs.comment = mfObsFormat("%s POINT %d %s %s", guid.c_str(), pointId(*p), mfObsReal(p->x).c_str(),
                                  mfObsReal(p->y).c_str());
        observations.push_back(std::move(obs));
      }
    }
  });
  return observations;
}

// S: the sum over the stress periods of their largest number of transport steps.
int transportStepSum() {
  const EMfModelData* data = mfModelData().get();
  int sum = 0;
  // Without model data the loop does not run and the sum is 0. Two periods with at most 10 and 20
  // steps give 30.
  for (int i = 0; data && i < data->GetNumStressPeriods(); ++i) sum += data->GetMaxTransportSteps(i);
  return sum;
}

}  // namespace

std::vector<mtfluxobsgrouprec>& mtiGetMassFluxObsGroups(std::vector<mtfluxobsgrouprec>& groups, int kind) {
  // A kind outside the table leaves groups as it came. Otherwise new groups are appended, so one
  // vector can collect several kinds over repeated calls.
  if (kind < 0 || kind > 3) return groups;
  mfbccellgroups cells;
  std::string prefix;
  mfCollectBcCellGroups(cells, kind, prefix);
  for (const auto& [name, entries] : cells) {
    mtfluxobsgrouprec group;
    group.numCells = static_cast<int>(entries.size());
    group.ssType = kFluxKinds[kind].ssType;
    group.key = kFluxKinds[kind].key;
    group.name = name;
    for (const mfbccellentry& entry : entries) {
      if (!entry.cell) continue;
      group.layers.push_back(entry.cell->k());
      group.rows.push_back(entry.cell->i());
      group.cols.push_back(entry.cell->j());
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

bool mtExportTransportObs(const mttransportobsrec& options, const std::string& path) {
  const bool conc = options.concAtObsPoints != 0, flux = options.massFluxAtSourceSinks != 0;
  const std::vector<concobservation> observations = conc ? gatherConcentrations() : std::vector<concobservation>{};
  std::vector<mtfluxobsgrouprec> groups;
  if (flux)
    for (int kind : {3, 2, 1, 0}) mtiGetMassFluxObsGroups(groups, kind);
  // The largest group size goes into the first data line; it stays 0 when no fluxes are asked for.
  int maxFluxCells = 0;
  for (const mtfluxobsgrouprec& g : groups) maxFluxCells = std::max(maxFluxCells, g.numCells);
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return false;
  }
  const int speciesCount = static_cast<int>(mtSpecies().size());
  // A group is written once per species: 3 groups and 2 species make 6 flux observations.
  const int fluxCount = static_cast<int>(groups.size()) * speciesCount;
  const int steps = transportStepSum();
  std::fprintf(file, "# TOBS package input file (KVX - 6.0)\n");
  for (std::size_t n = 0; n < observations.size(); ++n)
    std::fprintf(file, "#KVXCOMMENT %s conc%d\n", observations[n].comment.c_str(), static_cast<int>(n));
  // m runs on across the species, so with two groups the second species starts at 2. The flux
  // block below repeats this nesting and must keep it, or the comments would name other
  // observations than the data.
  for (int s = 0, m = 0; s < speciesCount; ++s)
    for (const mtfluxobsgrouprec& g : groups)
      std::fprintf(file, "#KVXCOMMENT %s no_%s%d\n", g.name.c_str(), g.key.c_str(), m++);
  // The first two numbers are totals over the whole run: 30 transport steps with 4 concentration
  // observations give 120.
  std::fprintf(file, "%d %d %d\n", steps * static_cast<int>(observations.size()), steps * fluxCount, maxFluxCells);
  std::string name = ouGetFileName(path);
  ioRemoveExtension(name);
  // The first two numbers are nonzero when concentrations and fluxes are asked for respectively,
  // the third when either is.
  std::fprintf(file, "%s %d %d %d\n", name.c_str(), conc ? 33 : 0, flux ? 35 : 0, conc || flux ? 36 : 0);
  if (conc) {
    std::fprintf(file, "%d 1.0 1 0 0\n", static_cast<int>(observations.size()));
    for (std::size_t n = 0; n < observations.size(); ++n) {
      const concobservation& o = observations[n];
      std::fprintf(file, "conc%d %d %d %d %d -1 %lf %lf -1 0\n", static_cast<int>(n), o.layer, o.row, o.column,
                   o.species, o.rowOffset, o.columnOffset);
      // The line of layer and proportion pairs follows only an observation whose layer is
      // negative.
      if (o.layer >= 0) continue;
      for (std::size_t j = 0; j < o.screenLayers.size(); ++j)
        std::fprintf(file, "%d %lf ", o.screenLayers[j], o.proportions[j]);
      std::fprintf(file, "\n");
    }
  }
  if (flux) {
    std::fprintf(file, "%d 1 0\n", fluxCount);
    for (int s = 1, m = 0; s <= speciesCount; ++s)
      for (const mtfluxobsgrouprec& g : groups) {
        std::fprintf(file, "1 %d %d\n", g.numCells, g.ssType);
        std::fprintf(file, "no_%s%d %d -1 -1 0\n", g.key.c_str(), m++, s);
        for (std::size_t c = 0; c < g.layers.size(); ++c)
          std::fprintf(file, "%d %d %d 1\n", g.layers[c], g.rows[c], g.cols[c]);
      }
  }
  // The close is part of the result: a write that fails late still makes the export return false.
  return ioCloseWrittenFile(file);
}

/*
 * Writes the lake package's two text files from the lake record and the grid cells.
 * lakWriteLAKFile checks the record, opens the file and writes the items in the order MODFLOW
 * reads them: the solver line, stages, lake id and leakance arrays, sublake systems, then the
 * rates of each stress period. lakWriteGageFile needs only the number of lakes. Lake numbers in
 * both files are positions in the record's tables counted from 1, so the order of those tables
 * must stay the same between the two calls.
 */
#include "models/modflow/mf2kfiles/LakeFiles.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/RewrittenFile.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/ArrayWriter.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr int kCellByCellUnit = 40;
constexpr int kFirstGageUnit = 200;

// Warns on failure and returns an empty pointer, which callers must test; the deleter is not run
// for a null file.
FilePtr openForWriting(const std::string& path) {
  FilePtr file(ioOpenRewrittenFile(path, "w"), &std::fclose);
  if (!file) utMessage(MSG_WARNING, "Could not open file \"" + path + "\" for writing.");
  return file;
}

std::string real(double value) { return mfFormatReal(value); }

struct lakelayers {
  std::vector<mfIntLayer> ids;
  std::vector<mfRealLayer> leakance;
};

// Every cell's lake id, and each lake cell's leakance on it and its four neighbours in the layer;
// cells are taken in cell order, so the later cell wins where two lakes' neighbourhoods meet.
lakelayers lakeLayers(const mflakrec& lakes) {
  int rows = 0, columns = 0, layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  lakelayers out;
  out.ids.assign(layers, mfIntLayer(rows, std::vector<int>(columns, 0)));
  out.leakance.assign(layers, mfRealLayer(rows, std::vector<double>(columns, 0.0)));
  const std::vector<double>& leakances = lakes.GetLeakances();
  for (const gridcellrec* cell : ge3DGrid().cells) {
    if (!mfCellRecord(cell)) continue;
    const int id = mfCellRecord(cell)->lakeNumber;
    const int k = cell->k() - 1, i = cell->i() - 1, j = cell->j() - 1;
    if (k < 0 || k >= layers || i < 0 || i >= rows || j < 0 || j >= columns) continue;
    out.ids[k][i][j] = id;
    // Ids count from 1 while leakances counts from 0. The test keeps id 0, a cell outside the
    // lakes, from reading before the start of the table.
    if (id < 1 || id > lakes.GetNumLakes()) continue;
    const double value = leakances[id - 1];
    // With leakance 0.5, a lake cell at row 2, column 3 sets 0.5 there and at (2,2), (2,4), (1,3)
    // and (3,3). The edge tests drop neighbours outside the grid.
    mfRealLayer& layer = out.leakance[k];
    layer[i][j] = value;
    if (j > 0) layer[i][j - 1] = value;
    if (j + 1 < columns) layer[i][j + 1] = value;
    if (i > 0) layer[i - 1][j] = value;
    if (i + 1 < rows) layer[i + 1][j] = value;
  }
  return out;
}

// NSSLK and, per lake with sublakes, the system's lake numbers and the sublakes' sill elevations.
void writeSublakeSystems(std::FILE* f, const mflakrec& lakes) {
  const std::vector<std::string>& names = lakes.GetNames();
  const std::vector<std::string>& outlets = lakes.GetParents();
  // The count of systems goes before their lines but is known only after the loop, so the text is
  // gathered first. Without sublakes just 0 is written.
  int systems = 0;
  std::string lines;
  // Sublakes are matched to their main lake by name. If lakes 2 and 3 name lake 1 as parent, the
  // lines are "3 1 2 3" (three lakes in the system, main lake first) and then the sills of lakes 2
  // and 3 in that same order.
  for (size_t c = 0; c < names.size(); ++c) {
    std::vector<size_t> sublakes;
    for (size_t s = 0; s < names.size(); ++s)
      if (outlets[s] == names[c]) sublakes.push_back(s);
    if (sublakes.empty()) continue;
    ++systems;
    lines += std::to_string(sublakes.size() + 1) + " " + std::to_string(c + 1) + " ";
    for (size_t s : sublakes) lines += std::to_string(s + 1) + " ";
    lines += "\n";
    for (size_t s : sublakes) lines += real(lakes.GetSillElevations()[s]) + " ";
    lines += "\n";
  }
  std::fprintf(f, "%d\n%s", systems, lines.c_str());
}

}  // namespace

// Both refusals, no lakes and too few periods, come before the file is opened, so a refused record
// touches no file.
bool lakWriteLAKFile(const mflakrec& lakes, const std::string& path) {
  const int numLakes = lakes.GetNumLakes();
  if (numLakes == 0) return false;
  const int periods = lakes.GetNumPeriods();
  // A record short of the simulation's periods would leave MODFLOW reading past the file's end.
  const EMfModelData* data = mfModelData().get();
  if (data && periods < data->GetNumStressPeriods()) {
    utMessage(MSG_WARNING, "The lake package has rates for " + std::to_string(periods) + " of the " +
                               std::to_string(data->GetNumStressPeriods()) + " stress periods.");
    return false;
  }
  FilePtr file = openForWriting(path);
  if (!file) return false;
  std::FILE* f = file.get();
  const mflakfluxes fluxes = lakes.GetFluxes();

  std::fprintf(f, "%d %d\n", numLakes, kCellByCellUnit);
  // Item 2 as MODFLOW-2000 reads it in steady and transient simulations alike: a transient one
  // takes THETA alone unless it is negative, and then reads the rest of the same line.
  std::fprintf(f, "%s %d %s", real(lakes.theta).c_str(), lakes.newtonIterations, real(lakes.newtonCriterion).c_str());
  if (lakes.theta < 0.0) std::fprintf(f, " %s", real(lakes.surfaceDepth).c_str());
  std::fprintf(f, "\n");
  for (int n = 0; n < numLakes; ++n)
    std::fprintf(f, "%s %s %s\n", real(lakes.GetInitialStages()[n]).c_str(), real(lakes.GetMinimumStages()[n]).c_str(),
                 real(lakes.GetMaximumStages()[n]).c_str());
  // The first period's flags: a positive first number makes MODFLOW read the arrays and sublake
  // systems that follow, and the second announces the rates. Later periods begin with -1 to keep
  // the arrays, which is why those are written once, ahead of the period loop.
  std::fprintf(f, "1 1 0\n");
  const EMfSimulation* simulation = mfSimulation().get();
  // The arrays are given the path without its extension, "model" for "model.lak".
  const mfarraytarget target{std::filesystem::path(path).replace_extension().string()};
  const bool binary = simulation && simulation->useBinary;
  const lakelayers layers = lakeLayers(lakes);
  for (size_t k = 0; k < layers.ids.size(); ++k)
    mfWrite2DIntArray(f, layers.ids[k], 1, binary, "lkarr" + std::to_string(k + 1), true, -1, target);
  for (size_t k = 0; k < layers.leakance.size(); ++k)
    mfWrite2DRealArray(f, layers.leakance[k], 1.0, binary, "bdlknc" + std::to_string(k + 1), true, -1, target);
  writeSublakeSystems(f, lakes);
  for (int k = 0; k < periods; ++k) {
    // The first period has none before it to reuse: its rates are always written.
    const bool reuse = k > 0 && lakes.GetUsePrevious()[k];
    // With three periods and reuse set for the third, period 2 writes "-1 1 0" and its rates, and
    // period 3 only "-1 -1 0".
    if (k > 0) std::fprintf(f, "-1 %d 0\n", reuse ? -1 : 1);
    if (reuse) continue;
    for (int n = 0; n < numLakes; ++n)
      std::fprintf(f, "%s %s %s %s\n", real(fluxes.precipitation[n][k]).c_str(),
                   real(fluxes.evaporation[n][k]).c_str(), real(fluxes.runoff[n][k]).c_str(),
                   real(fluxes.withdrawal[n][k]).c_str());
  }
  // release gives up the pointer's ownership, so the file is not closed a second time on return,
  // and the close's result becomes the answer.
  return ioCloseWrittenFile(file.release());
}

bool lakWriteGageFile(const mflakrec& lakes, const std::string& path) {
  const int numLakes = lakes.GetNumLakes();
  if (numLakes == 0) return false;
  FilePtr file = openForWriting(path);
  if (!file) return false;
  std::fprintf(file.get(), "%d\n", numLakes);
  // The minus sign marks the number as a lake instead of a stream gage: lake 3 gives "-3 203".
  for (int n = 1; n <= numLakes; ++n) std::fprintf(file.get(), "%d %d\n", -n, kFirstGageUnit + n);
  return ioCloseWrittenFile(file.release());
}

bool lakWriteFiles(const std::string& basePath) {
  const mflakrec* lakes = mfGetLakeData();
  return lakes && lakWriteLAKFile(*lakes, basePath + ".lak") && lakWriteGageFile(*lakes, basePath + ".gag");
}

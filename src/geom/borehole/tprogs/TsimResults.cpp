/*
 * Turns the text files of a TSIM run into material ids on the 3D grid. tpReadTsimResults works out
 * the expected counts, and readRealizations reads the files in turn, flips them to the top-down
 * order used here and hands each to a sink. The sink either collects material sets or passes HUF
 * layers to the installed hufOutput. When TSIM ran on the background grid, the sinks first sample
 * that grid at cell centroids or layer mid-heights; otherwise the values are taken over cell by
 * cell. The counts must be those the run was made with, since a mismatch ends the reading.
 */
#include "geom/borehole/tprogs/TsimResults.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "base/Messages.h"
#include "base/geom/Point3d.h"
#include "base/progress/Progress.h"
#include "geom/borehole/tprogs/TprogsFiles.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/matsets/MaterialSets.h"

namespace {

struct TsimCounts {
  int nx = 0, ny = 0, nz = 0;
  // Widening the first factor keeps the whole product in 64 bits.
  long long Cells() const { return static_cast<long long>(nx) * ny * nz; }
};

TsimHufOutput hufOutput;
std::function<bool()> hufOutputAvailable;

// The counts tsim.par gave TSIM along x, y and z.
TsimCounts tsimCounts() {
  const tprogsrec& tp = tpGetTprogs();
  // The background grid takes precedence. Without it TSIM ran on the 3D grid's own columns, with
  // hufLayers in place of the grid's layers for HUF output.
  if (tp.needsBackgroundGrid) return {tp.tsimGrid.nx, tp.tsimGrid.ny, tp.tsimGrid.nz};
  const gridrec& g = ge3DGrid();
  return {g.countX, g.countY, tp.tsimOption == 1 ? tp.hufLayers : g.countZ};
}

// The leading integer of the line; false when it has none.
bool leadingInt(const std::string& line, std::size_t& at, int& value) {
  at = line.find_first_not_of(" \t\r", at);
  if (at == std::string::npos) return false;
  // from_chars accepts a minus but no plus sign, so a plus is stepped over first.
  if (line[at] == '+') ++at;
  const auto [end, error] = std::from_chars(line.data() + at, line.data() + line.size(), value);
  if (error != std::errc()) return false;
  // The position moves past the number, which lets the three header counts be read one after
  // another from the same line.
  at = static_cast<std::size_t>(end - line.data());
  return true;
}

// Category c (sign dropped) is the c-th smallest material id; 0 counts as 1, and a category beyond the
// materials, which a sound run never writes, gives the background.
int materialOfCategory(int category) {
  const tprogsrec& tp = tpGetTprogs();
  // With materials {3, 7, 12}, category -2 becomes position 2 and gives 7, category 0 gives 3 and
  // category 4 gives the background.
  const int position = category < 0 ? -category : category;
  if (position > tp.MaterialCount()) return tp.background;
  auto it = tp.materials.begin();
  std::advance(it, position > 0 ? position - 1 : 0);
  return *it;
}

enum class ReadOutcome { Read, NotOpened, DifferentDimensions };

ReadOutcome readRealization(const std::string& path, const TsimCounts& c, std::vector<int>& result) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    utMessage(MSG_WARNING, "Can not open file " + path + ", aborting operation");
    return ReadOutcome::NotOpened;
  }
  std::string line;
  std::getline(in, line);
  std::size_t at = 0;
  int header[3] = {0, 0, 0};
  for (int& h : header)
    if (!leadingInt(line, at, h)) return ReadOutcome::DifferentDimensions;
  if (header[0] != c.nx || header[1] != c.ny || header[2] != c.nz) return ReadOutcome::DifferentDimensions;
  result.assign(static_cast<std::size_t>(c.Cells()), 0);
  // TSIM runs along x fastest, then y and z upwards.
  long long q = 0;
  // The loop stops at the expected number of cells, so further lines are ignored, while a blank
  // line fails in leadingInt and rejects the file.
  for (; q < c.Cells() && std::getline(in, line); ++q) {
    int value = 0;
    at = 0;
    if (!leadingInt(line, at, value)) return ReadOutcome::DifferentDimensions;
    // The file counts y and z upwards, the result from the high-y side and from the top, so both
    // are mirrored. For 2 x 3 x 2 cells, line q = 0 gives i = 0, j = 2, k = 1 and goes to index (1
    // * 3 + 2) * 2 + 0 = 10; line q = 11 gives i = 1, j = 0, k = 0 and goes to index 1.
    const long long i = q % c.nx, j = c.ny - 1 - (q / c.nx) % c.ny,
                    k = c.nz - 1 - q / (static_cast<long long>(c.nx) * c.ny);
    result[static_cast<std::size_t>((k * c.ny + j) * c.nx + i)] = materialOfCategory(value);
  }
  // A file cut short would leave cells without a material.
  return q == c.Cells() ? ReadOutcome::Read : ReadOutcome::DifferentDimensions;
}

// The realization read on the 3D grid's own cells, in cell id order.
std::vector<int> onGridCells(const std::vector<int>& result, const TsimCounts& c) {
  // Cells the loop does not reach keep the background. Cell ids start at 1, hence the id - 1
  // below.
  std::vector<int> ids(ge3DGrid().cells.size(), tpGetTprogs().background);
  for (int px = 0; px < c.nx; ++px)
    for (int py = 0; py < c.ny; ++py)
      for (int pz = 0; pz < c.nz; ++pz) {
        const gridcellrec* cell = geGet3DCellAtPositions(px, px + 1, py, py + 1, pz, pz + 1);
        if (!cell) continue;
        // Grid positions count from the low side, the result from the high side: with 4 layers, pz
        // = 0 reads layer k = 3.
        const int k = c.nz - 1 - pz, j = c.ny - 1 - py;
        ids[cell->id() - 1] = result[static_cast<std::size_t>((static_cast<long long>(k) * c.ny + j) * c.nx + px)];
      }
  return ids;
}

std::string resultPath(int realization) {
  const tprogsrec& tp = tpGetTprogs();
  // A single realization has no number in its file name; with several, the third is read from
  // "tsim.bgr3".
  return tpRunFilePath(tp.realizations == 1 ? "tsim.bgr" : "tsim.bgr" + std::to_string(realization));
}

// Material sets keep an ortho view the user chose; HUF units are shown on layers, whichever direction
// the ortho view had.
void showLayersInOrtho(bool layersOnly) {
  if (orGetOrthoMode() && (!layersOnly || orGetViewDirection() == kOrthoLayer)) return;
  orSetOrthoMode(1);
  orSetViewDirection(kOrthoLayer);
  orSetCurrentSlice(orChooseSlice());
}

// The centre of the column at the 0-based positions along x and y, in the grid's local frame.
bool columnCentre(int px, int py, Point3d& local) {
  const gridrec& g = ge3DGrid();
  // The top cell stands for its column, because the callers use the centre's x and y and compute
  // the height themselves.
  const gridcellrec* cell = geGet3DCellAtPositions(px, px + 1, py, py + 1, g.countZ - 1, g.countZ);
  if (!cell) return false;
  Point3d centroid;
  geGet3DCellCentroid(&centroid, static_cast<int>(cell->id()));
  // TSIM's axes follow the grid's own, so a world point has to be brought into the local frame
  // before its column is looked up.
  local = geWorldToGrid(g, centroid.x, centroid.y, centroid.z);
  return true;
}

enum class ReadError { None, NotOpened, DifferentDimensions, Stopped };

// Reads the realizations one by one and gives each, as it should be kept, to the sink; a false sink
// ends the reading.
template <class Sink>
ReadError readRealizations(const TsimCounts& counts, Sink sink) {
  const tprogsrec& tp = tpGetTprogs();
  EProgress progress;
  progress.Begin("Reading and Converting Simulation 1");
  for (int r = 1; r <= tp.realizations; ++r) {
    std::vector<int> result;
    const ReadOutcome outcome = readRealization(resultPath(r), counts, result);
    // readRealization has already told the user about a file that does not open, so this case
    // passes on without a second message.
    if (outcome == ReadOutcome::NotOpened) return ReadError::NotOpened;
    if (outcome == ReadOutcome::DifferentDimensions) {
      utMessage(MSG_WARNING, "Current grid and TSIM output have different dimensions");
      return ReadError::DifferentDimensions;
    }
    if (!sink(r, result)) return ReadError::Stopped;
    progress.SetMessage(("Reading and Converting Simulation " + std::to_string(r + 1)).c_str());
    progress.Update(static_cast<double>(r) / tp.realizations);
  }
  progress.Update(1.0);
  return ReadError::None;
}

bool readIntoHufData(const TsimCounts& counts, double zTop, double zBottom) {
  const tprogsrec& tp = tpGetTprogs();
  if (!hufOutput.realization) return false;
  // A result on the background grid is resampled to the HUF layers. Otherwise TSIM already ran
  // with hufLayers layers on the grid's columns, and the result goes on unchanged.
  const ReadError error = readRealizations(counts, [&](int r, const std::vector<int>& result) {
    return hufOutput.realization(r, tp.needsBackgroundGrid ? tpiMapTsimGridToHufLayers(result, zTop, zBottom) : result,
                                 zTop);
  });
  // finish is called after a failed reading too, with false, so the receiver learns that the
  // realizations it already took are incomplete.
  if (hufOutput.finish) hufOutput.finish(error == ReadError::None);
  if (error != ReadError::None) return false;
  showLayersInOrtho(true);
  gd3DGridDisp.faces.SetOn(0);
  return true;
}

}  // namespace

void tpSetTsimHufOutput(TsimHufOutput output) { hufOutput = std::move(output); }

void tpSetHufOutputAvailable(std::function<bool()> available) { hufOutputAvailable = std::move(available); }

bool tpHufOutputAvailable() { return hufOutputAvailable && hufOutputAvailable(); }

std::vector<int> tpiMapTsimGridToHufLayers(const std::vector<int>& result, double zTop, double zBottom) {
  const gridrec& g = ge3DGrid();
  const tprogsrec& tp = tpGetTprogs();
  const tsimgridrec& t = tp.tsimGrid;
  const int layers = tp.hufLayers;
  std::vector<int> mapped(static_cast<std::size_t>(layers) * g.countY * g.countX, tp.background);
  for (int px = 0; px < g.countX; ++px)
    for (int py = 0; py < g.countY; ++py) {
      Point3d local;
      if (!columnCentre(px, py, local)) continue;
      const int row = g.countY - 1 - py;
      for (int m = 0; m < layers; ++m) {
        // The height is measured up from zBottom to the middle of layer m. With zTop 30, zBottom
        // 10 and hufDz 2, layer 0 lies at 19 and layer 9 at 1; a layer 10 would lie at -1, outside
        // the grid, and keep the background.
        const double height = (zTop - zBottom) - tp.hufDz / 2 - m * tp.hufDz;
        int i = -1, j = -1, k = -1;
        tpiTsimCellOfPoint(local.x, local.y, height, &i, &j, &k);
        if (i >= 0 && j >= 0 && k >= 0)
          mapped[(static_cast<std::size_t>(m) * g.countY + row) * g.countX + px] =
              result[static_cast<std::size_t>((k * t.ny + j) * t.nx + i)];
      }
    }
  return mapped;
}

void tpiTsimCellOfPoint(double x, double y, double z, int* i, int* j, int* k) {
  const tsimgridrec& t = tpGetTprogs().tsimGrid;
  // Rows and layers are counted from the high side: a point's row is the one whose band holds it.
  auto index = [](double cells, int count) {
    const double n = std::floor(cells);
    // The range is tested on the double, before the cast, so a far-off point cannot overflow the
    // int. A point exactly on the upper end gives n == count and falls outside.
    return n >= 0.0 && n < count ? static_cast<int>(n) : -1;
  };
  // The -1 for outside has to survive the mirroring; of 10 rows, the lowest, n = 0, becomes row 9.
  auto fromHighSide = [](int n, int count) { return n < 0 ? -1 : count - 1 - n; };
  *i = index(x / t.dx, t.nx);
  *j = fromHighSide(index(y / t.dy, t.ny), t.ny);
  *k = fromHighSide(index(z / t.dz, t.nz), t.nz);
}

std::vector<int> tpiMapTsimGridToMaterialSet(const std::vector<int>& result) {
  const gridrec& g = ge3DGrid();
  const tprogsrec& tp = tpGetTprogs();
  const tsimgridrec& t = tp.tsimGrid;
  std::vector<int> ids(g.cells.size(), tp.background);
  for (std::size_t n = 0; n < g.cells.size(); ++n) {
    Point3d centroid;
    geGet3DCellCentroid(&centroid, static_cast<int>(n + 1));
    const Point3d local = geWorldToGrid(g, centroid.x, centroid.y, centroid.z);
    int i = -1, j = -1, k = -1;
    // The lookup wants z from the background grid's bottom, hence the subtraction of z0; x and y
    // are already relative to the grid origin.
    tpiTsimCellOfPoint(local.x, local.y, centroid.z - t.z0, &i, &j, &k);
    if (i >= 0 && j >= 0 && k >= 0) ids[n] = result[static_cast<std::size_t>((k * t.ny + j) * t.nx + i)];
  }
  return ids;
}

bool tpReadTsimResults(double zTop, double zBottom) {
  tprogsrec& tp = tpGetTprogs();
  EWaitCursor busy;
  busy.Begin();
  const TsimCounts counts = tsimCounts();
  if (tp.tsimOption == 1) return readIntoHufData(counts, zTop, zBottom);
  // The realizations are collected first and the material sets made after the last one was read,
  // so a failure half-way leaves no partial simulation in the tree.
  std::vector<std::vector<int>> realizations;
  const ReadError error = readRealizations(counts, [&](int, const std::vector<int>& result) {
    realizations.push_back(tp.needsBackgroundGrid ? tpiMapTsimGridToMaterialSet(result) : onGridCells(result, counts));
    return true;
  });
  if (error != ReadError::None) return false;
  showLayersInOrtho(false);
  gd3DGridDisp.faces.SetOn(1);
  gd3DGridDisp.cellFaceColoring = kFacesByMaterial;
  return mlNewMaterialSetSim(tp.name, realizations, ptCreateMaterialSetFolder(), tp.probabilityDatasets != 0) !=
         nullptr;
}

/*
 * Turns the simulation record and the 3D grid into the parameter files mcmod.par and tsim.par.
 * Both writers take the shared record from tpGetTprogs, open their file through createRunFile and
 * print unlabelled values in a fixed order, so a line added, dropped or moved shifts the meaning
 * of those after it. The first file carries the three chains, the second the axes and run
 * settings, and both name the same two .bgr files. The run folder has to be set in the record
 * beforehand, because the paths are built from it.
 */
#include "geom/borehole/tprogs/TprogsFiles.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "base/Messages.h"
#include "core/files/CardFiles.h"
#include "geom/borehole/tprogs/MarkovChainComputations.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

// Seeds the search in tpActiveCellRange, negative for the top and positive for the bottom, so that
// the first active cell replaces both.
constexpr double kTprogsFilesFloatMax = 3.4028234663852886e38;

// A file of the run folder opened for writing; null after "Could not open file %s for writing.".
std::FILE* createRunFile(const std::string& name) {
  const std::string path = tpRunFilePath(name);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) utMessage(MSG_WARNING, "Could not open file " + path + " for writing.");
  return file;
}

// The first cell size along a world axis: the second entry of its edge offsets.
double firstCellSize(const std::vector<double>& edges) { return edges.size() > 1 ? edges[1] : 0.0; }

// Beyond the running value, or equal to it within 2^-52.
bool reaches(double value, double running, bool above) {
  // The margin grows with the values: two elevations near 100 sum to 200 and count as equal within
  // about 4.4e-14.
  if (std::fabs(value - running) <= std::fabs(value + running) * 0x1p-52) return true;
  return above ? value > running : value < running;
}

// The array is column-major with a stride of 5 whatever n is: row 1, column 2 is a[1 + 5 * 2] =
// a[11], also when only 3 materials are in use.
void writeMatrixLines(std::FILE* file, const double* a, int n) {
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) std::fprintf(file, "%lf\t", a[i + 5 * j]);
    std::fputc('\n', file);
  }
}

// The matrix of the chain's mode, its coinciding diagonal entries kept apart as for the library.
void writeChainMatrix(std::FILE* file, const markovchainrec& chain, int direction, int n) {
  const tpMatrix* matrix = chain.ModeMatrix(chain.mcmodOption);
  if (!matrix) matrix = &chain.transitionRates;  // a hand-edited mode: the rates are the chain's plainest form
  // A local 5 by 5 copy, zero outside the used n by n part, so the adjustment for the library
  // never reaches the matrix stored in the chain.
  double a[25] = {};
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i + 5 * j] = (*matrix)[i][j];
  int state = -1;
  tpSeparateEqualRates(a, state, direction, chain.mcmodOption);
  writeMatrixLines(file, a, n);
}

// "%lf" prints six decimals, so a spacing of 0.3 goes out as 0.300000. The option code depends on
// the direction as well as on the mode, so the raw mode number must not be written in its place.
void writeLags(std::FILE* file, const markovchainrec& chain, int direction) {
  std::fprintf(file, "%d\t%lf\n%d\n", tpLagCount(chain), chain.lagSpacing, tpOptionCode(direction, chain.mcmodOption));
}

void writeAxis(std::FILE* file, double origin, int count, double size) {
  std::fprintf(file, "%s\t%d\t%s\n", daFormatCardReal(origin).c_str(), count, daFormatCardReal(size).c_str());
}

// Minutes and seconds of the local time, each from its own reading of the clock.
int randomSeed() {
  auto part = [](int tm::*field) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? local.*field : -1;
  };
  // 12 minutes and 34 seconds past the hour give 12 * 60 + 34 = 754.
  return part(&tm::tm_min) * 60 + part(&tm::tm_sec);
}

}  // namespace

void tpActiveCellRange(double& top, double& bottom) {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  gridrec& grid = ge3DGrid();
  top = -kTprogsFilesFloatMax;
  bottom = kTprogsFilesFloatMax;
  for (int i = 1; i <= ni; ++i)
    for (int j = 1; j <= nj; ++j)
      for (int k = 1; k <= nk; ++k) {
        // Grid indices start at 1. Missing and inactive cells are passed over before their bounds
        // are asked for, so they cannot widen the range.
        const gridcellrec* cell = geGet3DCell(i, j, k);
        if (!cell || !grid.IsCellActive(static_cast<int>(cell->id()))) continue;
        double x0, x1, y0, y1, z0, z1;
        geGet3DCellBounds(i, j, k, &x0, &x1, &y0, &y1, &z0, &z1);
        if (reaches(z1, top, true)) top = z1;
        if (reaches(z0, bottom, false)) bottom = z0;
      }
}

std::string tpRunFilePath(const std::string& name) {
  // Trailing separators of either kind go first: "/tmp/run//" and "tsim.par" give
  // "/tmp/run/tsim.par".
  std::string folder = tpGetTempDirectory();
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return folder + "/" + name;
}

bool tpCheckLagSpacing(const markovchainrec& chain) {
  // Written as "greater than" so that a NaN spacing is refused along with zero and negative ones.
  if (chain.lagSpacing > 0.0) return true;
  utMessage(MSG_WARNING, "The lag spacing must be greater than 0.");
  return false;
}

bool tpWriteMcmodPar() {
  const tprogsrec& tp = tpGetTprogs();
  // The chains are checked before the file is opened, since opening truncates it: a refused chain
  // leaves an earlier mcmod.par untouched.
  for (const markovchainrec* chain : {&tp.strike, &tp.dip, &tp.vertical})
    if (!tpCheckLagSpacing(*chain)) return false;
  std::FILE* file = createRunFile("mcmod.par");
  if (!file) return false;
  const int n = tp.MaterialCount();
  const int bg = tp.MaterialPosition(tp.background);
  std::fprintf(file, "%d\n", n);
  for (int i = 0; i < n; ++i) std::fprintf(file, "%lf\t", tp.vertical.proportions[i]);
  // Positions count from 0 in the record and from 1 in the file: with materials held in the order
  // 3, 7, 9, background 7 has position 1 and is written as 2. A background that is not among the
  // materials stays -1.
  std::fprintf(file, "\n%d\n", bg < 0 ? -1 : bg + 1);
  for (const char* name : {"mcmod.dbg", "mcmod_tpxyz.bgr", "mcmod_det.bgr"})
    std::fprintf(file, "%s\n", tpRunFilePath(name).c_str());
  std::fputs("0.05\t0.05\t0.05\n", file);
  const gridrec& grid = ge3DGrid();
  // The cell sizes come from the same source as the axes in tsim.par, chosen by the same flag;
  // change both writers together.
  if (tp.needsBackgroundGrid)
    std::fprintf(file, "%s\t%s\t%s\n", daFormatCardReal(tp.tsimGrid.dx).c_str(),
                 daFormatCardReal(tp.tsimGrid.dy).c_str(), daFormatCardReal(tp.tsimGrid.dz).c_str());
  else
    std::fprintf(file, "%s\t%s\t%s\n", daFormatCardReal(firstCellSize(grid.edgesX)).c_str(),
                 daFormatCardReal(firstCellSize(grid.edgesY)).c_str(),
                 daFormatCardReal(firstCellSize(grid.edgesZ)).c_str());
  std::fprintf(file, "%s\n", tpRunFilePath("mcmod_tpxm.eas").c_str());
  writeLags(file, tp.strike, TP_STRIKE);
  writeChainMatrix(file, tp.strike, TP_STRIKE, n);
  std::fprintf(file, "%s\n", tpRunFilePath("mcmod_tpym.eas").c_str());
  writeLags(file, tp.dip, TP_DIP);
  writeChainMatrix(file, tp.dip, TP_DIP, n);
  std::fprintf(file, "%s\n", tpRunFilePath("mcmod_tpzm.eas").c_str());
  writeLags(file, tp.vertical, TP_VERTICAL);
  // In ratio mode the vertical chain gives a data file and a lag number where its matrix would
  // stand. The strike and dip chains write a matrix in every mode.
  if (tp.vertical.mcmodOption == TP_MODE_RATIO)
    std::fprintf(file, "%s\n%d\n", tpRunFilePath("datatpz.eas").c_str(), tp.vertical.discreteLag);
  else
    writeChainMatrix(file, tp.vertical, TP_VERTICAL, n);
  // Output is buffered, so a full disk may show only at closing; the result is then false without
  // a message.
  return std::fclose(file) == 0;
}

bool tpWriteTsimPar(double& zTop, double& zBottom) {
  tprogsrec& tp = tpGetTprogs();
  std::FILE* file = createRunFile("tsim.par");
  if (!file) return false;
  const gridrec& grid = ge3DGrid();
  // Must run before the axes are written, as the vertical axis uses both results. The layer
  // thickness is also stored in the record: a top of 30 and a bottom of 10 over 10 layers give
  // 2.0.
  if (tp.tsimOption == 1) {
    tpActiveCellRange(zTop, zBottom);
    tp.hufDz = (zTop - zBottom) / tp.hufLayers;
  }
  const int n = tp.MaterialCount();
  std::fprintf(file, "%d\n", n);
  for (int i = 0; i < n; ++i) std::fprintf(file, "%s\t", daFormatCardReal(tp.vertical.proportions[i]).c_str());
  std::fprintf(file, "\n%s\n2\n1\n%s\n", tpRunFilePath("tsim.bgr").c_str(), tpRunFilePath("tsim.dbg").c_str());
  std::fprintf(file, "%d\n%d\n", randomSeed(), tp.realizations);
  const tsimgridrec& g = tp.tsimGrid;
  if (tp.needsBackgroundGrid) {
    writeAxis(file, g.x0, g.nx, g.dx);
    writeAxis(file, g.y0, g.ny, g.dy);
    writeAxis(file, g.z0, g.nz, g.dz);
  } else {
    // Without a background grid the horizontal axes start at 0 rather than at the grid's origin.
    // The vertical axis starts at the lowest active bottom for HUF output, at the grid's origin
    // when there are several layers, and otherwise at 0 with a size of 1.
    writeAxis(file, 0.0, grid.countX, firstCellSize(grid.edgesX));
    writeAxis(file, 0.0, grid.countY, firstCellSize(grid.edgesY));
    if (tp.tsimOption == 1)
      writeAxis(file, zBottom, tp.hufLayers, tp.hufDz);
    else if (grid.countZ > 1)
      writeAxis(file, grid.originZ, grid.countZ, firstCellSize(grid.edgesZ));
    else
      std::fprintf(file, "%s\t%d\t%lf\n", daFormatCardReal(0.0).c_str(), grid.countZ, 1.0);
  }
  std::fputs("1\t4\n1\n0.001\n", file);
  // The two .bgr names must match those in mcmod.par.
  for (const char* name : {"mcmod_tpxyz.bgr", "mcmod_det.bgr", "data.eas"})
    std::fprintf(file, "%s\n", tpRunFilePath(name).c_str());
  // The azimuth is added to the grid's rotation: 30 and 15 are written as 45.
  std::fprintf(file, "0.0\t%s\n0.\t0.\njunkaz.bgr\njunkdip.bgr\n",
               daFormatCardReal(grid.rotation + tp.azimuth).c_str());
  std::fprintf(file, "%d\t%s\t-1\n0.4\n", tp.quenchIterations, daFormatCardReal(tp.quenchTolerance).c_str());
  return std::fclose(file) == 0;
}

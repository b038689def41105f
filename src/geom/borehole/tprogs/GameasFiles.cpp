/*
 * Prepares the input files of GAMEAS from the boreholes and turns its measurements into a Markov
 * chain. The parameter file names data.eas as input and datatpz.eas as the file read back later,
 * so it and one of the two data writers have to run before the measurements can be read. Columns
 * and matrix rows follow the order of the record's material list, which must therefore not change
 * between writing and reading. The same test picks the boreholes for writing, counting and lens
 * lengths.
 */
#include "geom/borehole/tprogs/GameasFiles.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "core/files/CardFiles.h"
#include "core/view/GridCoordinates.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/tprogs/MarkovChainComputations.h"
#include "geom/borehole/tprogs/TprogsFiles.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"

namespace {

constexpr double kFloatMax = 3.4028234663852886e38;
constexpr double kEpsilon = 2.220446049250313e-16;

// The tolerance grows with the size of the values; for two zeros it is 0, so beyond answers false
// and equalWithin true.
bool beyond(double a, double b) { return a - b > std::fabs(a + b) * kEpsilon; }
bool equalWithin(double a, double b) { return std::fabs(a - b) <= std::fabs(a + b) * kEpsilon; }

bool gridExists() { return ge3DGrid().exists(); }

std::vector<const boreholerec*> takingPart() {
  std::vector<const boreholerec*> holes;
  for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next)
    if (tpBoreholeTakesPart(b)) holes.push_back(b);
  return holes;
}

std::FILE* createFile(const char* name, int failureType) {
  const std::string path = tpRunFilePath(name);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) utMessage(failureType, "Could not open file " + path + " for writing.");
  return file;
}

void writeDataHeader(std::FILE* file) {
  const tprogsrec& tp = tpGetTprogs();
  // Three coordinate columns come before one column per material, so 4 materials give 7.
  std::fprintf(file, "Data\n%d\nx\t= strike\ny\t= dip\nz\t= elevation\n", tp.MaterialCount() + 3);
  for (int id : tp.materials) std::fprintf(file, "%d\t= %s\n", id, tpMaterialName(id).c_str());
}

// x and y in the 3D grid's frame when there is a grid; z stays the world elevation.
void writeSample(std::FILE* file, double x, double y, const std::string& z, int material) {
  if (gridExists()) {
    double gz = 0.0;
    WorldToGridCoordinates(x, y, 0.0, &x, &y, &gz, kGrid3d);
  }
  std::fprintf(file, "%s\t %s\t %s", daFormatCardReal(x).c_str(), daFormatCardReal(y).c_str(), z.c_str());
  // One indicator per material in the header's order: with materials 1, 2, 5, a sample of 2 ends
  // in 0 1 0. A material that is not in the list gives only zeros.
  for (int id : tpGetTprogs().materials) std::fputs(id == material ? "\t1" : "\t0", file);
  std::fputc('\n', file);
}

// Total interval thickness per material of the borehole.
std::map<int, double> thicknessByMaterial(const boreholerec* b) {
  std::map<int, double> totals;
  // The upper contact names the interval's material; the last contact only closes the interval
  // above it.
  for (const contactrec* c = b->contacts; c && c->below; c = c->below) totals[c->hguId] += c->z - c->below->z;
  return totals;
}

}  // namespace

// The first contact picks the grid column, and the borehole must overlap the height range of that
// column's active cells. With active cells from 0 to 50, a borehole from 60 to 40 is in, while one
// from 80 to 50 only touches and is out.
bool tpBoreholeInGrid(const boreholerec* borehole) {
  if (!gridExists() || !borehole || !borehole->contacts) return false;
  const contactrec* first = borehole->contacts;
  int px = -1, py = -1, pz = -1;
  geLocate3DPoint(first->x, first->y, first->z, &px, &py, &pz);
  if (px < 0 || py < 0) return false;
  gridrec& grid = ge3DGrid();
  // Start values the wrong way round: a column without active cells keeps them, and both
  // comparisons at the end fail.
  double lo = kFloatMax, hi = -kFloatMax;
  for (int layer = 0; layer < grid.countZ; ++layer) {
    int i = 0, j = 0, k = 0;
    geCellPositionsTo3DIJK(px, py, layer, &i, &j, &k);
    const gridcellrec* cell = geGet3DCell(i, j, k);
    if (!cell || !grid.IsCellActive(static_cast<int>(cell->id()))) continue;
    double x0, x1, y0, y1, z0, z1;
    geGet3DCellBounds(i, j, k, &x0, &x1, &y0, &y1, &z0, &z1);
    lo = std::min(lo, z0);
    hi = std::max(hi, z1);
  }
  return beyond(borehole->top.z, lo) && beyond(hi, borehole->bottom.z);
}

bool tpBoreholeTakesPart(const boreholerec* borehole) {
  return !gridExists() || tpBoreholeInGrid(borehole) || tpGetTprogs().useAllBoreholes;
}

bool tpWriteGameasPar(double lagSpacing, int lagCount) {
  std::FILE* file = createFile("gameas.par", MSG_ERROR);
  if (!file) return false;
  const tprogsrec& tp = tpGetTprogs();
  const int n = tp.MaterialCount();
  std::fprintf(file, "START OF PARAMETERS\n%s\n1  2  3\n%d", tpRunFilePath("data.eas").c_str(), n);
  // The material columns start at 4, after the three coordinates that the data writers put first.
  for (int column = 4; column <= n + 3; ++column) std::fprintf(file, "\t%d", column);
  std::fprintf(file, "\n-1.\t2.\n%s\n%d\n%s\n%s\n1\n", tpRunFilePath("datatpz.eas").c_str(), lagCount,
               daFormatCardReal(lagSpacing).c_str(), daFormatCardReal(lagSpacing / 2.0).c_str());
  // The count n * n announces the pair lines that follow, so the two must stay in step: 2
  // materials give 4 lines.
  std::fprintf(file, "%s  90.0  0.25  -90.0  22.50  0.25\n%d\n", daFormatCardReal(tp.azimuth).c_str(), n * n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) std::fprintf(file, "%d\t%d\t11\n", i, j);
  // Closing flushes the buffered text, so a write that fails only then is still reported to the
  // caller.
  return std::fclose(file) == 0;
}

bool tpWriteGameasData(double lagSpacing) {
  // Written as a negation so that NaN is refused too.
  if (!(lagSpacing > 0.0)) {
    utMessage(MSG_WARNING, "The lag spacing must be greater than 0.");
    return false;
  }
  std::FILE* file = createFile("data.eas", MSG_WARNING);
  if (!file) return false;
  writeDataHeader(file);
  for (const boreholerec* b : takingPart()) {
    for (const contactrec* c = b->contacts; c && c->below; c = c->below) {
      const double d = c->z - c->below->z;
      // Cuts the interval into equal pieces shorter than a third of the lag and samples the middle
      // of each. With a lag of 3 and an interval from 10 down to 8.5, m is 2 and step 0.75, giving
      // samples at 9.625 and 8.875. An interval of no thickness still gets one sample.
      const int m = std::max(1, static_cast<int>(d / (lagSpacing / 3.0)) + 1);
      const double step = d / m;
      for (int s = 0; s < m; ++s) writeSample(file, c->x, c->y, daFormatCardReal(c->z - step / 2.0 - s * step), c->hguId);
    }
  }
  return std::fclose(file) == 0;
}

// Writes one sample per borehole, its thickest material, at a fixed z of 0.5. It uses the same
// file name as tpWriteGameasData, so whichever runs last decides what data.eas holds.
bool tpWriteGameasColumnData() {
  std::FILE* file = createFile("data.eas", MSG_WARNING);
  if (!file) return false;
  writeDataHeader(file);
  for (const boreholerec* b : takingPart()) {
    if (!b->contacts) continue;
    const std::map<int, double> totals = thicknessByMaterial(b);
    int predominant = -1;
    double best = 0.0;
    for (int id : tpGetTprogs().materials) {
      const auto it = totals.find(id);
      const double total = it == totals.end() ? 0.0 : it->second;
      // The first material is taken whatever its total; on a tie the later one in the list wins.
      if (predominant < 0 || total > best || equalWithin(total, best)) predominant = id, best = total;
    }
    writeSample(file, b->contacts->x, b->contacts->y, "0.5", predominant);
  }
  return std::fclose(file) == 0;
}

void tpMeasureEmbeddedFromBoreholes(markovchainrec& chain) {
  const tprogsrec& tp = tpGetTprogs();
  const int n = tp.MaterialCount();
  tpMatrix q{};
  double longest = 0.0;
  for (const boreholerec* b : takingPart()) {
    // A transition needs two intervals and so three contacts; four contacts give two transitions.
    for (const contactrec* c = b->contacts; c && c->below && c->below->below; c = c->below) {
      const int from = tp.MaterialPosition(c->hguId), to = tp.MaterialPosition(c->below->hguId);
      if (from >= 0 && to >= 0) q[from][to] += 1.0;
    }
    const double length = b->top.z - b->bottom.z;
    if (length > longest || equalWithin(length, longest)) longest = length;
  }
  chain.maxLag = longest;
  tpVector rowSums{};
  double total = 0.0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j)
      if (j != i) rowSums[i] += q[i][j];
    total += rowSums[i];
  }
  // Without any change of material there is nothing to divide by; the embedded values stay as they
  // were, though maxLag is already set.
  if (total == 0.0) return;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      if (i == j) continue;
      // With 3 and 1 transitions in a row and 8 in total, the probabilities are 0.75 and 0.25 and
      // the frequencies 0.375 and 0.125.
      chain.embeddedTPs[i][j] = rowSums[i] != 0.0 ? q[i][j] / rowSums[i] : 0.0;
      chain.embeddedFreqs[i][j] = q[i][j] / total;
    }
}

bool tpReadMeasuredTPs(markovchainrec& chain) {
  const tprogsrec& tp = tpGetTprogs();
  const int n = tp.MaterialCount();
  std::FILE* file = std::fopen(tpRunFilePath("datatpz.eas").c_str(), "rb");
  if (!file) return false;
  std::string line;
  // Read into a copy, so that a refused file leaves the chain as it was.
  tpVector proportions = chain.proportions;
  if (ioReadLine(line, file))
    for (int i = 0; i < n; ++i) ioReadDouble(line, proportions[i]);
  for (int skip = 0; skip < n * n + 2 && ioReadLine(line, file); ++skip) {
  }
  // The lags are as many as the lines present.
  std::vector<double> lags;
  std::vector<tpMatrix> matrices;
  while (ioReadLine(line, file)) {
    double lag = 0.0;
    if (!ioReadDouble(line, lag)) continue;
    tpMatrix t{};
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) ioReadDouble(line, t[i][j]);
    lags.push_back(lag);
    matrices.push_back(t);
  }
  std::fclose(file);
  // The rates below need three lags, and the first slope divides by the first lag.
  if (lags.size() < 3 || lags[0] == 0.0) {
    utMessage(MSG_WARNING, "GAMEAS measured fewer than three lags or a first lag of 0: the rates cannot be estimated.");
    return false;
  }
  chain.proportions = proportions;
  chain.measuredLags = lags;
  chain.measuredTPs = matrices;
  // Units per material end where the next contact changes material or is the last contact.
  tpVector units{}, thickness{};
  for (const boreholerec* b : takingPart())
    for (const contactrec* c = b->contacts; c && c->below; c = c->below) {
      const int m = tp.MaterialPosition(c->hguId);
      if (m < 0) continue;
      thickness[m] += c->z - c->below->z;
      // Neighbouring intervals of one material count as a single unit, closed by the lowest of
      // them.
      if (!c->below->below || c->below->hguId != c->hguId) units[m] += 1.0;
    }
  const tpMatrix &t0 = matrices[0], &t1 = matrices[1], &t2 = matrices[2];
  const double h0 = lags[0], h1 = lags[1], h2 = lags[2];
  int position = 0;
  for (int id : tp.materials) {
    const int i = position++;
    for (int j = 0; j < n; ++j) {
      if (j == i) continue;
      // Slopes over the first three lags, the first starting from a probability of 0 at lag 0. The
      // weights add up to 1: slopes of 0.1, 0.08 and 0.06 give a rate of 0.0886.
      const double s1 = t0[i][j] / h0, s2 = (t1[i][j] - t0[i][j]) / (h1 - h0), s3 = (t2[i][j] - t1[i][j]) / (h2 - h1);
      chain.transitionRates[i][j] = 0.29 * s2 + 0.57 * s1 + 0.14 * s3;
    }
    double lens = 1.0;
    if (beyond(thickness[i], 0.0) && !equalWithin(units[i], 0.0)) {
      // The mean thickness of a unit: intervals of 2 and 3 lying on each other make one unit, so
      // the lens is 5 and the diagonal rate -0.2.
      lens = thickness[i] / units[i];
    } else {
      utMessage(MSG_WARNING, "Lenswidth for " + tpMaterialName(id) +
                                 " was less than or equal to zero.  Default value of 1.0 was assigned.  Enter "
                                 "correct value.");
    }
    chain.lensLengths[i] = lens;
    chain.transitionRates[i][i] = -1.0 / lens;
  }
  // Comes last, when proportions, measurements, lens lengths and rates are all in the chain.
  tpComputeEntropyFactors(chain);
  return true;
}

/*
 * Reads the run, flag, grid, component and output cards and turns the grid card into a 3D grid.
 * chiReadSimulationFlags must run early, as its stored flags steer later readers, such as the
 * coordinate flag that selects the grid reader. The grid is first collected in a chigridblock,
 * whose x, y and z hold cell edges counted from 0. chiGridBlocksUsable then checks it and
 * chiApplyGridBlocks builds from it; both ask chiGridKept whether the existing grid stays, in
 * which case the edges read are not used.
 */
#include "models/utchem/UtchemImportHeader.h"

#include <algorithm>
#include <string>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/OrthoView.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemCardFormat.h"
#include "models/utchem/UtchemCardRecognition.h"
#include "models/utchem/UtchemImportLines.h"
#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSpecies.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Widths read one per cell, a repeat group giving its value to the next cells.
bool readWidthList(std::FILE* file, std::vector<double>& edges, int n) {
  chilistreader list(file);
  for (int i = 1; i <= n;) {
    double width = 0.0;
    int repeat = 0;
    if (!list.Next(width, repeat)) return false;
    // The repeat counts the cells after the first: width 5 with a repeat of 2 gives the edges 5,
    // 10 and 15. A group longer than the cells left is cut at n.
    for (int r = 0; r <= repeat && i <= n; ++r, ++i) edges[i] = edges[i - 1] + width;
  }
  return true;
}

// Lines of a first index, a last index and a width until a last index reaches n.
bool readWidthRanges(std::FILE* file, std::vector<double>& widths, int n) {
  std::string line;
  // Stores plain widths, which the caller must pass to sumWidths. With n = 5, "1 3 10" and "4 5
  // 20" give 10, 10, 10, 20, 20 and then the edges 0, 10, 20, 30, 50, 70. Summing waits until the
  // end because a later line may overwrite cells of an earlier one.
  for (int last = 0; last < n;) {
    int first = 0;
    double width = 0.0;
    if (!chiReadLine(file, line)) return false;
    if (chiReadValues(line, first, last) < 2 || !ioReadDouble(line, width)) return false;
    // Starting at 1 or above keeps element 0, the first edge, at zero.
    for (int i = std::max(first, 1); i <= std::min(last, n); ++i) widths[i] = width;
  }
  return true;
}

void sumWidths(std::vector<double>& edges) {
  for (std::size_t i = 1; i < edges.size(); ++i) edges[i] += edges[i - 1];
}

bool readCartesian(std::FILE* file, int idxyz, chigridblock& g) {
  std::vector<double>* axes[3] = {&g.x, &g.y, &g.z};
  const int counts[3] = {g.nx, g.ny, g.nz};
  std::string line;
  if (idxyz == 0) {
    double d[3] = {0.0, 0.0, 0.0};
    if (!chiReadCardLine(file, line)) return false;
    for (double& value : d) ioReadDouble(line, value);
    for (int a = 0; a < 3; ++a)
      for (int i = 1; i <= counts[a]; ++i) (*axes[a])[i] = (*axes[a])[i - 1] + d[a];
    return true;
  }
  // The three axes follow one another, each with its own headings. Other values of idxyz read
  // nothing and leave the edges at zero, which passes chiGridBlocksUsable only if the existing
  // grid is kept.
  for (int a = 0; a < 3 && (idxyz == 1 || idxyz == 2); ++a) {
    if (!chiSkipLines(file, 3)) return false;
    if (idxyz == 2 && !readWidthList(file, *axes[a], counts[a])) return false;
    if (idxyz == 1) {
      if (!readWidthRanges(file, *axes[a], counts[a])) return false;
      sumWidths(*axes[a]);
    }
  }
  return true;
}

// Radial grids: widths of the columns and layers; the largest of NX further values is the one row.
bool readCoord3(std::FILE* file, int idxyz, chigridblock& g) {
  if (idxyz != 2) return true;
  if (!chiSkipLines(file, 3) || !readWidthList(file, g.x, g.nx) || !chiSkipLines(file, 3)) return false;
  chilistreader list(file);
  double largest = 0.0;
  for (int i = 0; i < g.nx;) {
    double value = 0.0;
    int repeat = 0;
    if (!list.Next(value, repeat)) return false;
    largest = std::max(largest, value);
    // A value with a repeat of 2 stands for three of the NX values, so the loop must advance by
    // three to end at the right place.
    i += repeat + 1;
  }
  // Sets the far edge of the first row. With more rows the later edges stay zero, so such a block
  // passes only when the existing grid is kept.
  if (g.ny >= 1) g.y[1] = largest;
  return chiSkipLines(file, 3) && readWidthList(file, g.z, g.nz);
}

// Corner points in the x-z plane relative to the first; lines past the last edge have none to fill.
bool readCoord4(std::FILE* file, int idxyz, chigridblock& g) {
  if (!chiSkipLines(file, 3)) return false;
  std::string line;
  double x0 = 0.0, z0 = 0.0;
  bool dropped = false;
  // The card has a line for each corner of the x-z plane; the product is formed in 64 bits.
  const long long lines = static_cast<long long>(g.nx + 1) * (g.nz + 1);
  for (long long k = 0; k < lines; ++k) {
    double x = 0.0, z = 0.0;
    if (!chiReadLine(file, line)) return false;
    ioReadDouble(line, x);
    ioReadDouble(line, z);
    if (k == 0) {
      // The first corner becomes the zero of both axes, so x[0] and z[0] keep the 0 they were
      // given.
      x0 = x, z0 = z;
      continue;
    }
    if (k <= g.nx) g.x[k] = x - x0;
    if (k <= g.nz) g.z[k] = z - z0;
    dropped = dropped || (k > g.nx && k > g.nz);
  }
  if (dropped) utMessage(MSG_WARNING, "Corner points beyond the grid's last edges were not used.");
  if (idxyz == 0) return chiReadLine(file, line);
  if (idxyz == 1) {
    if (!chiSkipLines(file, 3) || !readWidthRanges(file, g.y, g.ny)) return false;
    sumWidths(g.y);
    return true;
  }
  if (idxyz == 2) return chiSkipLines(file, 3) && readWidthList(file, g.y, g.ny);
  return true;
}

// Demands strictly growing edges: equal neighbours, a cell without width, fail, and the negated
// comparison lets a NaN fail as well.
bool ascending(const std::vector<double>& edges) {
  for (std::size_t i = 1; i < edges.size(); ++i)
    if (!(edges[i] > edges[i - 1])) return false;
  return true;
}

// The file's k-th component: the standard ones first, then the further lists in their order.
std::vector<chspeciesrec*> fileComponents(chsimrec& sim, int n) {
  std::vector<chspeciesrec*> further;
  for (int kind = CH_NAPL; kind <= CH_OTHER; ++kind)
    for (chspeciesrec& s : *sim.FurtherList(kind)) further.push_back(&s);
  // What the further lists do not account for must be standard: with n = 9 and three further
  // species, the first six standard ones are listed. If the further lists alone exceed n, the
  // result is longer than n, so callers must check their own indices.
  const int standard = std::clamp(n - static_cast<int>(further.size()), 0, 8);
  std::vector<chspeciesrec*> list;
  for (int k = 0; k < standard; ++k) list.push_back(&sim.standard[k]);
  list.insert(list.end(), further.begin(), further.end());
  return list;
}

}  // namespace

bool chiReadRunNumberAndTitle(std::FILE* file, chsimrec& sim) {
  if (chiReadCardHeader(file) != CH_CARD_RUN_NUMBER || !chiReadLine(file, sim.title.runNumber)) return false;
  if (chiReadCardHeader(file) != CH_CARD_TITLE) return false;
  for (std::string& line : sim.title.title)
    if (!chiReadLine(file, line)) return false;
  return true;
}

bool chiReadSimulationFlags(std::FILE* file, chsimrec& sim) {
  std::string line;
  if (!chiReadCardLine(file, line)) return false;
  int imode = 1, imes = 1, idispc = 0, icwm = 0, icap = 0, ireact = 0, ibio = 0, icoord = 1, itreac = 0, itc = 0,
      igas = 0, ieng = 0;
  auto& f = sim.importedFlags;
  const int read = chiReadValues(line, imode, imes, idispc, icwm, icap, ireact, ibio, icoord, itreac, itc, igas, ieng);
  // All twelve flags are required; a shorter line ends the import before anything is stored.
  if (read < 12) return false;
  if (imode != 1) sim.title.restart = 1;
  // Shifts the file's number down by one, with 0 and 1 both becoming 0 and 2 becoming 1.
  sim.title.dispersionMethod = idispc > 0 ? idispc - 1 : idispc;
  f[CH_IMP_IMES] = imes, f[CH_IMP_ICWM] = icwm, f[CH_IMP_ICAP] = icap, f[CH_IMP_IREACT] = ireact;
  f[CH_IMP_IBIO] = ibio, f[CH_IMP_ICOORD] = icoord, f[CH_IMP_ITREAC] = itreac, f[CH_IMP_ITC] = itc;
  f[CH_IMP_IGAS] = igas, f[CH_IMP_IENG] = ieng;
  // Most unsupported features are reported and the import goes on; tracer reactions are the
  // exception and end it.
  if (icwm != 0) utMessage(MSG_WARNING, "KVX does not support the concentration well model.");
  if (icap != 0) utMessage(MSG_WARNING, "KVX does not support the capacitance model or dual porosity.");
  if (ireact != 0) utMessage(MSG_WARNING, "KVX does not support gel reactions.");
  if (icoord != 1) utMessage(MSG_WARNING, "KVX only supports the cartesian coordinate system.");
  if (itreac != 0) {
    utMessage(MSG_WARNING, "KVX does not support tracer reactions.");
    return false;
  }
  if (ieng != 0) utMessage(MSG_WARNING, "KVX does not allow temperature variation.");
  sim.time.autoTimeStep = imes > 1 ? 1 : 0;
  return true;
}

bool chiReadGridBlocks(std::FILE* file, chsimrec& sim, chigridblock& g) {
  std::string line;
  if (!chiReadCardLine(file, line)) return false;
  int idxyz = 0, iunit = 0;
  chiReadValues(line, g.nx, g.ny, g.nz, idxyz, iunit);
  const auto inRange = [](int n) { return n >= 1 && n <= kMaxGridAxisCells; };
  // Checked before the edge vectors are sized from these counts. The product is taken in 64 bits
  // because three counts that are fine alone can overflow an int together.
  if (!inRange(g.nx) || !inRange(g.ny) || !inRange(g.nz) ||
      static_cast<long long>(g.nx) * g.ny * g.nz > kMaxGridCells) {
    utMessage(MSG_ERROR, "The grid block card's cell counts lie outside what a grid can hold.");
    return false;
  }
  sim.importedFlags[CH_IMP_IUNIT] = iunit;
  sim.title.IUNIT = iunit == 1 ? 1 : 0;
  // n cells have n + 1 edges. Element 0 stays zero as the start of the axis and the readers fill 1
  // to n.
  g.x.assign(g.nx + 1, 0.0), g.y.assign(g.ny + 1, 0.0), g.z.assign(g.nz + 1, 0.0);
  // Unlisted coordinate values read no widths, so the zero edges are acceptable only where the
  // existing grid is kept.
  switch (sim.importedFlags[CH_IMP_ICOORD]) {
    case 1: return readCartesian(file, idxyz, g);
    case 2: return false;
    case 3: return readCoord3(file, idxyz, g);
    case 4: return readCoord4(file, idxyz, g);
    default: return true;
  }
}

bool chiReadComponents(std::FILE* file, chsimrec& sim) {
  std::string line;
  if (!chiReadCardLine(file, line)) return false;
  int n = 0, no = 0, ntw = 0, nta = 0, ngc = 0, ng = 0, noth = 0;
  // ngc and ng are read to reach noth, the number behind them, and are not used further.
  chiReadValues(line, n, no, ntw, nta, ngc, ng, noth);
  for (int count : {no, ntw, nta, noth})
    if (!chiCountInRange(count, kChMaxSpeciesCount)) return false;
  if (!chiCountInRange(n, 8 + 4 * kChMaxSpeciesCount)) return false;
  std::vector<std::string> names(n);
  if (!chiSkipLines(file, 3)) return false;
  for (std::string& name : names) {
    if (!chiReadLine(file, name)) return false;
    chiClassifyLine(name);  // trims it
  }
  if (!chiReadCardLine(file, line)) return false;
  std::vector<int> flags;
  // Stops at the first missing flag; components without one are later marked unused.
  for (int flag = 0, k = 0; k < n && ioReadInt(line, flag); ++k) flags.push_back(flag);
  // Every species built has an identity of its own, by which the combinations refer to it.
  const auto fresh = [](std::vector<chspeciesrec>& list, int count) {
    list.clear();
    for (int k = 0; k < count; ++k) list.emplace_back();
  };
  fresh(sim.napl, no), fresh(sim.waterTracers, ntw), fresh(sim.otherTracers, nta), fresh(sim.otherSpecies, noth);
  chRefreshSpeciesNames(sim);
  // Standard components the file does not list are not used.
  for (chspeciesrec& s : sim.standard) s.ICF = 0;
  // The pointers lead into the vectors filled just above, so the lists must not be resized from
  // here on.
  const std::vector<chspeciesrec*> list = fileComponents(sim, n);
  for (std::size_t k = 0; k < list.size(); ++k) {
    // The component at position CH_POLYMER gets 0 whatever its flag says.
    list[k]->ICF = k != CH_POLYMER && k < flags.size() && flags[k] != 0 ? 1 : 0;
    // The writer names unused components "none"; they keep their own names, by which the
    // biodegradation cards tell components apart.
    if (k < names.size() && (list[k]->ICF || names[k] != "none")) chSetSpeciesName(*list[k], names[k], list[k]->kind);
  }
  chRefreshSpeciesNames(sim);
  return true;
}

bool chiReadOutputOptions(std::FILE* file, chsimrec& sim) {
  std::string line;
  if (chiReadCardHeader(file) != CH_CARD_OUTPUT_TIMES || !chiReadLine(file, line)) return false;
  int icumtm = 0, istop = 0, ioutkvx = 0;
  chiReadValues(line, icumtm, istop, ioutkvx);
  // The card with the restart file's name is expected only when both conditions hold, so restart
  // must already be set from the simulation flags.
  if (sim.title.restart && ioutkvx == 1) {
    if (!chiReadCardLine(file, line)) return false;
    line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == '"' || c == ' '; }), line.end());
    sim.title.restartFile = line;
  }
  // The first of these two lines is passed over; the values come from the second.
  if (!chiReadCardLine(file, line) || !chiReadCardLine(file, line)) return false;
  int ipres = 0, ipsat = 0, ipctot = 0;
  chiReadValues(line, ipres, ipsat, ipctot);
  auto& f = sim.importedFlags;
  int printed[7] = {0, 0, 0, 0, 0, 0, 0};
  // Goes on behind the three values already taken from the same line.
  int read = chiReadValues(line, printed[0], printed[1], printed[2], printed[3], printed[4], printed[5], printed[6]);
  // The flags are stored by offset, so the seven constants from CH_IMP_IPTRAC on must stay
  // consecutive and in the file's order. Values missing from the line leave their flags unchanged.
  for (int i = 0; i < read; ++i) f[CH_IMP_IPTRAC + i] = printed[i];
  int ickl = 0, ivis = 0, iper = 0, icnm = 0, icse = 0, iads = 0, ivel = 0, irkf = 0, iphse = 0;
  if (!chiReadCardLine(file, line)) return false;
  chiReadValues(line, ickl, ivis, iper, icnm, icse);
  if (!chiReadCardLine(file, line)) return false;
  chiReadValues(line, iads, ivel, irkf, iphse);
  // These lines are read to get past them: a count and, if it is positive, one more line. Neither
  // is stored.
  if (f[CH_IMP_IPOBS] == 1) {
    int observed = 0;
    if (!chiReadCardLine(file, line)) return false;
    ioReadInt(line, observed);
    if (observed > 0 && !chiReadCardLine(file, line)) return false;
  }
  // The options are set after the last line has been read, so a missing line leaves them as they
  // were.
  sim.time.ICUMTM = icumtm != 0, sim.time.ISTOP = istop != 0;
  choutputrec& o = sim.output;
  o.IPRES = ipres != 0, o.IPSAT = ipsat != 0, o.IPCTOT = ipctot != 0, o.IADS = iads != 0, o.ICKL = ickl != 0;
  o.IVEL = ivel != 0, o.IVIS = ivis != 0, o.IPER = iper != 0, o.ICNM = icnm != 0, o.IRKF = irkf != 0;
  o.IPHSE = iphse != 0, o.ICSE = icse != 0, o.phasePressureData = 0;
  return true;
}

// Compares the cell counts alone; a file with the same counts but other widths leaves the existing
// grid and its widths in place.
bool chiGridKept(const chigridblock& block) {
  const chgridcounts n = chGetGridCounts();
  return ge3DGrid().exists() && n.nx == block.nx && n.ny == block.ny && n.nz == block.nz;
}

bool chiGridBlocksUsable(const chigridblock& block) {
  if (chiGridKept(block) || (ascending(block.x) && ascending(block.y) && ascending(block.z))) return true;
  utMessage(MSG_ERROR, "The grid block card gives cells without width; the 3D grid was not replaced.");
  return false;
}

bool chiApplyGridBlocks(const chigridblock& block, const double origin[3], double rotation) {
  if (chiGridKept(block)) return true;
  // Held just for the deletion, so that the simulation the importer has already installed outlives
  // the old grid.
  chSetKeepSimulation(true);
  daDelete3DGridData(0);
  chSetKeepSimulation(false);
  gridcreaterec p;
  p.numCellsX = block.nx, p.numCellsY = block.ny, p.numCellsZ = block.nz;
  // Edges start at 0, so the last one is the length of the axis: edges 0, 10, 30 give 30.
  p.lengthX = block.x.back(), p.lengthY = block.y.back(), p.lengthZ = block.z.back();
  p.originX = origin[0], p.originY = origin[1], p.originZ = origin[2];
  p.rotation = rotation;
  gridrec& g = ge3DGrid();
  // The creation record p carries no edges, so they are placed in the grid record before the build
  // and after the deletion.
  g.edgesX = block.x, g.edgesY = block.y, g.edgesZ = block.z;
  bool built = false;
  try {
    built = fdiBuildGridFromEdges(p, mlGetDefaultMaterialId(), nullptr, nullptr, nullptr, false);
  } catch (const GridMemoryError& error) {
    // Running out of memory is reported here and turned into false, on which the importer deletes
    // the simulation.
    utMessage(MSG_ERROR, error.what());
  }
  if (!built) return false;
  orSetOrthoMode(1);
  // The simulation's arrays must match the new cell counts before the later sections are read.
  if (chsimrec* sim = chGetSimulation()) chFitSimulationArrays(*sim);
  drRequestRedraw(0);
  return true;
}

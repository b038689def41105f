/*
 * Writes the opening and reservoir cards of the UTCHEM input file: header, simulation flags, grid
 * sizes, components, output options and initial reservoir state. Values come from the simulation
 * record, grid dimensions and cell sizes from the current 3D grid. The component cards and the
 * later cards that list components all take their order from chWrittenComponents(), so entries
 * agree by position. Flags that announce optional cards, such as gas or restart, are derived from
 * the same fields that later decide whether those cards are written.
 */
#include "models/utchem/UtchemReservoirCards.h"

#include <string>
#include <vector>

#include "base/Messages.h"
#include "base/units/Units.h"
#include "geom/grid/GridCellSizes.h"
#include "geom/grid/GridRecord.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemCardFormat.h"
#include "models/utchem/UtchemSpecies.h"

namespace {

void writeCC(std::FILE* file, int count) {
  for (int i = 0; i < count; ++i) std::fputs("CC\n", file);
}

// Ten values a line.
void writeValueList(std::FILE* file, const std::vector<double>& values) {
  // A line ends after every tenth value and after the last one: 23 values give lines of 10, 10 and
  // 3. An empty list writes nothing, not even a newline.
  for (std::size_t n = 1; n <= values.size(); ++n)
    std::fprintf(file, n % 10 == 0 || n == values.size() ? "%lf\n" : "%lf ", values[n - 1]);
}

enum Axis { AXIS_X, AXIS_Y, AXIS_Z };

// The size along the axis of the grid cell at row, column and layer (1-based).
double cellSize(int row, int column, int layer, Axis axis) {
  double d[3] = {0.0, 0.0, 0.0};
  geGet3DCellSize(row, column, layer, &d[0], &d[1], &d[2]);
  return d[axis];
}

// The stored method is not the card value: 0 stays 0, 1 becomes 2 and 2 becomes 3. Other values
// are written as 2.
int idispc(int dispersionMethod) {
  if (dispersionMethod == 0) return 0;
  return dispersionMethod == 2 ? 3 : 2;
}

// Applies only to a component whose aqueous array is empty: 1.0 for water, 0.009 for chloride and
// calcium, 0 for the rest.
double aqueousDefault(int kind) {
  if (kind == CH_WATER) return 1.0;
  return kind == CH_CHLORIDE || kind == CH_CALCIUM ? 0.009 : 0.0;
}

}  // namespace

// Gas has no flag of its own; the used flag of the second alcohol stands for it. The IGAS value
// and the gas saturation cards both ask here, so they stay in step.
int chGasFlag(const chsimrec& sim) { return chCardFlag(sim.standard[CH_ALCOHOL2].ICF); }

void chiWriteHeader(std::FILE* file, chsimrec& sim) {
  const gridrec& grid = ge3DGrid();
  const chgridcounts n = chGetGridCounts();
  std::string units;
  gnFormatLengthUnits(units);
  chiWriteRuleLine(file);
  std::fputs("CC\nCC BRIEF DESCRIPTION OF DATA SET: UTCHEM (VERSION 9.0)\nCC\n", file);
  chiWriteRuleLine(file);
  writeCC(file, 4);
  std::fprintf(file, "CC DIMENSIONS (%s): %.2lf x %.2lf  PROCESS: SURFACTANT FLOODING\n", units.c_str(), grid.lengthX,
               grid.lengthY);
  std::fprintf(file, "CC THICKNESS (%s): %.2lf  COORDINATES: CARTESIAN\n", units.c_str(), grid.lengthZ);
  std::fputs("CC\n", file);
  std::fprintf(file, "CC GRID BLOCKS: %d x %d x %d\n", n.nx, n.ny, n.nz);
  std::fputs("CC DATE:\nCC\n", file);
  chiWriteRuleLine(file);
  std::fputs("CC\n", file);
  chiWriteRuleLine(file);
  writeCC(file, 3);
  chiWriteRuleLine(file);
  chiWriteCardBanner(file, CH_CARD_RUN_NUMBER, 2);
  std::fprintf(file, "%s\n", chCardText(sim.title.runNumber).c_str());
  chiWriteCardBanner(file, CH_CARD_TITLE, 2);
  for (const std::string& line : sim.title.title) std::fprintf(file, "%s\n", chCardText(line).c_str());
}

void chiWriteSimulationFlags(std::FILE* file, chsimrec& sim) {
  chiWriteCardComments(file, "CC SIMULATION FLAGS",
                       "*----IMODE IMES IDISPC ICWM ICAP IREACT IBIO ICOORD ITREAC ITC IGAS IENG");
  // The values must follow the twelve names of the comment card in order. A new, non-restart run
  // with automatic time step off, dispersion method 2, no biological species and no gas gives 1 1
  // 3 0 0 0 0 1 0 0 0 0.
  std::fprintf(file, "       %d     %d    %d      0    0    0      %d    1   0    %d   %d    0\n",
               sim.title.restart ? 2 : 1, sim.time.autoTimeStep != 0 ? 2 : 1, idispc(sim.title.dispersionMethod),
               chHasBiologicalSpecies(sim) ? 1 : 0, 0, chGasFlag(sim));
}

void chiWriteGridBlocks(std::FILE* file, chsimrec& sim) {
  const chgridcounts n = chGetGridCounts();
  chiWriteCardComments(file, "CC NO. OF GRIDCELLS,SPECIFIES CONST OR VAR GRID SIZE,UNIT", "*----NX NY NZ IDXYZ IUNIT");
  // IDXYZ is fixed at 2, and the three size lists below supply a value for each column, row and
  // layer.
  std::fprintf(file, " %d  %d  %d  2  %d\n", n.nx, n.ny, n.nz, chCardFlag(sim.title.IUNIT));
  std::vector<double> sizes;
  chiWriteCardComments(file, "CC VARIABLE GRID SIZE, X DIRECTION", "*----DX(I) FOR I=1,NX");
  // Sizes are sampled along the first row and layer only, so one X size stands for the whole
  // column of cells. Without a grid the loop does not run and the card stays without values.
  for (int i = 1; !n.empty() && i <= n.nx; ++i) sizes.push_back(cellSize(1, i, 1, AXIS_X));
  writeValueList(file, sizes);
  // The vector is reused, so it must be emptied or the X sizes would be repeated in the Y list.
  sizes.clear();
  chiWriteCardComments(file, "CC VARIABLE GRID SIZE, Y DIRECTION", "*----DY(I) FOR I=1,NY");
  for (int j = 1; !n.empty() && j <= n.ny; ++j) sizes.push_back(cellSize(j, 1, 1, AXIS_Y));
  writeValueList(file, sizes);
  sizes.clear();
  chiWriteCardComments(file, "CC VARIABLE GRID SIZE, Z DIRECTION", "*----DZ(I) FOR I=1,NZ");
  // Layers are read in reverse: with nz = 3, k = 1 reads layer 3 and k = 3 reads layer 1, so the
  // last grid layer is written first.
  for (int k = 1; !n.empty() && k <= n.nz; ++k) sizes.push_back(cellSize(1, 1, n.nz + 1 - k, AXIS_Z));
  writeValueList(file, sizes);
}

void chiWriteComponents(std::FILE* file, chsimrec& sim) {
  const std::vector<chspeciesrec*> writtenComponents = chWrittenComponents(sim);
  chiWriteCardComments(file, "CC TOTAL NO. COMPONENTS, NO. TRACERS, NO. GEL COMPONENTS",
                       "*----N   NO  NTW NTA NGC  NG  NOTH");
  std::fprintf(file, "     %d   %d   %d   %d   0   0   %d\n", static_cast<int>(writtenComponents.size()),
               static_cast<int>(sim.napl.size()), static_cast<int>(sim.waterTracers.size()),
               static_cast<int>(sim.otherTracers.size()), static_cast<int>(sim.otherSpecies.size()));
  chiWriteCardComments(file, "CC", "*----SPNAME");
  // An unused component keeps its place under the name "none"; leaving it out would shift the ICF
  // and IPRFLG entries against the names and against N.
  for (const chspeciesrec* c : writtenComponents)
    std::fprintf(file, "%s\n", c->ICF ? chCardText(chGetSpeciesName(*c, true)).c_str() : "none");
  chiWriteCardComments(file, "CC FLAG IF SPECIES USED IN CALCULATIONS", "*----ICF(KC) FOR KC=1,N");
  for (const chspeciesrec* c : writtenComponents) std::fprintf(file, "  %d", chCardFlag(c->ICF));
  std::fputs("\n", file);
}

void chiWriteOutputOptions(std::FILE* file, chsimrec& sim) {
  const choutputrec& o = sim.output;
  chiWriteSectionBanner(file, chSectionTitle(CH_SECTION_OUTPUT));
  chiWriteCardBanner(file, CH_CARD_OUTPUT_TIMES, 2);
  std::fprintf(file, "  %d  %d  1\n", chCardFlag(sim.time.ICUMTM), chCardFlag(sim.time.ISTOP));
  // The same flag sets IMODE to 2 on the simulation flags card, so the file name appears only for
  // a run announced as a restart.
  if (sim.title.restart) {
    chiWriteCardComments(file, "CC", "*----RESTART FILE");
    std::fprintf(file, "  \"%s\"\n", chCardText(sim.title.restartFile).c_str());
  }
  chiWriteCardComments(file, "CC", "*----IPRFLG(KC),KC=1,N");
  // One entry per written component, in the order of the SPNAME card; unused components get 0 so
  // that the count still equals N.
  for (const chspeciesrec* c : chWrittenComponents(sim)) std::fputs(c->ICF ? "  1" : "  0", file);
  std::fputs("\n", file);
  chiWriteCardComments(file, "CC", "*----IPRES IPSAT IPCTOT IPTRAC IPCAP IPGEL IPALK IPTEMP IPOBS IPBR");
  std::fprintf(file, "  %d  %d  %d  0  0  0  0  0  0  0\n", o.IPRES, o.IPSAT, o.IPCTOT);
  chiWriteCardComments(file, "CC", "*----ICKL IVIS IPER ICNM ICSE ihystp ifoamp inoneq");
  std::fprintf(file, "      %d   %d   %d   %d   %d    0       0      0\n", o.ICKL, o.IVIS, o.IPER, o.ICNM, o.ICSE);
  chiWriteCardComments(file, "CC", "*----IADS IVEL IRKF IPHSE");
  std::fprintf(file, "      %d   %d   %d   %d\n", o.IADS, o.IVEL, o.IRKF, o.IPHSE);
}

void chiWriteInitialAqueousConc(std::FILE* file, const chspeciesrec& component) {
  std::fprintf(file, "CC\nCC\nCC INITIAL %s CONC IN AQUEOUS PHASE\n", chCardText(chGetSpeciesName(component, true)).c_str());
  if (component.aqueous.empty()) {
    chiWriteRepeatGroup(file, aqueousDefault(component.kind), CH_REPEAT_ONE_BLANK);
    std::fputs("\n", file);
  } else {
    chiWriteCellArray(file, component.aqueous, CH_REPEAT_ONE_BLANK);
  }
}

void chiWriteReservoirProperties(std::FILE* file, chsimrec& sim) {
  // The arrays are fitted to the grid before any of them is written. A result other than -1 raises
  // the message, but the cards are still written.
  if (chFitReservoirArrays(sim) != -1) utMessage(MSG_ERROR, "reservoir properties have not been initialized.");
  const chreservoirrec& r = sim.reservoir;
  const gridrec& grid = ge3DGrid();
  chiWriteSectionBanner(file, chSectionTitle(CH_SECTION_RESERVOIR));
  chiWriteCardComments(file, "CC MAX SIMULATION TIME", "*----TMAX");
  std::fprintf(file, "  %lf\n", sim.time.TMAX);
  chiWriteCardComments(file, "CC ROCK COMPRESSIBILITY, STD PRESSURE", "*----COMPR PSTAND");
  std::fprintf(file, "  %lf  %lf\n", r.COMPR, r.PSTAND);
  chiWriteCardComments(file, "CC VARIABLE POROSITY FLAGS", "*----IPOR1 IPERMX IPERMY IPERMZ IMOD");
  // These fixed flags go with the cards below: porosity and X permeability are given cell by cell,
  // Y and Z permeability as one multiplier each.
  std::fputs("  2  2  3  3  0\n", file);
  chiWriteCardComments(file, "CC POROSITY VALUES", "*----POR(I)");
  chiWriteCellArray(file, r.POR);
  chiWriteCardComments(file, "CC PERMEABILITY IN X DIRECTION", "*----PERMX(I)");
  chiWriteCellArray(file, r.PERMX);
  chiWriteCardComments(file, "CC MULTIPLIER FOR PERMEABILITY IN Y DIRECTION", "*----FACTY");
  std::fprintf(file, "  %lf\n", r.FACTY);
  chiWriteCardComments(file, "CC MULTIPLIER FOR PERMEABILITY IN Z DIRECTION", "*----FACTZ");
  std::fprintf(file, "  %lf\n", r.FACTZ);
  chiWriteCardComments(file, "CC FLAG FOR VAR DEPTH, PRESSURE, WATER SAT", "*----IDEPTH IPRESS ISWI ICWI");
  std::fputs("  0  2  2  2\n", file);
  chiWriteCardComments(file, "CC DEPTH", "*----DEPTH(I)");
  // A single depth is written, the Z of the upper end of the grid: origin -30 and length 30 give
  // 0.
  std::fprintf(file, "   %g\n", grid.originZ + grid.lengthZ);
  chiWriteCardComments(file, "CC INITIAL PRESSURES", "*----P(I)");
  chiWriteCellArray(file, r.P);
  chiWriteCardComments(file, "CC WATER SATURATION", "*----SWI(I)");
  chiWriteCellArray(file, r.SWI);
  if (chGasFlag(sim)) {
    chiWriteCardComments(file, "CC GAS SATURATION", "*----ISGI");
    std::fputs("2\n", file);
    chiWriteCardComments(file, "CC GAS SATURATION", "*----SGI");
    chiWriteCellArray(file, r.SGI);
  }
  for (const chspeciesrec* c : chWrittenComponents(sim)) {
    // Tracers and other species get no such card. The loop ends at the first kind above 8, so it
    // relies on the standard components and NAPLs coming first in the list.
    if (c->kind > CH_NAPL) break;
    if (c->ICF) chiWriteInitialAqueousConc(file, *c);
  }
  // With fewer than two NAPL species neither the flag nor the arrays are written; with two, ICOI
  // is followed by two arrays in the order of the NAPL list.
  if (sim.napl.size() >= 2) {
    chiWriteCardComments(file, "CC", "*----ICOI");
    std::fputs("   2\n", file);
    for (const chspeciesrec& napl : sim.napl) {
      chiWriteCardComments(file, "CC INITIAL OIL PHASE CONC", "*----COI(I)");
      chiWriteCellArray(file, napl.COI, CH_REPEAT_ONE_BLANK);
    }
  }
}

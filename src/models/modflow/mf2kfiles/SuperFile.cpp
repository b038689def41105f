/*
 * Writes the two text files that hold a MODFLOW-2000 set together: a super file of keyword cards
 * and a name file of type, unit and file name entries. Both writers take their settings from the
 * simulation passed in and from shared records (packages, and for the super file also grid,
 * materials and convergence options) read while writing, so those must be current before the call.
 * The super file names the ".mfn" file from its own base path, so the two calls must agree on that
 * path. The observation list is worked out separately and gives the name file its ready-made
 * formats.
 */
#include "models/modflow/mf2kfiles/SuperFile.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "base/io/FileNames.h"
#include "base/io/FinishWriting.h"
#include "base/io/RewrittenFile.h"
#include "base/units/Units.h"
#include "data/RefTime.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "data/materials/Material.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/mf2kfiles/HfbFile.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/SimulationPackages.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/modflow/solvers/ConvergenceOptions.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A file that cannot be created is left to the package set writer, which names every file it could
// not write in one report.
FilePtr openForWriting(const std::string& path) { return FilePtr(ioOpenRewrittenFile(path, "w"), &std::fclose); }

// ioStripFilePath changes its argument in place, hence the copy.
std::string fileNamePart(const std::string& basePath) {
  std::string name = basePath;
  ioStripFilePath(name);
  return name;
}

// The pointer leads into one static string that the next call overwrites, so a single fprintf can
// take only one text() argument. That is why cards with several reals, such as ORIG and REGULOPT,
// are printed in pieces.
const char* text(double value) {
  static std::string held;
  held = mfFormatReal(value);
  return held.c_str();
}

// Each code is a signed axis number, its size giving the axis and its sign the direction: codes 1,
// -2, -3 give "IJK +x -y -z". A size other than 2 or 3 is written as x.
void writeOrientation(std::FILE* f, const gridrec& grid) {
  std::fprintf(f, "IJK");
  const char* separator = " ";
  for (int code : {grid.iAxis, grid.jAxis, grid.kAxis}) {
    const int axis = std::abs(code);
    std::fprintf(f, "%s%c%c", separator, code < 0 ? '-' : '+', axis == 3 ? 'z' : axis == 2 ? 'y' : 'x');
  }
  std::fprintf(f, "\n");
}

// Layers are measured along whichever grid axis K runs on, and n + 1 edges give n thicknesses.
// Edges 0, 10, 20 are uniform and need only the LAYER card with flag 0 and the value 10; edges 0,
// 10, 30 give flag 1 and then the list 10 20.
void writeLayers(std::FILE* f, const gridrec& grid) {
  const int axis = std::abs(grid.kAxis);
  const std::vector<double>& edges = axis == 1 ? grid.edgesX : axis == 2 ? grid.edgesY : grid.edgesZ;
  std::vector<double> thickness;
  for (std::size_t i = 1; i < edges.size(); ++i) thickness.push_back(edges[i] - edges[i - 1]);
  // The empty test comes first, so that neither the uniformity check nor thickness[0] touches a
  // vector without elements.
  if (thickness.empty() || mfIsUniformReal(thickness.data(), thickness.size())) {
    std::fprintf(f, "LAYER   %d %s (10G15.6)\n", 0, text(thickness.empty() ? 0.0 : thickness[0]));
    return;
  }
  std::fprintf(f, "LAYER   %d 0.0 (10G15.6)\n", 1);
  for (std::size_t i = 0; i < thickness.size(); ++i) {
    std::fprintf(f, "%s ", mfFormatReal(thickness[i], 15, 6).c_str());
    // Ten values go on a line, as the (10G15.6) on the card announces. With 25 values this ends
    // two lines and the test after the loop ends the third; with 20 that test adds no blank line.
    if (i % 10 == 9) std::fprintf(f, "\n");
  }
  if (thickness.size() % 10 != 0) std::fprintf(f, "\n");
}

// A grid of one material needs only a DMAT card; otherwise the ids follow MAT one to a line in the
// order of grid.cells, which is then the only link between an id and its cell. A grid without
// cells gives "DMAT 0".
void writeCellMaterials(std::FILE* f, const gridrec& grid) {
  const int first = grid.cells.empty() ? 0 : grid.cells.front()->material;
  bool uniform = true;
  for (const gridcellrec* cell : grid.cells) uniform = uniform && cell->material == first;
  if (uniform) {
    std::fprintf(f, "DMAT %d\n", first);
    return;
  }
  std::fprintf(f, "MAT\n");
  for (const gridcellrec* cell : grid.cells) std::fprintf(f, " %d\n", cell->material);
}

// The flag-and-value cards: the property and the position of its flag in the record.
struct flaggedcard {
  const char* name;
  double modflowmatrec::*value;
  // Index into modflowmatrec::flags.
  int flag;
};
// cardValues and writeMaterialProperties both walk this table, so a property added here is
// compared as well as written. Flag 2 is not in it: it belongs to the MLD card, which is written
// between MVANI and MPOR.
constexpr flaggedcard kFlaggedCards[] = {
    {"MPSC", &modflowmatrec::specificStorage, 3}, {"MTRN", &modflowmatrec::transmissivity, 4},
    {"MHC", &modflowmatrec::horizK, 5},           {"MBE", &modflowmatrec::bottomElevation, 6},
    {"MLK", &modflowmatrec::vertK, 7},            {"MSSC", &modflowmatrec::specificYield, 9},
    {"MWDF", &modflowmatrec::wetDryFlag, 10}};

// The MODFLOW values of a material as its cards carry them.
std::vector<double> cardValues(const modflowmatrec& r) {
  std::vector<double> values;
  for (const flaggedcard& card : kFlaggedCards) {
    values.push_back(r.flags[card.flag]);
    values.push_back(r.*card.value);
  }
  // The values whose cards are not in the table. One left out here would cost a material that
  // differs from a new one only in that value all of its cards.
  values.insert(values.end(), {r.horizAnisotropy, r.vertAnisotropy, static_cast<double>(r.flags[2]),
                               r.longDispersivity, r.porosity});
  return values;
}

// Cards only for the materials whose MODFLOW values are their own: a material that holds a new
// material's values reads back the same without them, so an import that makes one for the grid's
// cells writes back what it read.
void writeMaterialProperties(std::FILE* f) {
  const std::vector<double> fresh = cardValues(modflowmatrec{});
  std::vector<const materialrec*> materials;
  for (const materialrec& m : mlGetMaterials())
    if (m.modflow && cardValues(*m.modflow) != fresh) materials.push_back(&m);
  // Cards are grouped by property, not by material: all MPSC cards come first, then all MTRN
  // cards. Material 3 with its flag set and horizK 10 gives "MHC 3 1 10".
  auto flagged = [&](const flaggedcard& card) {
    for (const materialrec* m : materials)
      std::fprintf(f, "%s %d %d %g\n", card.name, m->id, m->modflow->flags[card.flag] ? 1 : 0,
                   (*m->modflow).*card.value);
  };
  auto valued = [&](const char* name, double modflowmatrec::*value) {
    for (const materialrec* m : materials) std::fprintf(f, "%s %d %s\n", name, m->id, text((*m->modflow).*value));
  };
  for (const flaggedcard& card : kFlaggedCards) flagged(card);
  valued("MHANI", &modflowmatrec::horizAnisotropy);
  valued("MVANI", &modflowmatrec::vertAnisotropy);
  flagged({"MLD", &modflowmatrec::longDispersivity, 2});
  valued("MPOR", &modflowmatrec::porosity);
}

// The set as the tree names it now; one that is no longer there is written as "Empty".
std::string setPath(const mfstoobject& set) {
  const ETreeItem* item = set.text.empty() ? nullptr : ptFindItemByFullPath(set.text);
  return item ? ptGetItemNamePath(item) : "Empty";
}

}  // namespace

bool mfWriteModel(const EMfSimulation& s, const std::string& basePath, bool forceForwardRun) {
  FilePtr file = openForWriting(basePath + ".mfs");
  if (!file) return false;
  // Borrowed: file keeps ownership until release() at the end.
  std::FILE* f = file.get();
  const std::string name = fileNamePart(basePath);
  const gridrec& grid = ge3DGrid();
  const mfparameterestimation& e = s.estimation;

  std::fprintf(f, "MF2KSUP\n");
  writeOrientation(f, grid);
  if (!s.parameters.empty()) std::fprintf(f, "MPARAM \"%s.param\"\n", name.c_str());
  std::fprintf(f, "NAME %4d \"%s.mfn\"\n", 99, name.c_str());
  std::fprintf(f, "RUNMETHOD %d\n", forceForwardRun ? 0 : s.runMethod);
  // The strings setPath returns are temporaries that live until fprintf returns, so their c_str()
  // pointers hold for this call.
  std::fprintf(f, "STO %d %d %d %d \"%s\" \"%s\"\n", s.sto1, s.sto2, s.sto3, s.sto4 ? 1 : 0,
               setPath(s.stoObjects[0]).c_str(), setPath(s.stoObjects[1]).c_str());
  std::fprintf(f, "PRIORPOW %s\n", text(e.priorpow));
  std::fprintf(f, "ORIG %s", text(grid.originX));
  std::fprintf(f, " %s", text(grid.originY));
  std::fprintf(f, " %s\n", text(grid.originZ));
  std::fprintf(f, "ROTZ %g\n", grid.rotation);
  writeLayers(f, grid);
  std::fprintf(f, "USEBINARY %d\n", s.useBinary ? 1 : 0);
  std::fprintf(f, "COMPUTE_OBS_FLOW %d\n", s.computeObsFlow);
  std::fprintf(f, "HFFSTANDARD %d\n", s.standardLinkHeader ? 1 : 0);
  writeCellMaterials(f, grid);
  writeMaterialProperties(f);
  // inverseModel takes precedence: with both switches set the card says 1.
  std::fprintf(f, "INVMOD %d\n", s.inverseModel ? 1 : s.secondInverseModel ? 2 : 0);
  const mfConvergenceOptions& c = mfConvergence();
  std::fprintf(f, "NOCONVSTP %d\n", c.noStopOnNonConvergence ? 1 : 0);
  // The option has no 0 or 1 of its own; the presence of the card is what records it.
  if (c.preventCellDrying) std::fprintf(f, "NODRY %s\n", text(c.minimumSaturatedThickness));
  std::fprintf(f, "HDRYBOT %d\n", c.dryCellsToBottom ? 1 : 0);
  std::fprintf(f, "VCONT1 1\n");
  fnWriteRefTimeCard(f, mfReferenceTime());
  gnWriteUnitsCard(f);
  // May be null. The cards below then say 0 for USESHEAD and 1 for USESARRAYS.
  const mfbcfrec* bcf = mfBcfRecord().get();
  std::fprintf(f, "USESHEAD %d\n", bcf && bcf->startingHeadsForLeakance ? 1 : 0);
  std::fprintf(f, "USESARRAYS %d\n", !bcf || bcf->dataArraysOrMaterials == 0 ? 1 : 0);
  const double* w = s.groupWeights;
  // groupWeights must hold at least six values.
  std::fprintf(f, "GROUPWEIGHTS %lf %lf %lf %lf %lf %lf\n", w[0], w[1], w[2], w[3], w[4], w[5]);
  std::fprintf(f, "REGULOPT %s", text(e.regulFirst));
  std::fprintf(f, " %s", text(e.regulSecond));
  std::fprintf(f, " %s\n", text(e.regulThird));
  std::fprintf(f, "AUI %s\n", e.aui ? "aui" : "noaui");
  std::fprintf(f, "NOPTMAX %d\nNPHISTP %d\nMAXRELITER %d\n", e.noptmax, e.nphistp, e.maxreliter);
  std::fprintf(f, "PHIREDSTP %s\n", text(e.phiredstp));
  std::fprintf(f, "NRELPAR %d\n", e.nrelpar);
  std::fprintf(f, "RELPARSTP %s\n", text(e.relparstp));
  std::fprintf(f, "NPHINORED %s\n", text(e.nphinored));
  std::fprintf(f, "FACPARMAX %s\n", text(e.facparmax));
  std::fprintf(f, "IMDERCALC %d\nICOV %d\nICOR %d\nIEIG %d\n", e.imdercalc, e.icov ? 1 : 0, e.icor ? 1 : 0,
               e.ieig ? 1 : 0);
  // release() gives up ownership first, so the deleter does not close the stream a second time; a
  // failure reported here becomes the writer's own result.
  return ioCloseWrittenFile(file.release());
}

std::string mfGetSuperFileName() {
  const EMfSimulation* s = mfSimulation().get();
  if (!s) return "untitled.mfs";
  return s->name.empty() ? std::string() : s->name + ".mfs";
}

namespace {

// One file line of the name file: the format's blanks are part of it. Names go without double
// quotes, which MODFLOW-2000 takes as part of the file name.
struct namefilewriter {
  std::FILE* f;
  // The base names for input and output files. They start equal, and a run number is added to out
  // alone, so numbered runs share their input files.
  std::string in, out;
  // The format must hold exactly one %s. The extension is joined on before quoting, so that the
  // quotes enclose the whole name: 'my site.dis'.
  void line(const char* format, const std::string& name, const char* extension) const {
    std::fprintf(f, format, mfNameFileWord(name + "." + extension).c_str());
    std::fprintf(f, "\n");
  }
};

// Without a basic record every package counts as off.
bool packageOn(const mfbasicrec* basic, int slot) { return basic && basic->iunit[slot] != 0; }

}  // namespace

std::string mfNameFileWord(const std::string& name) {
  return name.find_first_of(" \t,") == std::string::npos ? name : "'" + name + "'";
}

std::vector<mfobservationfile> mfObservationInputFiles() {
  const mfbasicrec* basic = mfPackages().basic.get();
  const mfiunitslots& slot = mfIunitSlots();
  std::vector<mfobservationfile> files;
  // Head observations depend on no package switch, whereas each flow type below also needs its
  // package on.
  if (mfHasHeadObservations(0)) files.push_back({"HOB          51 %s", "hob"});
  if (packageOn(basic, slot.riv1) && mfHasFlowObservations({" river"})) files.push_back({"RVOB         52 %s", "rvob"});
  if (packageOn(basic, slot.ghb1) && mfHasFlowObservations({" gen. head"}))
    files.push_back({"GBOB         53 %s", "gbob"});
  // Drains and seepage faces share the drain package, so either kind brings in the one DROB entry.
  if (packageOn(basic, slot.drn1) && mfHasFlowObservations({" drain", " seepage face"}))
    files.push_back({"DROB         54 %s", "drob"});
  if (packageOn(basic, slot.chd1) && mfHasFlowObservations({" spec. head"}))
    files.push_back({"CHOB         55 %s", "chob"});
  return files;
}

// Every entry needs a unit number of its own within the file. Only alternatives of which one is
// written share a number: the flow packages use 4 and the solvers 14. A new entry must avoid the
// numbers in mfObservationInputFiles too.
bool mfWriteNameFile(const EMfSimulation& s, const std::string& basePath, int runNumber, bool useSimulationPath) {
  FilePtr file = openForWriting((useSimulationPath ? s.name : basePath) + ".mfn");
  if (!file) return false;
  namefilewriter w{file.get(), fileNamePart(basePath), fileNamePart(basePath)};
  // Run 7 turns "site" into "site007", giving "site007.glo" beside the unchanged "site.dis".
  if (runNumber != -1) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", runNumber);
    w.out += number;
  }
  std::FILE* f = w.f;
  const mfbasicrec* basic = mfPackages().basic.get();
  const mfoutputrec* output = mfPackages().output.get();
  const mfiunitslots& slot = mfIunitSlots();
  const mflakrec* lake = mfLakeRecord().get();
  const bool lakeOn = packageOn(basic, slot.lak3);
  // Guards the lake dereference further down, and ties the gage DATA entries to the GAGE entry so
  // that they appear together.
  const bool lakeData = lakeOn && lake && lake->GetNumLakes() > 0;

  std::fprintf(f, "# MF2K NAME file\n#\n# Output Files\n");
  // Without an output record the options tested through it count as on.
  if (!output || output->globalOutput) w.line("GLOBAL        1 %s", w.out, "glo");
  if (s.listOutputFile) w.line("LIST          2 %s", w.out, "out");
  if (s.saveHeads) w.line("DATA(BINARY) 30 %s", w.out, "hed");
  if (s.saveDrawdown) w.line("DATA(BINARY) 35 %s", w.out, "drw");
  if (!output || output->saveCellByCell) w.line("DATA(BINARY) 40 %s", w.out, "ccf");
  if (!output || output->transportLinkFile) w.line("LMT6         18 %s", w.in, "lmt");
  if (lakeData) {
    // Units count up from 201 in the order of GetNames(), above all the fixed unit numbers used
    // here.
    int unit = 201;
    // The unit ends in column 15 like every other entry's, whatever its digits.
    for (const std::string& gage : lake->GetNames())
      std::fprintf(f, "DATA%11d %s\n", unit++, mfNameFileWord(w.in + "_" + gage + ".gag").c_str());
  }
  if (s.HasObservations(0)) {
    std::fprintf(f, "#\n# Obs-Sen-Pes Process Input Files\n");
    w.line("OBS          50 %s", w.out, "obs");
    for (const mfobservationfile& o : mfObservationInputFiles()) w.line(o.format, w.in, o.extension);
  }
  const bool forward = s.WritesForwardRunForLackOfObservations();
  // A run number brings in the SEN entry even when the run is otherwise written as a forward one;
  // the PES entry has no such exception.
  if ((s.runFlags[0] && !forward) || runNumber != -1) {
    w.line("SEN          56 %s", w.in, "snn");
    if (s.sensitivityArrayUnit != 0 && s.runMethod == 1) w.line("DATA(BINARY) 60 %s", w.in, "_sar1");
    if (s.sensitivityArrayText != 0) w.line("DATA         61 %s", w.in, "_sar2");
  }
  if (s.runFlags[1] && !forward) w.line("PES          57 %s", w.in, "pes");
  // No entry for the ASP file: the standard MODFLOW-2000 that runs these files stops on that type.
  std::fprintf(f, "#\n# Global Input Files\n");
  w.line("DIS          19 %s", w.in, "dis");
  if (!s.parameters.empty()) {
    w.line("ZONE         20 %s", w.in, "zon");
    w.line("MULT         21 %s", w.in, "mlt");
  }
  std::fprintf(f, "#\n# Flow Process Input Files\n");
  w.line("BAS6          3 %s", w.in, "ba6");
  // Exactly one flow package is listed, with BCF6 as the fallback when neither of the others is in
  // use.
  if (s.UsesLPF())
    w.line("LPF           4 %s", w.in, "lpf");
  else if (s.UsesHUF())
    w.line("HUF2           4 %s", w.in, "huf");
  else
    w.line("BCF6           4 %s", w.in, "bc6");
  w.line("OC           15 %s", w.in, "oc");
  // The table's order is the order of the entries in the file.
  const struct {
    int slot;
    const char* format;
    const char* extension;
  } packages[] = {
      {slot.rch1, "RCH          16 %s", "rch"}, {slot.hfb1, "HFB6          7 %s", "hfb"},
      {slot.riv1, "RIV           8 %s", "riv"}, {slot.wel1, "WEL           9 %s", "wel"},
      {slot.drn1, "DRN          10 %s", "drn"}, {slot.ghb1, "GHB          11 %s", "ghb"},
      {slot.evt1, "EVT          12 %s", "evt"}, {slot.str1, "STR          17 %s", "str"},
      {slot.chd1, "CHD          13 %s", "chd"}, {slot.lak3, "LAK          22 %s", "lak"},
  };
  // The barrier package needs barriers as well as its switch, or it gets no entry.
  for (const auto& p : packages)
    if (packageOn(basic, p.slot) && (p.slot != slot.hfb1 || mfHasBarriers())) w.line(p.format, w.in, p.extension);
  if (lakeData) w.line("GAGE         23 %s", w.in, "gag");
  // This slot holds a choice of solver, not an on/off switch, so 0 means SIP. Without a basic
  // record 3 is taken, which falls through to GMG.
  const int solver = basic ? basic->iunit[slot.slvr] : 3;
  const char* solverLine = solver == 0   ? "SIP          14 %s"
                           : solver == 2 ? "SOR          14 %s"
                           : solver == 1 ? "PCG          14 %s"
                           : solver == 4 ? "LMG          14 %s"
                                         : "GMG          14 %s";
  // Must follow the same cases as solverLine, or the entry's type and its file would belong to
  // different solvers.
  const char* solverExtension = solver == 0 ? "sip" : solver == 2 ? "sor" : solver == 1 ? "pcg" : solver == 4 ? "lmg" : "gmg";
  w.line(solverLine, w.in, solverExtension);
  return ioCloseWrittenFile(file.release());
}

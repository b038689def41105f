/*
 * Writes and reads the super file that ties a transport model's package files together, and can
 * also read a model through a name file. Writing goes through writeModel, which prints the cards,
 * calls the package writers and passes the packages written on to the name file. Reading turns a
 * line's keyword into a code with mtiReadSuperFileCard and dispatches on it; package cards need
 * the basic package read before them. Both readers end in finishImport, which evens out package
 * switches and records. They share the record behind mtSimulation, the super file name that
 * relative paths are resolved against, and superFileVersion.
 */
#include "models/mt3d/files/TransportSuperFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/FinishWriting.h"
#include "base/io/LineReader.h"
#include "base/io/RelativePaths.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "base/text/FormatReal.h"
#include "base/text/LowerCase.h"
#include "base/text/PathParts.h"
#include "base/units/Units.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "data/RefTime.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/items/DataSetItems.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridRenumber.h"
#include "geom/grid/OrthoView.h"
#include "models/modflow/checker/TransportFiles.h"
#include "models/modflow/import/GridAxes.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/Simulation.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportObservationData.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/arrays/ExternalUnits.h"
#include "models/mt3d/files/AdvectionFile.h"
#include "models/mt3d/files/BasicTransportFile.h"
#include "models/mt3d/files/BiodegradationFile.h"
#include "models/mt3d/files/CometabolismFile.h"
#include "models/mt3d/files/DispersionFile.h"
#include "models/mt3d/files/GcgFile.h"
#include "models/mt3d/files/NaplFile.h"
#include "models/mt3d/files/ReactionFile.h"
#include "models/mt3d/files/ReductFile.h"
#include "models/mt3d/files/SourceSinkFile.h"
#include "models/mt3d/files/SuperFileListCards.h"
#include "models/mt3d/files/TransportResultFiles.h"
#include "models/mt3d/files/TransportRunSolution.h"
#include "models/mt3d/files/TransportNameFile.h"
#include "models/mt3d/files/TransportObservationFile.h"
#include "models/mt3d/simulation/BiodegradationPackage.h"
#include "models/mt3d/simulation/CometNaplPackages.h"
#include "models/mt3d/simulation/ReactionPackages.h"
#include "models/mt3d/simulation/ReductPackage.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"
#include "models/mt3d/simulation/TransportLifecycle.h"
#include "platform/MessageBoxes.h"

namespace {

using SuperFilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The reader's switch works on these codes. SuperFileListCards.cpp holds its own copies of 14 and
// 15 for the SPC and RXNPARAM cards, so those two must not be renumbered here alone. kOther is the
// answer for a line whose keyword is not in the table.
enum Card : int {
  kBtn = 0, kAdv = 1, kDsp = 2, kSsm = 3, kRct = 4, kGcg = 5, kFlo = 6, kChk = 7, kOrig = 8, kLayer = 9,
  kRotz = 10, kOut = 11, kCon = 12, kMas = 13, kSpc = 14, kRxnParam = 15, kDmat = 16, kMat = 17, kMte = 18,
  kMthk = 19, kMpor = 20, kMld = 21, kStrss = 22, kMt3dSup = 23, kRt3dSup = 24, kSeam3dSup = 25, kS3dSpec = 26,
  kS3dMcol = 27, kS3dProd = 28, kOther = 29, kNpl = 30, kBio = 31, kHtopEq1 = 32, kUnits = 33, kCmt = 34,
  kRdp = 35, kRunOptions = 36, kUseMaterials = 37, kVers = 38, kTob = 39, kTobCo = 40, kTobCf = 41
};

// Keywords stand in upper case because the reader converts the token before it compares. The DSS
// card that writeModel prints has no entry, so reading the file back skips it.
constexpr struct {
  const char* keyword;
  int code;
} kCards[] = {{"BTN", kBtn},         {"ADV", kAdv},          {"DSP", kDsp},          {"SSM", kSsm},
              {"RCT", kRct},         {"GCG", kGcg},          {"FLO", kFlo},          {"CHK", kChk},
              {"ORIG", kOrig},       {"LAYER", kLayer},      {"ROTZ", kRotz},        {"OUT", kOut},
              {"CON", kCon},         {"MAS", kMas},          {"SPC", kSpc},          {"RXNPARAM", kRxnParam},
              {"DMAT", kDmat},       {"MAT", kMat},          {"MTE", kMte},          {"MTHK", kMthk},
              {"MPOR", kMpor},       {"MLD", kMld},          {"STRSS", kStrss},      {"MT3DSUP", kMt3dSup},
              {"RT3DSUP", kRt3dSup}, {"SEAM3DSUP", kSeam3dSup}, {"S3DSPEC", kS3dSpec}, {"S3DMCOL", kS3dMcol},
              {"S3DPROD", kS3dProd}, {"NPL", kNpl},          {"BIO", kBio},          {"HTOPEQ1", kHtopEq1},
              {"UNITS", kUnits},     {"CMT", kCmt},          {"RDP", kRdp},          {"RUNOPTIONS", kRunOptions},
              {"MT3DUSEMAT", kUseMaterials}, {"VERS", kVers}, {"TOB", kTob},         {"TOBCO", kTobCo},
              {"TOBCF", kTobCf}};

// Headers and extensions are both indexed by flavour(), so their order has to follow the flavour
// codes.
const char* const kHeaders[] = {"MT3DSUP", "RT3DSUP", "SEAM3DSUP"};
const char* const kExtensions[] = {"mts", "rts", "viz"};
// Shared by writeLayerCard and readLayers: a change here changes the file layout on both sides,
// and files written before would be read wrongly.
constexpr int kValuesPerLine = 10;

// A stored flavour outside the known range counts as MT3DMS, which keeps the result usable as an
// index into the arrays above.
int flavour() {
  const int f = mtSimulation().flavour;
  return f >= kMt3dms && f <= kSeam3d ? f : kMt3dms;
}

bool packageOn(int package) { return mtSimulation().packages[package]; }

// The edge array of the grid axis that a signed axis code names.
const std::vector<double>& edgesOfAxis(const gridrec& grid, int code) {
  // The sign gives the direction and is dropped: -3 and 3 both pick edgesZ, as does a code other
  // than 1 or 2.
  const int axis = std::abs(code);
  return axis == 1 ? grid.edgesX : axis == 2 ? grid.edgesY : grid.edgesZ;
}

// ------------------------------------------------------------------------------------------------
// Writing
// ------------------------------------------------------------------------------------------------

void writeLayerCard(std::FILE* file) {
  // Layer thicknesses are the differences of neighbouring edges along the k axis. Edges 0, 5, 10,
  // 15 give 5, 5, 5, written as code 0 and the single value 5; edges 0, 5, 12 give code 1 and the
  // values 5 and 7.
  const gridrec& grid = ge3DGrid();
  const std::vector<double>& edges = edgesOfAxis(grid, grid.kAxis);
  std::vector<double> thickness;
  for (std::size_t n = 1; n < edges.size(); ++n) thickness.push_back(edges[n] - edges[n - 1]);
  // The comparison is exact, so thicknesses that differ by rounding alone are written one by one.
  // With no thickness at all the lambda is not called, uniform is true and no value line follows.
  const bool uniform = std::all_of(thickness.begin(), thickness.end(), [&](double t) { return t == thickness[0]; });
  std::fprintf(file, "LAYER   %d\n", uniform ? 0 : 1);
  const std::size_t count = uniform ? std::min<std::size_t>(thickness.size(), 1) : thickness.size();
  for (std::size_t n = 0; n < count; ++n) {
    std::fprintf(file, "%12.4lf ", thickness[n]);
    // A line ends after the tenth value and after the last one: 12 layers take a line of 10 and a
    // line of 2.
    if ((n + 1) % kValuesPerLine == 0 || n + 1 == count) std::fputc('\n', file);
  }
}

// The four transport property lines of one material: top elevation, thickness, porosity (whose
// value the material always gives) and longitudinal dispersivity.
void writeMaterialProperty(std::FILE* file, const materialrec& material, int property) {
  // A material without MODFLOW data is written with the values of a default record, so it still
  // gets its line.
  const modflowmatrec empty;
  const modflowmatrec& m = material.modflow ? *material.modflow : empty;
  switch (property) {
    case 0: std::fprintf(file, "MTE %d %d %g\n", material.id, m.flags[0] ? 1 : 0, m.mt3dTopElevation); break;
    case 1: std::fprintf(file, "MTHK %d %d %g\n", material.id, m.flags[1] ? 1 : 0, m.thickness); break;
    case 2: std::fprintf(file, "MPOR %d %d %g\n", material.id, 1, m.porosity); break;
    default: std::fprintf(file, "MLD %d %d %g\n", material.id, m.flags[2] ? 1 : 0, m.longDispersivity); break;
  }
}

void writeMaterialCards(std::FILE* file) {
  const GridCellArray& cells = ge3DGrid().cells;
  const std::vector<materialrec>& materials = mlGetMaterials();
  // A single DMAT line replaces the id list when the cells share one material. Null cells do not
  // count against that, but when the very first cell is null the others are compared with 0.
  const int first = cells.empty() || !cells[0] ? 0 : cells[0]->material;
  const bool one = std::all_of(cells.begin(), cells.end(), [&](const gridcellrec* c) { return !c || c->material == first; });
  if (one) {
    std::fprintf(file, "DMAT %d\n", first);
    // The first material's lines keep the file readable by the importer, which sets each line on
    // the material it names; an empty list writes none.
    if (!materials.empty())
      for (int property = 0; property < 4; ++property) writeMaterialProperty(file, materials[0], property);
    return;
  }
  std::fprintf(file, "MAT\n");
  // A null cell still takes a line, with id 0: readMaterialIds reads one line per cell slot and
  // would fall out of step otherwise.
  for (const gridcellrec* cell : cells) std::fprintf(file, " %d\n", cell ? cell->material : 0);
  // The property is the outer loop, so the MTE lines of the materials come first, then MTHK, MPOR
  // and MLD.
  for (int property = 0; property < 4; ++property)
    for (const materialrec& material : materials) writeMaterialProperty(file, material, property);
}

void writeSpeciesCards(std::FILE* file) {
  const std::vector<EMtSpecies>& species = mtSpecies();
  for (std::size_t n = 0; n < species.size(); ++n)
    std::fprintf(file, "SPC \"%s\" %d %d\n", species[n].name.c_str(), static_cast<int>(n + 1),
                 species[n].mobile ? 1 : 0);
}

// The package cards with their writers, in the order of the super file: each card, then its file
// (a writer reports its own failure and the super file goes on). A package written goes into the
// name file. False when a writer of an MT3DMS package failed; the source/sink and reaction writers
// write nothing, and do not fail, without species. The SEAM3D writers report their own failures.
bool writePackageCards(std::FILE* file, const std::string& base, const std::string& prefix, bool writeFiles,
                       std::vector<mtnamefileentry>& written) {
  mtsimulationrec& sim = mtSimulation();
  bool allWritten = true;
  const bool species = mtGetNumSpecies() > 0;
  // How a writer's zero result counts: kFails makes the whole save incomplete, kFailsWithSpecies
  // does so only when there are species to write, and kReported leaves the result of the save
  // alone.
  enum Failure { kFails, kFailsWithSpecies, kReported };
  const auto card = [&](const char* keyword, const char* extension, int (*writer)(const std::string&),
                        Failure failure = kFails) {
    const std::string path = base + "." + extension;
    std::fprintf(file, "%s \"%s.%s\"\n", keyword, prefix.c_str(), extension);
    // With writeFiles off the writer is not called, yet the package still goes into the name file,
    // which then refers to the package file under the same base name.
    if (!writeFiles || writer(path))
      written.push_back({keyword, path});
    else if (failure == kFails || (failure == kFailsWithSpecies && species))
      allWritten = false;
  };
  if (sim.advection && packageOn(mtpkg::adv)) card("ADV", "adv", mtExportAdvection);
  if (sim.dispersion && packageOn(mtpkg::dsp)) card("DSP", "dsp", mtExportDispersion);
  // The SSM writer runs first: its card follows only when the file was written.
  if (sim.sourceSink && packageOn(mtpkg::ssm)) {
    // Without species the writer returns 0; that drops the card and the name file entry but does
    // not count as a failure.
    if (!writeFiles || mtExportSourceSink(base + ".ssm")) {
      std::fprintf(file, "SSM \"%s.ssm\"\n", prefix.c_str());
      written.push_back({"SSM", base + ".ssm"});
    } else if (species) {
      allWritten = false;
    }
  }
  // RT3D takes its reaction data from rt3dReaction, the other two flavours from mt3dmsReaction;
  // both cases share the RCT keyword and the package switch, and the flavour tests keep them from
  // both being written.
  if (flavour() != kRt3d && sim.mt3dmsReaction && packageOn(mtpkg::rct))
    card("RCT", "rct", mtExportMt3dmsChemical, kFailsWithSpecies);
  if (flavour() == kRt3d && sim.rt3dReaction && packageOn(mtpkg::rct)) card("RCT", "rct", mtExportChemical);
  // This changes the simulation itself, not just the file: the switch goes on and the package is
  // initialized, so that the GCG card below can be written in the same pass.
  if (flavour() == kMt3dms && !packageOn(mtpkg::gcg)) {
    utMessage(MSG_WARNING,
              "The GCG package has not been intialized. MT3DMS requires this package to be initialized for all MT3D "
              "simulations, and will initialize it using the default values.");
    sim.packages[mtpkg::gcg] = true;
    mtInitializeMt3dmsGCG();
  }
  if (sim.gcg && packageOn(mtpkg::gcg)) card("GCG", "gcg", mtExportGCG);
  if (sim.biodegradation && packageOn(mtpkg::bio)) card("BIO", "bio", mtExportSeam3dBiodegradation, kReported);
  if (sim.cometabolism && packageOn(mtpkg::cmt)) card("CMT", "cmt", mtExportSeam3dComet, kReported);
  if (sim.reductiveDechlorination && packageOn(mtpkg::rdp)) card("RDP", "rdp", mtExportSeam3dReduct, kReported);
  if (sim.napl && packageOn(mtpkg::npl)) card("NPL", "npl", mtExportSeam3dNapl, kReported);
  if (sim.transportObservation && packageOn(mtpkg::tob)) {
    const mttransportobsrec& tob = *sim.transportObservation;
    const std::string path = base + ".tob";
    std::fprintf(file, "TOB \"%s.tob\"\n", prefix.c_str());
    if (!writeFiles || mtExportTransportObs(tob, path))
      written.push_back({"TOB", path});
    else
      allWritten = false;
    // These two cards have to follow TOB: the reader applies them to the record the TOB card makes
    // and ignores them when there is none.
    if (tob.concAtObsPoints) std::fprintf(file, "TOBCO\n");
    if (tob.massFluxAtSourceSinks) std::fprintf(file, "TOBCF\n");
  }
  return allWritten;
}

}  // namespace

mtrunoptionsrec& mtRunOptions() {
  // Created on the first call and kept for the whole program run, so callers share one set of
  // options.
  static mtrunoptionsrec options;
  return options;
}

// The three tests differ only in the flavour they ask for, so at most one of them is true at a
// time.
bool mtMt3dmsSimulationExists() { return mtSimulation().exists && mtSimulation().flavour == kMt3dms; }
bool mtRt3dSimulationExists() { return mtSimulation().exists && mtSimulation().flavour == kRt3d; }
bool mtSeam3dSimulationExists() { return mtSimulation().exists && mtSimulation().flavour == kSeam3d; }

bool mtSetMt3dmsSimulationExists(bool exists) {
  // Only the existence flag is set, not the flavour. Setting it to true while the simulation is
  // RT3D therefore still returns false here; the two setters below work alike.
  mtSimulation().exists = exists;
  return mtMt3dmsSimulationExists();
}

bool mtSetRt3dSimulationExists(bool exists) {
  mtSimulation().exists = exists;
  return mtRt3dSimulationExists();
}

bool mtSetSeam3dSimulationExists(bool exists) {
  mtSimulation().exists = exists;
  return mtSeam3dSimulationExists();
}

// The flavours share a single stored name, so setting it through one of these functions changes it
// for the others.
std::string mtGetRt3dSuperFileName() { return mtGetSuperFileName(); }
std::string mtGetSeam3dSuperFileName() { return mtGetSuperFileName(); }
void mtSetRt3dSuperFileName(const std::string& name) { mtSetSuperFileName(name); }
void mtSetSeam3dSuperFileName(const std::string& name) { mtSetSuperFileName(name); }

std::string mtGetSuperFileFolder() { return ouGetFilePath(mtGetSuperFileName()); }

std::string mtGetSuperFilePath() {
  std::string base = mtGetSuperFileName();
  // An empty name stays empty instead of becoming a bare extension. Otherwise the stored extension
  // gives way to the flavour's: "site.btn" becomes "site.rts" for RT3D.
  if (base.empty()) return base;
  ioRemoveExtension(base);
  return base + "." + kExtensions[flavour()];
}

std::string mtHeadFlowFileNameFor(const std::string& modflowSuperFile) {
  const solutionrec* solution = fnGetSolutionRecord(mtGetRunSolution());
  // The file path of the solution chosen in the run options goes before the given MODFLOW super
  // file, which serves when there is no solution or its path is empty. Either way the extension
  // becomes .hff, as in "flow.xyz" to "flow.hff".
  std::string name = solution && !solution->filePath.empty() ? solution->filePath : modflowSuperFile;
  ioRemoveExtension(name);
  return name + ".hff";
}

std::string mtGetHeadFlowFileName() { return mtHeadFlowFileNameFor(mfGetSuperFileName()); }

namespace {

// The files are written under base; finalFolder is the folder they take their places in, which the
// link file is named relative to, so that the folder moves with its project.
bool writeModel(int mode, int flowLink, int runIndex, const std::string& base, const std::string& flowFile,
                const std::string& finalFolder) {
  // Mode 3 writes the super file, the result super file and the name file but leaves the package
  // files alone. A flowLink of -1 means an ordinary save; another value means one run of a set,
  // whose number runIndex goes into the output names.
  mtsimulationrec& sim = mtSimulation();
  std::string prefix = ouGetFileName(base);
  ioRemoveExtension(prefix);
  const std::string superFile = base + "." + kExtensions[flavour()];
  // The result super file tells the solution reader which of the run's files to read.
  bool allWritten = mtWriteResultSuperFile(base, flowLink == -1 ? -1 : runIndex);
  SuperFilePtr file(std::fopen(superFile.c_str(), "w"), std::fclose);
  // Nothing more is written without the super file; the simulation's saved state is left as it
  // was.
  if (!file) {
    utMessage(MSG_ERROR,
              "Error opening super file: " + superFile + ".  No data will be saved (check permissions).");
    return false;
  }
  std::FILE* f = file.get();
  // Started after the open has succeeded, so the error message above appears without the busy
  // state.
  EWaitCursor wait;
  wait.Begin();
  mtSetSuperFileName(base);
  // A relative flow file is taken to lie in finalFolder and completed first, so that
  // ioMakeRelativePath gets a full path. With an empty flow file the FLO card is written with an
  // empty name.
  std::string link = flowFile.empty() || flowFile[0] == '/' ? flowFile : finalFolder + flowFile;
  if (!link.empty()) ioMakeRelativePath(finalFolder, link);
  const bool writeFiles = mode != 3;
  std::fprintf(f, "%s\n", kHeaders[flavour()]);
  if (flavour() == kSeam3d) std::fprintf(f, "VERS 3\n");
  std::vector<mtnamefileentry> written;
  if (sim.basic) {
    std::fprintf(f, "BTN \"%s.btn\"\nFLO \"%s\"\n", prefix.c_str(), link.c_str());
    if (!writeFiles || mtExportBasic(base + ".btn"))
      written.push_back({"BTN", base + ".btn"});
    else
      allWritten = false;
  }
  // The call stands to the left of && so that the package files are written even after the basic
  // file failed; the other way round, a false allWritten would skip them. The close and the name
  // file below follow the same pattern.
  allWritten = writePackageCards(f, base, prefix, writeFiles, written) && allWritten;
  const mtoutputrec* out = sim.outputControl.get();
  // Without an output record the card says N. It comes before OUT and CON because the reader
  // stores their names in the record that CHK makes.
  std::fprintf(f, "CHK %s\n", out && out->printHeadsAndFlow ? "Y" : "N");
  if (flowLink != -1) {
    char run[16];
    // The number is added after the package cards have used prefix, so the runs share the package
    // files and differ in their outputs: for run 2 "site" gives "site002.out", "site002.con" and
    // "site002.dss".
    std::snprintf(run, sizeof run, "%03d", runIndex);
    prefix += run;
  }
  std::fprintf(f, "OUT \"%s.out\"\n", prefix.c_str());
  if (out && out->saveConcentration) std::fprintf(f, "CON \"%s.con\"\n", prefix.c_str());
  std::fprintf(f, "DSS \"%s.dss\"\n", prefix.c_str());
  if (flavour() != kSeam3d) {
    writeSpeciesCards(f);
  } else if (!mtSpecies().empty() && mtSeam3DDefineSpecies()) {
    // S3DPROD clears the species list on reading and builds it again from the three definition
    // cards, so the SPC cards have to come after it to put the names back. The order of the values
    // is the one applySeam3dSpecies expects.
    const EMtSeam3DDefineSpecies& d = *mtSeam3DDefineSpecies();
    std::fprintf(f, "S3DSPEC %d %d %d %d %d %d %d %d %d\n", d.numTracers, d.numSubstrates, d.numNutrients,
                 d.numDaughters, d.numRecalcitrant, d.includePCE, d.cometabolizeTCE, d.cometabolizeDCE,
                 d.cometabolizeVC);
    std::fprintf(f, "S3DMCOL %d %d %d %d %d %d %d\n", d.aerobicDegradation, d.no3Reduction, d.mnIVReduction,
                 d.feIIIReduction, d.so4Reduction, d.methanogenesis, d.methanotrophs);
    std::fprintf(f, "S3DPROD %d %d %d %d\n", d.trackNOX, d.trackMnII, d.trackFeII, d.trackH2S);
    writeSpeciesCards(f);
  }
  const std::vector<EMtReactionParameter>& parameters = mtReactionParameters();
  for (std::size_t n = 0; n < parameters.size(); ++n)
    std::fprintf(f, "RXNPARAM \"%s\" %d %d\n", parameters[n].name.c_str(), static_cast<int>(n + 1),
                 parameters[n].spatiallyVaried ? 1 : 0);
  if (sim.useMaterials) std::fprintf(f, "MT3DUSEMAT\n");
  const gridrec& grid = ge3DGrid();
  std::fprintf(f, "ORIG    %s %s %s\n", ouFormatReal(grid.originX, -1, 15, 0).c_str(),
               ouFormatReal(grid.originY, -1, 15, 0).c_str(), ouFormatReal(grid.originZ, -1, 15, 0).c_str());
  std::fprintf(f, "ROTZ %g\n", grid.rotation);
  // The reader sets this value on the source/sink record and skips the card without one, so it has
  // to follow the SSM card.
  if (sim.sourceSink) std::fprintf(f, "STRSS %d\n", sim.sourceSink->streamSourceSink);
  writeLayerCard(f);
  std::fprintf(f, "RUNOPTIONS %d \"%s\"\n", mtRunOptions().option, mtRunOptions().solution.c_str());
  writeMaterialCards(f);
  std::fprintf(f, "HTOPEQ1 %d\n", sim.basic && sim.basic->htopEqualsTop ? 1 : 0);
  fnWriteRefTimeCard(f, mfReferenceTime());
  gnWriteUnitsCard(f);
  // release gives the file up to ioCloseWrittenFile, which closes it; the smart pointer then has
  // nothing left to close. A failure here makes the save incomplete.
  allWritten = ioCloseWrittenFile(file.release()) && allWritten;
  // A run of a set rewrites the name file too: the simulator finds the run's flow file through it.
  const std::string folder = ouGetFilePath(base);
  allWritten = mtWriteNameFile(base, folder + prefix + ".out", link, written) && allWritten;
  // A set that is not whole on disk stays to be saved.
  if (!allWritten) return false;
  // Reached only when the super file, the result file, the name file and the counted packages were
  // written, so a failed save leaves the project marked as modified.
  sim.superFileWritten = true;
  setProjectModifiedFlags(4, 0);
  return true;
}

}  // namespace

bool mtWriteModel(int mode, int flowLink, int runIndex, const char* path) {
  // path has two roles: in mode 4 it is the base name to write under, and with a flowLink other
  // than -1 it is the flow file. Only the first use cannot do without it.
  if (mode == 4 && !path) return false;
  std::string base;
  if (mode == 4) {
    base = path;
  } else {
    base = mtGetSuperFileName();
    // The stored name may carry an extension, and writeModel adds its own to the base.
    ioRemoveExtension(base);
  }
  const std::string flowFile = flowLink == -1 ? mtGetHeadFlowFileName() : std::string(path ? path : "");
  return writeModel(mode, flowLink, runIndex, base, flowFile, ouGetFilePath(base));
}

bool mtWriteModelInto(const std::string& base, const std::string& finalFolder, const std::string& flowFile) {
  // The files go under base, while the flow file link is made relative to finalFolder, where the
  // set is meant to end up. Mode 4 has the package files written, and -1 makes it an ordinary save
  // without a run number.
  return writeModel(4, -1, 0, base, flowFile, finalFolder);
}

// The three functions do the same: what is written depends on the flavour in the simulation
// record, not on which of them is called.
bool mtWriteMt3dmsModel() { return mtWriteModel(2, -1, 0, nullptr); }
bool mtWriteRt3dModel() { return mtWriteModel(2, -1, 0, nullptr); }
bool mtWriteSeam3dModel() { return mtWriteModel(2, -1, 0, nullptr); }

// On a known keyword, in upper or lower case, line is left with what follows it: btn "a.btn"
// returns kBtn and leaves the quoted name for the next read. On kOther the line stays as it was.
int mtiReadSuperFileCard(std::string& line) {
  std::string rest = line, keyword;
  if (!ioReadToken(rest, keyword)) return kOther;
  for (char& c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& card : kCards)
    if (keyword == card.keyword) {
      line = rest;
      return card.code;
    }
  return kOther;
}

// ------------------------------------------------------------------------------------------------
// Reading
// ------------------------------------------------------------------------------------------------

namespace {

// The numbering order the import found, put back when the import is abandoned.
class GridOrder {
 public:
  // The axis codes are saved before the renumbering, which replaces those in the grid. A grid that
  // is already right-handed is not touched, and restore then does nothing. There is no destructor:
  // an import that gives up has to call restore itself, and one that succeeds keeps the new order.
  GridOrder() {
    const gridrec& grid = ge3DGrid();
    i_ = grid.iAxis, j_ = grid.jAxis, k_ = grid.kAxis;
    if (!mfiIsGridRightHanded()) {
      geRenumber3DGrid(-2, 1, -3, i_, j_, k_);
      renumbered_ = true;
    }
  }
  void restore() {
    if (!renumbered_) return;
    const gridrec& grid = ge3DGrid();
    // The saved codes are the target here and the grid's present ones the starting point, the
    // reverse of the constructor's call. Clearing the flag makes a second call harmless.
    geRenumber3DGrid(i_, j_, k_, grid.iAxis, grid.jAxis, grid.kAxis);
    renumbered_ = false;
  }

 private:
  int i_ = -2, j_ = 1, k_ = -3;
  bool renumbered_ = false;
};

// The busy state of an import: it ends before the import's first error message, so that the user
// can answer it; warnings leave it on.
EWaitCursor& importWait() {
  // One shared object, so importError can end the busy state that mtReadSuperFile began.
  static EWaitCursor wait;
  return wait;
}

void importError(const std::string& text) {
  importWait().End();
  utMessage(MSG_ERROR, text);
}

// A package file name of a card: '/' or '\' first is a full path; any other name lies in the super
// file's folder, a '\' inside it separating folders.
std::string packagePath(std::string& line) {
  std::string name;
  // A card without a name gives an empty path, without the folder in front.
  if (!ioReadToken(line, name)) return {};
  std::replace(name.begin(), name.end(), '\\', '/');
  return !name.empty() && name[0] == '/' ? name : mtGetSuperFileFolder() + name;
}

void warn(const std::string& text) {
  // Unlike importError this does not end the busy state; the import goes on after it.
  ouBeep();
  utMessage(MSG_WARNING, text);
}

// The header's flavour, -1 for a line that is no transport super file's header.
int headerFlavour(std::string line) {
  // The line comes by value, so the caller's copy keeps its keyword.
  switch (mtiReadSuperFileCard(line)) {
    case kMt3dSup: return kMt3dms;
    case kRt3dSup: return kRt3d;
    case kSeam3dSup: return kSeam3d;
    default: return -1;
  }
}

void readLayers(std::string& line, std::FILE* file) {
  int uniform = 0;
  ioReadInt(line, uniform);
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  std::string values;
  double thickness = 0.0;
  // Code 0 has a single thickness on the next line, which the loop below gives to all nk layers.
  if (uniform == 0) {
    if (!ioReadLine(values, file)) {
      importError("Premature end of file- uniform layer thickness not defined.");
      return;
    }
    ioReadDouble(values, thickness);
  }
  for (int k = 1; k <= nk; ++k) {
    if (uniform != 0) {
      // A new line is read at k = 1, 11, 21 and so on, matching the ten values per line of
      // writeLayerCard.
      if ((k - 1) % kValuesPerLine == 0 && !ioReadLine(values, file)) {
        importError("Premature end of file- layer thicknesses not defined.");
        return;
      }
      // Cleared first, so that a value missing from the line gives 0 and not the thickness of the
      // layer before.
      thickness = 0.0;
      ioReadDouble(values, thickness);
    }
    mfiAddGridAxisWidth(2, k, thickness);
  }
  // The new widths move the cells: the grid's data, frame and cell lists are built again.
  ge3DGrid().geometryChanged = 1;
  ge3DGrid().boundaryListsCurrent = 0;
  ge3DGrid().displayDirty = ~0u;
  fnRefreshActiveFunction(false, kGridModule3D);
}

void readMaterialIds(std::FILE* file) {
  std::string line;
  for (gridcellrec* cell : ge3DGrid().cells) {
    // A line is read even for a null cell, to stay in step with writeMaterialCards, which prints
    // one for it.
    if (!ioReadLine(line, file)) {
      importError("Premature end of file- all material ids not defined.");
      return;
    }
    int id = 0;
    // A line without a number leaves the cell's material unchanged.
    if (cell && ioReadInt(line, id)) cell->material = id;
  }
}

void readMaterialProperty(std::string& line, int card) {
  int id = 0, flag = 0;
  double value = 0.0;
  // An incomplete line or an id that names no material changes nothing; materials are not created
  // here.
  if (!ioReadInt(line, id) || !ioReadInt(line, flag) || !ioReadDouble(line, value)) return;
  materialrec* material = mlFindMaterialById(id);
  if (!material) return;
  // The MODFLOW data is made on first need, so the later property lines of the same material add
  // to the same record.
  if (!material->modflow) material->modflow = std::make_unique<modflowmatrec>();
  modflowmatrec& m = *material->modflow;
  const unsigned char on = flag != 0 ? 1 : 0;
  switch (card) {
    case kMte: m.flags[0] = on, m.mt3dTopElevation = value; break;
    case kMthk: m.flags[1] = on, m.thickness = value; break;
    // The porosity line carries a flag like the others, but it has nowhere to go: the writer
    // prints 1 there for every material.
    case kMpor: m.porosity = value; break;
    default: m.flags[2] = on, m.longDispersivity = value; break;
  }
}

void readReactionParameter(std::string& line) {
  std::string name;
  int index = 0, varied = 0;
  if (!ioReadToken(line, name) || !ioReadInt(line, index)) return;
  ioReadInt(line, varied);
  std::vector<EMtReactionParameter>& parameters = mtReactionParameters();
  // Here a card only names a parameter that exists already: with two parameters, index 3 is warned
  // about and skipped. The import in SuperFileListCards.cpp appends a parameter in its place.
  if (index < 1 || static_cast<std::size_t>(index) > parameters.size()) {
    utMessage(MSG_WARNING, "The id for parameter \"" + name + "\" is invalid. The parameter name will be ignored.");
    return;
  }
  parameters[static_cast<std::size_t>(index - 1)].name = name;
  parameters[static_cast<std::size_t>(index - 1)].spatiallyVaried = varied != 0 ? 1 : 0;
}

// The SEAM3D species definition the S3DSPEC and S3DMCOL cards keep aside until S3DPROD applies it;
// a card with fewer values leaves the rest 0.
void readIntegers(std::string& line, int* values, int count) {
  for (int n = 0; n < count; ++n) {
    values[n] = 0;
    // Stops at the first value that cannot be read; the slot was set to 0 just before, and later
    // slots keep what they had, 0 in a fresh array.
    if (!ioReadInt(line, values[n])) return;
  }
}

// A BIO file read before gave the definition: the species list is only rebuilt from it.
void applySeam3dSpecies(const int (&kept)[20], bool bioRead) {
  // kept joins the three cards: slots 0 to 8 come from S3DSPEC, 9 to 15 from S3DMCOL and 16 to 19
  // from S3DPROD. The first five are counts and the other fifteen are flags.
  mtSpecies().clear();
  if (bioRead && mtSeam3DDefineSpecies()) {
    mtSetSeam3DDefaultSpecies(*mtSeam3DDefineSpecies(), mtSpecies());
    return;
  }
  // The old definition goes first, so that no setting of an earlier model mixes with the values of
  // the cards.
  mtDeleteSeam3DDefineSpecies();
  mtInitializeSeam3DDefineSpecies(mtSeam3DDefineSpecies());
  EMtSeam3DDefineSpecies& d = *mtSeam3DDefineSpecies();
  int* counts[] = {&d.numTracers, &d.numSubstrates, &d.numNutrients, &d.numDaughters, &d.numRecalcitrant};
  for (int n = 0; n < 5; ++n) *counts[n] = kept[n];
  // Without the BIO package switched on, the substrate count of the card is dropped before the
  // species list is built.
  if (!packageOn(mtpkg::bio)) d.numSubstrates = 0;
  // The order must match the cards as writeModel prints them: slot 5 is includePCE, slot 9, the
  // first S3DMCOL value, is aerobicDegradation and slot 16, the first S3DPROD value, is trackNOX.
  unsigned char* flags[] = {&d.includePCE,     &d.cometabolizeTCE, &d.cometabolizeDCE, &d.cometabolizeVC,
                            &d.aerobicDegradation, &d.no3Reduction, &d.mnIVReduction,  &d.feIIIReduction,
                            &d.so4Reduction,   &d.methanogenesis,  &d.methanotrophs,   &d.trackNOX,
                            &d.trackMnII,      &d.trackFeII,       &d.trackH2S};
  for (int n = 0; n < 15; ++n) *flags[n] = kept[5 + n] != 0 ? 1 : 0;
  mtSetSeam3DDefaultSpecies(d, mtSpecies());
}

// A package card after BTN: its record made with defaults, then its file read; before BTN the
// record is still made and the card reported.
struct PackageCard {
  const char* name;          // in the "Multiple ..." warning
  const char* card;          // in the "must follow" warning
  // exists is asked before initialize, so a second card of a kind cannot reset a record already
  // filled.
  bool (*exists)();
  bool (*initialize)();
  int (*import)(const std::string&);  // null: the record keeps its defaults
  const char* failure;
  // Takes the record away after a failed read. It is null for the MT3DMS reaction card, whose
  // record stays.
  void (*remove)();
};

void readPackageCard(const PackageCard& package, std::string& line) {
  if (package.exists()) {
    warn(std::string("Warning: Multiple ") + package.name + " packages encountered in super file. (Ignored)");
    return;
  }
  package.initialize();
  // The BTN data has to be there before another package file is read. Too early a card still
  // leaves a record with defaults behind, so a later card of the same kind counts as a duplicate.
  if (!mtSimulation().basic) {
    warn(std::string("Warning: ") + package.card + " package must follow BTN package in the super file, (" +
         package.card + " not read).");
    return;
  }
  const std::string path = packagePath(line);
  // Done when there is no importer to call or it reports success; otherwise the message follows
  // and the import goes on with the next card.
  if (!package.import || package.import(path)) return;
  importError(package.failure);
  if (package.remove) package.remove();
}

const PackageCard kDispersionCard{"dispersion", "DSP", [] { return mtSimulation().dispersion != nullptr; },
                                  mtInitializeDispersion, mtImportDispersion,
                                  "Error reading the specified dispersion package file.", mtDeleteDispersion};
const PackageCard kSourceSinkCard{"source/sink", "SSM", [] { return mtSimulation().sourceSink != nullptr; },
                                  [] { return mtInitializeSourceSink() != 0; }, mtImportSourceSink,
                                  "Error reading the specified source/sink package file.", mtDeleteSourceSink};
const PackageCard kReactionCard{"chemical reaction", "RCT", [] { return mtSimulation().mt3dmsReaction != nullptr; },
                                [] { return mtInitializeMt3dmsChemical() != 0; }, mtImportChemical,
                                "Error reading the specified chemical reaction package file.", nullptr};
const PackageCard kRt3dReactionCard{"chemical reaction", "RCT", [] { return mtSimulation().rt3dReaction != nullptr; },
                                    [] { return mtrtInitializeChemical() != 0; },
                                    [](const std::string& path) { return mtImportRT3DChemical(path, true); },
                                    "Error reading the specified chemical reaction package file.", mtrtDeleteChemical};
const PackageCard kGcgCard{"gcg solver", "GCG", [] { return mtSimulation().gcg != nullptr; }, mtInitializeMt3dmsGCG,
                           mtImportGCG, "Error reading the specified gcg solver package file.", mtDeleteMt3dmsGCG};

// The VERS card's number, which the CMT and NPL files are read by; 0 without the card.
int superFileVersion = 0;

const PackageCard kBiodegradationCard{"biodegradation", "BIO", [] { return mtSimulation().biodegradation != nullptr; },
                                      mtInitializeSeam3DBiodegradationPackage, mtImportSeam3dBiodegradation,
                                      "Error reading the biodegradation package file.",
                                      mtDeleteSeam3DBiodegradationPackage};
// superFileVersion is looked up when the lambda runs, so the VERS card has to come before CMT and
// NPL in the file. writeModel puts it straight after the header.
const PackageCard kCometCard{"cometabolism", "CMT", [] { return mtSimulation().cometabolism != nullptr; },
                             mtInitializeSeam3DCometPackage,
                             [](const std::string& path) { return mtImportSeam3dComet(path, superFileVersion); },
                             "Error reading the cometabolism package file.", mtDeleteSeam3DCometPackage};
const PackageCard kReductCard{"reductive dechlorination", "RDP",
                              [] { return mtSimulation().reductiveDechlorination != nullptr; },
                              mtInitializeSeam3DReductPackage, mtImportSeam3dReduct,
                              "Error reading the reductive dechlorination package file.",
                              [] { mtDeleteSeam3DReductPackage(mtSimulation().reductiveDechlorination); }};
const PackageCard kNaplCard{"napl", "NPL", [] { return mtSimulation().napl != nullptr; },
                            mtInitializeSeam3DNAPLDissolutionPackage,
                            [](const std::string& path) { return mtImportSeam3dNapl(path, superFileVersion); },
                            "Error reading the napl package file.", mtDeleteSeam3DNAPLPackage};

void readAdvectionCard(std::string& line) {
  mtsimulationrec& sim = mtSimulation();
  if (sim.advection) {
    warn("Warning: Multiple advection packages encountered in super file. (Ignored)");
    return;
  }
  sim.advection = std::make_unique<advectionrec>();
  // The record is filled with defaults before the test for BTN, so a card that comes too early
  // still leaves usable advection settings, as readPackageCard does for the other packages.
  mtInitAdvectionRec(*sim.advection);
  if (!sim.basic) {
    warn("Warning: ADV package must follow BTN package in the super file, (ADV not read).");
    return;
  }
  mtImportAdvection(packagePath(line));
}

void readTransportObservationCard() {
  mtsimulationrec& sim = mtSimulation();
  if (sim.transportObservation) {
    warn("Warning: Multiple TOB packages encountered in super file. (Ignored)");
  } else if (sim.basic) {
    // The TOBCO and TOBCF cards that follow switch on what the file holds.
    sim.transportObservation = std::make_unique<mttransportobsrec>();
    // Cleared so that concentrations are observed only if a TOBCO card follows. The file named on
    // the TOB card is not opened; the observations are gathered again from the map data on export.
    sim.transportObservation->concAtObsPoints = 0;
    sim.packages[mtpkg::tob] = true;
  } else {
    warn("Warning: TOB package must follow BTN package in the super file, (TOB not read).");
  }
}

void readCheckCard(const std::string& line) {
  if (!mtSimulation().basic) {
    importError("CHK card must come after basic (BTN) card.");
    return;
  }
  // Provides the output record that the OUT, CON and MAS cards write into, which is why CHK has to
  // come before them.
  mtInitializeOutput();
  // One Y or y anywhere in the rest of the line switches the printing on.
  mtSimulation().outputControl->printHeadsAndFlow = line.find_first_of("Yy") != std::string::npos;
}

void readOutputName(std::string& line, int card) {
  mtoutputrec* out = mtSimulation().outputControl.get();
  std::string name;
  // Without an output record the name is dropped silently.
  if (!out || !ioReadToken(line, name)) return;
  if (card == kOut) out->listFile = name;
  if (card == kMas) out->massFile = name;
  if (card == kCon) {
    // The root name is kept without its extension: "site.con" is stored as "site".
    ioRemoveExtension(name);
    out->rootName = name;
  }
}

// The package switches of the basic file whose packages the super file did not name.
void checkPackageSwitches() {
  mtsimulationrec& sim = mtSimulation();
  if (packageOn(mtpkg::adv) && !sim.advection) {
    warn("Warning: advection package indicated in BASIC TRNOP array but no advection filename defined in super "
         "file. (Default advection parameters used)");
    // Without the record the switch stays on but no ADV file would be written, and the simulator stops.
    sim.advection = std::make_unique<advectionrec>();
    mtInitAdvectionRec(*sim.advection);
  }
  if (packageOn(mtpkg::dsp) && !sim.dispersion) {
    warn("Warning: dispersion package indicated in BASIC TRNOP array but no dispersion filename defined in super "
         "file. (Default dispersion parameters used)");
    mtInitializeDispersion();
  }
  if (packageOn(mtpkg::ssm) && !sim.sourceSink) {
    warn("Warning: source/sink package indicated in BASIC TRNOP array but no source/sink filename defined in super "
         "file. (Default source/sink parameters used)");
    mtInitializeSourceSink();
  }
  // One switch stands for both kinds of reaction record, so either of them satisfies it; the
  // flavour decides which default record is made.
  if (packageOn(mtpkg::rct) && !sim.mt3dmsReaction && !sim.rt3dReaction) {
    warn("Warning: chemical package indicated in BASIC TRNOP array but no chemical filename defined in super file. "
         "(Default chemical parameters used)");
    if (flavour() == kRt3d)
      mtrtInitializeChemical();
    else
      mtInitializeMt3dmsChemical();
  }
}

// The simulator reads the packages that its name file names, whatever the basic file's switches say:
// a package whose file was read is on.
void switchOnPackagesRead() {
  mtsimulationrec& sim = mtSimulation();
  const std::pair<int, bool> read[] = {
      {mtpkg::adv, sim.advection != nullptr},
      {mtpkg::dsp, sim.dispersion != nullptr},
      {mtpkg::ssm, sim.sourceSink != nullptr},
      {mtpkg::rct, sim.mt3dmsReaction != nullptr || sim.rt3dReaction != nullptr},
      {mtpkg::gcg, sim.gcg != nullptr},
      {mtpkg::bio, sim.biodegradation != nullptr},
      {mtpkg::npl, sim.napl != nullptr},
      {mtpkg::cmt, sim.cometabolism != nullptr},
      {mtpkg::rdp, sim.reductiveDechlorination != nullptr}};
  for (const auto& [package, exists] : read)
    if (exists) sim.packages[package] = true;
}

// The BTN card's file; false when the import is abandoned (the grid's order restored).
bool readBasicCard(std::string& line, GridOrder& order) {
  // A result of 1 is success and 0 an error reported here; another value also abandons the import,
  // but without a message from this function.
  const int result = mtImportBasic(packagePath(line));
  if (result == 1) {
    // The data now comes from a file, so the record no longer counts as new.
    mtSimulation().basic->isNew = false;
    return true;
  }
  if (result == 0) importError("Error reading the specified basic package file.");
  order.restore();
  orSetOrthoMode(1);
  mtResetPackageUnits();
  return false;
}

// What follows the last card of an import.
void finishImport() {
  if (!mtReactionParameters().empty()) mtiOrderParameters(mtReactionParameters());
  gridrec& grid = ge3DGrid();
  grid.gridType = kCellCentred;
  mfiSetGridExtentsFromEdges();
  orSetOrthoMode(1);
  // The two steps work in opposite directions: the first gives default records to switches that
  // lack one, the second turns on the switches of records that exist.
  checkPackageSwitches();
  switchOnPackagesRead();
  mtCloseExternalUnitFiles();
  mtResetPackageUnits();
  FrameAllData(0, 0);
  mtSimulation().superFileWritten = true;
}

// The header line of an open super file: its flavour, or -1 after the message.
int readHeader(std::FILE* file) {
  std::string line;
  // The header has to be on the first line; the callers go on reading the cards from the second.
  if (!ioReadLine(line, file)) {
    importError("This file is not a MT3D super file.");
    return -1;
  }
  const int read = headerFlavour(line);
  if (read < 0) importError("This file is not a MT3DMS, RT3D, or SEAM3D super file.");
  return read;
}

}  // namespace

bool mtCanImportSuperFile(const std::string& path) {
  const SuperFilePtr file(std::fopen(path.c_str(), "r"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, path + " file does not exist.");
    return false;
  }
  if (readHeader(file.get()) < 0) return false;
  // Names are resolved against the folder of the file being tested and not through packagePath,
  // which uses the stored super file name of the current model.
  const std::string folder = ouGetFilePath(path);
  std::string line;
  while (ioReadLine(line, file.get())) {
    // The search ends at the first BTN card, whose file must open. A super file with no such card
    // passes this test.
    if (mtiReadSuperFileCard(line) != kBtn) continue;
    std::string name;
    if (!ioReadToken(line, name)) break;
    std::replace(name.begin(), name.end(), '\\', '/');
    const std::string btn = !name.empty() && name[0] == '/' ? name : folder + name;
    if (const SuperFilePtr basic{std::fopen(btn.c_str(), "r"), std::fclose}; !basic) {
      utMessage(MSG_ERROR, "Error opening file: " + btn);
      return false;
    }
    break;
  }
  return true;
}

int mtReadSuperFile(const std::string& path) {
  importWait().Begin();
  // Its destructor ends the busy state on each way out of the function. importError may have ended
  // it before, so End can run twice in one import.
  const struct EndWait {
    ~EndWait() { importWait().End(); }
  } endWait;
  GridOrder order;
  const SuperFilePtr file(std::fopen(path.c_str(), "r"), std::fclose);
  if (!file) {
    importError(path + " file does not exist.");
    order.restore();
    return 0;
  }
  std::FILE* f = file.get();
  mtsimulationrec& sim = mtSimulation();
  // packagePath takes the folder for relative names from the stored super file name, so it has to
  // be set before a package card is read.
  mtSetSuperFileName(path);
  mtResetPackageUnits();
  const int read = readHeader(f);
  if (read < 0) {
    order.restore();
    return 0;
  }
  // Set before the first card, because the RCT card, the mobile flag of the SPC cards and the
  // default reaction package depend on the flavour.
  sim.flavour = read;
  mtSetSuperFileName(path);
  sim.useMaterials = false;
  std::string line;
  // Filled by three separate cards at offsets 0, 9 and 16, which is 9 + 7 + 4 = 20 values.
  int seam3dSpecies[20] = {};
  bool bioRead = false;
  // Left over from the last import otherwise, since it outlives this function; the two counters
  // below are reset for the same reason.
  superFileVersion = 0;
  mtImportedNcdis() = 0;
  mtImportedNrdis() = 0;
  while (ioReadLine(line, f)) {
    const int card = mtiReadSuperFileCard(line);
    switch (card) {
      case kS3dSpec: readIntegers(line, seam3dSpecies, 9); break;
      case kS3dMcol: readIntegers(line, seam3dSpecies + 9, 7); break;
      case kS3dProd:
        readIntegers(line, seam3dSpecies + 16, 4);
        applySeam3dSpecies(seam3dSpecies, bioRead);
        break;
      case kBtn:
        // No restore is needed here: readBasicCard has put the grid's order back already.
        if (!readBasicCard(line, order)) return 0;
        break;
      case kAdv: readAdvectionCard(line); break;
      case kDsp: readPackageCard(kDispersionCard, line); break;
      case kSsm: readPackageCard(kSourceSinkCard, line); break;
      case kRct: readPackageCard(flavour() == kRt3d ? kRt3dReactionCard : kReactionCard, line); break;
      case kGcg: readPackageCard(kGcgCard, line); break;
      case kBio: {
        // Has to be worked out before the call, which creates the record. A failed read removes it
        // again, so bioRead becomes true only when this card's file was read; S3DPROD then keeps
        // the definition from the BIO file and ignores the kept card values.
        const bool first = !sim.biodegradation && sim.basic;
        readPackageCard(kBiodegradationCard, line);
        if (first && sim.biodegradation) bioRead = true;
        break;
      }
      case kCmt: readPackageCard(kCometCard, line); break;
      case kRdp: readPackageCard(kReductCard, line); break;
      case kNpl: readPackageCard(kNaplCard, line); break;
      case kVers: {
        long version = 0;
        // A card without a readable number counts as version 0, the same as no card.
        superFileVersion = ioReadLong(line, version) ? static_cast<int>(version) : 0;
        break;
      }
      case kTob: readTransportObservationCard(); break;
      case kTobCo:
        // Ignored when no TOB card made the record before.
        if (sim.transportObservation) sim.transportObservation->concAtObsPoints = 1;
        break;
      case kTobCf:
        if (sim.transportObservation) sim.transportObservation->massFluxAtSourceSinks = 1;
        break;
      case kChk: readCheckCard(line); break;
      case kOut:
      case kCon:
      case kMas: readOutputName(line, card); break;
      case kSpc: mtiReadSpeciesCard(line); break;
      case kRxnParam: readReactionParameter(line); break;
      case kOrig:
        ioReadDouble(line, ge3DGrid().originX);
        ioReadDouble(line, ge3DGrid().originY);
        ioReadDouble(line, ge3DGrid().originZ);
        break;
      case kRotz: ioReadDouble(line, ge3DGrid().rotation); break;
      case kStrss:
        if (sim.sourceSink) ioReadInt(line, sim.sourceSink->streamSourceSink);
        break;
      // Takes further lines from the file itself, as the MAT card does, so the loop goes on after
      // the data block.
      case kLayer: readLayers(line, f); break;
      case kDmat: {
        int id = 0;
        // One id for the whole grid, the counterpart of the short form in writeMaterialCards.
        if (ioReadInt(line, id))
          for (gridcellrec* cell : ge3DGrid().cells)
            if (cell) cell->material = id;
        break;
      }
      case kMat: readMaterialIds(f); break;
      case kMte:
      case kMthk:
      case kMpor:
      case kMld: readMaterialProperty(line, card); break;
      case kHtopEq1: {
        int on = 0;
        if (sim.basic && ioReadInt(line, on)) sim.basic->htopEqualsTop = on != 0;
        break;
      }
      case kUnits: gnReadUnitsCard(line); break;
      case kRunOptions:
        ioReadInt(line, mtRunOptions().option);
        ioReadToken(line, mtRunOptions().solution);
        break;
      case kUseMaterials: sim.useMaterials = true; break;
      // Unknown keywords, blank lines and cards such as DSS are passed over without a message.
      default: break;
    }
  }
  finishImport();
  return 1;
}

namespace {

struct NameFileEntry {
  std::string type, path;
  int unit = 0;
};

// The package types of a name file that are read, in the simulator's order.
constexpr const char* kNameFilePackages[] = {"BTN", "ADV", "DSP", "SSM", "RCT", "GCG", "TOB"};

using NameFileEntries = std::vector<NameFileEntry>;

NameFileEntries::const_iterator findEntry(const NameFileEntries& entries, const std::string& type) {
  // The first entry of a type counts; a repeated one further down is not looked at.
  return std::find_if(entries.begin(), entries.end(), [&](const NameFileEntry& e) { return e.type == type; });
}

bool isNameFilePackage(const std::string& type) {
  return std::find(std::begin(kNameFilePackages), std::end(kNameFilePackages), type) != std::end(kNameFilePackages);
}

// A name between single quotes may hold blanks, as the simulator reads it.
bool readEntryName(std::string& line, std::string& name) {
  // Blanks, tabs and commas may stand before the name. For 'my site.btn' the quotes sit at
  // positions 0 and 12, and the 11 characters between them are the name. A missing end quote or an
  // empty name returns false, and the caller skips the line.
  const std::size_t start = line.find_first_not_of(" \t,");
  if (start == std::string::npos || line[start] != '\'') return ioReadToken(line, name);
  const std::size_t end = line.find('\'', start + 1);
  if (end == std::string::npos) return false;
  name = line.substr(start + 1, end - start - 1);
  line.erase(0, end + 1);
  return !name.empty();
}

// The entries of a name file: type (upper case), unit and file (beside the name file unless its path
// is absolute); comment lines ("#") and lines without the three are skipped.
std::vector<NameFileEntry> readNameFileEntries(std::FILE* file, const std::string& folder) {
  std::vector<NameFileEntry> entries;
  std::string line;
  while (ioReadLine(line, file)) {
    // A comment may be indented: the first character that is not a blank or tab decides.
    if (line.find_first_not_of(" \t") != std::string::npos && line[line.find_first_not_of(" \t")] == '#') continue;
    NameFileEntry entry;
    std::string name;
    if (!ioReadToken(line, entry.type) || !ioReadInt(line, entry.unit) || !readEntryName(line, name)) continue;
    // Upper case makes the comparison with the package table and with LIST and FTL independent of
    // how the file spells the type.
    entry.type = utUpperCase(entry.type);
    std::replace(name.begin(), name.end(), '\\', '/');
    entry.path = !name.empty() && name[0] == '/' ? name : folder + name;
    entries.push_back(std::move(entry));
  }
  return entries;
}

// The entries, the BTN entry among them and its file there; empty after the message naming what is
// wrong.
std::vector<NameFileEntry> readableNameFile(const std::string& path) {
  std::vector<NameFileEntry> entries;
  {
    // The inner block closes the name file before the basic file is opened.
    const SuperFilePtr file(std::fopen(path.c_str(), "r"), std::fclose);
    if (!file) {
      utMessage(MSG_ERROR, path + " file does not exist.");
      return {};
    }
    entries = readNameFileEntries(file.get(), ouGetFilePath(path));
  }
  const auto basic = findEntry(entries, "BTN");
  // A name file without a BTN entry is refused, so callers can take an empty result as failure and
  // rely on the entry otherwise.
  if (basic == entries.end()) {
    utMessage(MSG_ERROR, "This file is not a MT3DMS name file.");
    return {};
  }
  if (const SuperFilePtr btn{std::fopen(basic->path.c_str(), "r"), std::fclose}; !btn) {
    utMessage(MSG_ERROR, "Error opening file: " + basic->path);
    return {};
  }
  return entries;
}

}  // namespace

bool mtCanImportNameFile(const std::string& path) { return !readableNameFile(path).empty(); }

int mtReadNameFile(const std::string& path) {
  const std::vector<NameFileEntry> entries = readableNameFile(path);
  // The checks come before the grid is renumbered or the simulation changed, so a refused file
  // leaves the model as it was.
  if (entries.empty()) return 0;
  const auto basic = findEntry(entries, "BTN");
  GridOrder order;
  mtsimulationrec& sim = mtSimulation();
  // A name file read here is taken as an MT3DMS model, so the RCT entry below goes to the MT3DMS
  // reaction package.
  sim.flavour = kMt3dms;
  mtSetSuperFileName(path);
  sim.useMaterials = false;
  mtImportedNcdis() = 0;
  mtImportedNrdis() = 0;
  // The units the name file gives: a package's own, which its array records may name to read on in
  // its file, and the external array files of the others.
  mtResetPackageUnits();
  for (const NameFileEntry& entry : entries) {
    if (isNameFilePackage(entry.type)) {
      // Units are recorded in a pass of their own, so they are known before the first package file
      // is read, whatever the order of the lines.
      mtSetPackageUnit(entry.type, entry.unit);
    } else if (entry.type != "LIST" && entry.type != "FTL") {
      std::vector<mfexternalarrayfile>& table = mtExternalUnits();
      const auto known =
          std::find_if(table.begin(), table.end(), [&](const mfexternalarrayfile& f) { return f.unit == entry.unit; });
      // The first entry with a unit keeps it; a later one with the same number is not added.
      if (known == table.end()) table.push_back({entry.path, nullptr, entry.unit});
    }
  }
  // The simulator reads the basic package first, then the others in its own order.
  std::string card = "\"" + basic->path + "\"";
  // On failure the grid's order is already restored. Past this line sim.basic exists, as the
  // packages below require.
  if (!readBasicCard(card, order)) return 0;
  // Without the super file's HTOPEQ1 card the top elevations read are the ones written back, and
  // without its SPC cards the species are named by their number.
  sim.basic->htopEqualsTop = false;
  const std::string unnamed = EMtSpecies{}.name;
  // Species that got a real name are left alone: if only the third still has the default, it
  // becomes "species3".
  for (std::size_t n = 0; n < mtSpecies().size(); ++n)
    if (mtSpecies()[n].name == unnamed) mtSpecies()[n].name = "species" + std::to_string(n + 1);
  // Starts at 1 because entry 0 of the table is BTN, which has been read. Looping over the table
  // and not over the entries fixes the reading order.
  for (std::size_t n = 1; n < std::size(kNameFilePackages); ++n) {
    const std::string type = kNameFilePackages[n];
    const auto entry = findEntry(entries, type);
    if (entry == entries.end()) continue;
    // The quotes let a path with blanks come through ioReadToken as one name, just as on a super
    // file card.
    std::string line = "\"" + entry->path + "\"";
    if (type == "ADV") readAdvectionCard(line);
    if (type == "DSP") readPackageCard(kDispersionCard, line);
    if (type == "SSM") readPackageCard(kSourceSinkCard, line);
    if (type == "RCT") readPackageCard(kReactionCard, line);
    if (type == "GCG") readPackageCard(kGcgCard, line);
    if (type == "TOB") readTransportObservationCard();
  }
  finishImport();
  return 1;
}

/*
 * Writes a whole MODFLOW-2000 file set for one simulation under one base path. mfExportSimulation
 * calls the fixed files' writers directly and the others through a table of slots, which other
 * modules can fill. A writereport gathers the failures, so one file that cannot be written does
 * not stop the rest. Zone and multiplier data, held in a state object passed to the slots, stay
 * open across the package writers and are closed after the estimation files. The project is marked
 * as written only when nothing failed.
 */
#include "models/modflow/mf2kfiles/PackageSetWriter.h"

#include "models/modflow/mf2kfiles/EstimationFiles.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "base/Messages.h"
#include "base/io/TempFolder.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/bc/BcStore.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/mf2kfiles/BasicFile.h"
#include "models/modflow/mf2kfiles/BcfFile.h"
#include "models/modflow/mf2kfiles/ChdFile.h"
#include "models/modflow/mf2kfiles/DisFile.h"
#include "models/modflow/mf2kfiles/DrnFile.h"
#include "models/modflow/mf2kfiles/EvtFile.h"
#include "models/modflow/mf2kfiles/GhbFile.h"
#include "models/modflow/mf2kfiles/HfbFile.h"
#include "models/modflow/mf2kfiles/HufFile.h"
#include "models/modflow/mf2kfiles/ImportedArrays.h"
#include "models/modflow/mf2kfiles/LakeFiles.h"
#include "models/modflow/mf2kfiles/LpfFile.h"
#include "models/modflow/mf2kfiles/OutputControlFile.h"
#include "models/modflow/mf2kfiles/ParameterArrays.h"
#include "models/modflow/mf2kfiles/RchFile.h"
#include "models/modflow/mf2kfiles/ResultFile.h"
#include "models/modflow/mf2kfiles/RivFile.h"
#include "models/modflow/mf2kfiles/SipPcgSorFiles.h"
#include "models/modflow/mf2kfiles/SolverFiles.h"
#include "models/modflow/mf2kfiles/StrFile.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/mf2kfiles/WelFile.h"
#include "models/modflow/mf2kfiles/ZoneMultFiles.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

using packagewriters = std::array<mfPackageFileWriter, kNumPackageSlots>;

// The writers of this library; the other slots are filled by the modules that own their packages.
packagewriters builtInWriters() {
  // kSlotObservations gets no writer here, so runSlot passes over it until mfSetPackageFileWriter
  // supplies one.
  packagewriters writers;
  // Several files come from this one slot, so the writer names the one that failed through
  // set.failedFile, and the report shows that path instead of the slot's general description.
  writers[kSlotEstimation] = [](EMfSimulation& s, const std::string& base, int, mfpackagesetstate& set) {
    return mfExportEstimationFiles(s, base, set.failedFile);
  };
  writers[kSlotAsp] = [](EMfSimulation& s, const std::string& base, int, mfpackagesetstate&) {
    return s.WriteAspFile(base + ".asp");
  };
  using simulationwriter = bool (*)(EMfSimulation&, const std::string&);
  // These five writers share one signature, so a loop can wrap them all in the slot signature,
  // dropping the run number and the set state.
  const std::pair<mfPackageSlot, simulationwriter> lists[] = {{kSlotRiv, WriteRivFile}, {kSlotWel, WriteWelFile},
                                                              {kSlotDrn, WriteDrnFile}, {kSlotHfb, WriteHfbFile},
                                                              {kSlotGhb, WriteGhbFile}};
  // Copied out of the pair: clang before 16 cannot capture a structured binding.
  for (const auto& list : lists) {
    const simulationwriter write = list.second;
    writers[list.first] = [write](EMfSimulation& s, const std::string& base, int, mfpackagesetstate&) {
      return write(s, base);
    };
  }
  writers[kSlotHuf] = [](EMfSimulation& s, const std::string& base, int, mfpackagesetstate& set) {
    return mfExportHUF(s, base, set.zoneMult);
  };
  writers[kSlotLak] = [](EMfSimulation&, const std::string& base, int, mfpackagesetstate&) {
    return lakWriteFiles(base);
  };
  // Recharge is the one built-in slot writer that uses the run number.
  writers[kSlotRch] = [](EMfSimulation& s, const std::string& base, int run, mfpackagesetstate& set) {
    return mfExportRCH(s, base, run, set.zoneMult);
  };
  writers[kSlotEvt] = [](EMfSimulation& s, const std::string& base, int, mfpackagesetstate& set) {
    return mfExportEVT(s, base, set.zoneMult);
  };
  writers[kSlotStr] = [](EMfSimulation&, const std::string& base, int, mfpackagesetstate&) {
    return mfWriteStrFile(base);
  };
  writers[kSlotChd] = [](EMfSimulation&, const std::string& base, int, mfpackagesetstate&) {
    return mfWriteChdFile(base);
  };
  return writers;
}

// The table is built on the first call. A module that registers its writer during static
// initialisation therefore finds the built-in ones already in place and is not overwritten by them
// later.
packagewriters& slots() {
  static packagewriters writers = builtInWriters();
  return writers;
}

// What a slot's failure is called in the report: a file extension, or a description of a group.
constexpr const char* kSlotFiles[kNumPackageSlots] = {
    " (sensitivity and estimation files)", ".asp", ".huf", ".lak", ".rch", ".evt", ".riv",
    ".wel", ".drn", ".hfb", ".ghb", ".str", ".chd", " (observation files)"};

const char* kForwardRunWarning =
    "The simulation has no observations: it is written as a forward run, without the SEN and PES processes, "
    "since MODFLOW-2000 estimates parameters only with observations.";
const char* kLakeHeaderWarning =
    "The lake package requires the extended headers format "
    "to run MODFLOW and MT3D for the .hff file. This option can be "
    "changed in the MODLFOW Output Control Dialog.";

// Collects the files that could not be written, for one report at the end. Each check clears errno,
// so the reason given with a file is the one its own writer met.
class writereport {
 public:
  // Clears any error left from before the write, which would otherwise be given as the reason for
  // the first failure.
  writereport() { errno = 0; }
  void Check(bool written, const std::string& path) {
    // Must be called directly after the writer, as other library calls in between can change
    // errno. With errno at 0 the path is listed without a reason.
    if (!written) notWritten_.push_back(errno != 0 ? path + " (" + std::strerror(errno) + ")" : path);
    errno = 0;
  }
  // The files were written from data that could not all be read back.
  void Unreadable(const std::string& what) { unreadable_ = what; }
  bool Clean() const { return notWritten_.empty() && unreadable_.empty(); }
  bool Report(std::string* into) const {
    if (Clean()) return true;
    // Unreadable data changes the heading, because files that were written cannot be relied on
    // then either. Paths that failed are still listed below it.
    std::string text = unreadable_.empty() ? "These MODFLOW files could not be written:"
                                           : "The MODFLOW files were not written: " + unreadable_ + ".";
    for (const std::string& path : notWritten_) text += "\n" + path;
    // A caller that passes a string gets the text to show itself; otherwise the user sees an error
    // message here.
    if (into)
      *into = text;
    else
      utMessage(MSG_ERROR, text);
    return false;
  }

 private:
  std::vector<std::string> notWritten_;
  std::string unreadable_;
};

// The base path with "%03d" of a run number 0 or more, as the per-run files are named.
std::string numberedPath(const std::string& base, int run) {
  // Run 7 of "model" gives "model007". Any negative run leaves the path as it is, so -1 and -2 are
  // alike here.
  if (run < 0) return base;
  char number[16];
  std::snprintf(number, sizeof number, "%03d", run);
  return base + number;
}

bool packageOn(const mfbasicrec* basic, int slot) { return basic && basic->iunit[slot] != 0; }

// The base path of the set, empty when nothing is to be written.
std::string chooseBaseName(const EMfSimulation& s, const mfExportRequest& r) {
  // In mode 3 with numbered equal to 1, index 4 makes the whole set "name004". With another value
  // of numbered the base stays plain and the index goes to single files as a run number. Mode 4
  // takes the caller's path, and an unknown mode gives the empty path that stops the export.
  switch (r.mode) {
    case 0:
    case 1:
    case 2: return s.name;
    case 3: return r.numbered == 1 ? numberedPath(s.name, r.index) : s.name;
    case 4: return r.name ? *r.name : std::string();
    default: return {};
  }
}

// MODPATH's composite budget file of an earlier run would otherwise be read with the new heads.
void deleteStaleCompositeBudget(const std::string& base) {
  std::error_code ignored;
  // The error_code overload does not throw, so a file that is absent or locked does not stop the
  // export.
  std::filesystem::remove(base + ".cbf", ignored);
}

std::vector<int> stepsPerPeriod(const EMfSimulation& s) {
  const EMfModelData* data = mfModelData().get();
  // A steady-state simulation, or one without model data, counts as one stress period of one step.
  if (s.steadyState || !data) return {1};
  std::vector<int> steps;
  for (int p = 0; p < data->GetNumStressPeriods(); ++p) steps.push_back(data->GetNumTimeSteps(p));
  return steps;
}

bool writeOutputControl(const EMfSimulation& s, const std::string& base) {
  const mfoutputrec* output = mfPackages().output.get();
  mfoutputchoices choices;
  choices.printHeads = s.printHeads;
  choices.saveHeads = s.saveHeads;
  choices.printDrawdown = s.printDrawdown;
  choices.saveDrawdown = s.saveDrawdown;
  // Without an output record cell-by-cell flows are saved; writeBcf applies the same rule, which
  // keeps the two files in agreement.
  choices.saveFlows = !output || output->saveCellByCell;
  choices.lastStepOnly = s.outputAtLastStepOnly;
  return mfWriteOutputControlFile(base + ".oc", choices, stepsPerPeriod(s));
}

bool writeBcf(const EMfSimulation& s, const std::string& base) {
  mfbcfrec* bcf = mfBcfRecord().get();
  // Without a BCF record nothing is written, and the caller reports the .bc6 file as failed.
  if (!bcf) return false;
  mfbcfexport e;
  int layers = 0;
  geGet3DGridDimensions(&e.rows, &e.columns, &layers);
  const mfoutputrec* output = mfPackages().output.get();
  e.transient = s.IsTransient();
  e.saveCellByCell = !output || output->saveCellByCell;
  e.binaryArrays = s.useBinary;
  e.printCode = s.echoArrays;
  e.target = mfarraytarget{base};
  mfintarray3d ibound = mfNewIntArray3D(1);
  mfFillIntArray3DFromCells(kArrayIbound, ibound, false);
  for (int k = 0; k < layers; ++k) {
    mfIntLayer layer(e.rows, std::vector<int>(e.columns));
    // The filled array is indexed layer, column, row, while the export takes rows of columns, so
    // the last two indices change places.
    for (int i = 0; i < e.rows; ++i)
      for (int j = 0; j < e.columns; ++j) layer[i][j] = ibound[k][j][i];
    e.ibound.push_back(std::move(layer));
  }
  // The values the cells hold, or a layer record's own: as the LPF writer takes its arrays.
  const std::pair<int, int> written[] = {{kBcfPrimaryStorage, kArrayPrimaryStorage},
                                         {kBcfTransmissivity, kArrayTransmissivity},
                                         {kBcfHydraulicConductivity, kArrayHydraulicConductivity},
                                         {kBcfVerticalLeakance, kArrayLeakance},
                                         {kBcfSecondaryStorage, kArraySecondaryStorage},
                                         {kBcfWetDry, kArrayWetDry}};
  // Each pair ties a position in the export's arrays to the cell array kind that fills it; values
  // and multiplier land at the same position.
  for (const auto& [array, kind] : written)
    mfGetImportedArrays(kind, e.arrays[static_cast<std::size_t>(array)], e.multipliers[static_cast<std::size_t>(array)]);
  return mfExportBCF(base, *bcf, e);
}

// The solver file by the solver kind of the IUNIT table; its path goes to path.
bool writeSolver(const EMfSimulation& s, const std::string& base, std::string& path) {
  const mfbasicrec* basic = mfPackages().basic.get();
  // With no basic record the kind is 3, which falls to the default branch and gives a .gmg file.
  const int kind = basic ? basic->iunit[mfIunitSlots().slvr] : 3;
  const mfpackages& p = mfPackages();
  // Each case sets path before it writes, so a failure can be reported with the right extension. A
  // missing SIP, PCG or SOR record is replaced by a default one, and for those three writers only
  // a result of 1 counts as success.
  switch (kind) {
    case 0: path = base + ".sip"; return mfExportSIP(p.sip ? *p.sip : mfsiprec{}, path) == 1;
    case 1: path = base + ".pcg"; return mfExportPCG2(p.pcg2 ? *p.pcg2 : mfpcg2rec{}, path) == 1;
    case 2: path = base + ".sor"; return mfExportSOR(p.ssor ? *p.ssor : mfssorrec{}, path) == 1;
    case 4: path = base + ".lmg"; return WriteLMGFile(s.lmg, path);
    default: path = base + ".gmg"; return WriteGMGFile(s.gmg, path);
  }
}

// Holds the boundary-condition store's data file open for the length of the write.
class keepstoreopen {
 public:
  keepstoreopen() : store_(mfModelData() ? mfModelData()->GetBcStore() : nullptr) {
    if (!store_) return;
    // Failures() is a running count, so its value at the start separates earlier failures from
    // those of this write.
    failuresBefore_ = store_->Failures();
    store_->BeginKeepOpen();
  }
  ~keepstoreopen() {
    if (store_) store_->EndKeepOpen();
  }
  // Whether the store lost data given to it, or failed to give back some of it during the write.
  bool Failed() const { return store_ && (store_->LostData() || store_->Failures() != failuresBefore_); }
  // A copy would call EndKeepOpen a second time for a single BeginKeepOpen.
  keepstoreopen(const keepstoreopen&) = delete;
  keepstoreopen& operator=(const keepstoreopen&) = delete;

 private:
  EMfBcStore* store_;
  long failuresBefore_ = 0;
};

}  // namespace

void mfSetPackageFileWriter(mfPackageSlot slot, mfPackageFileWriter writer) {
  // A slot number outside the table is ignored. Registering an empty writer turns a slot off, as
  // runSlot skips it.
  if (slot >= 0 && slot < kNumPackageSlots) slots()[slot] = std::move(writer);
}

// Also drops writers registered by other modules, which leaves the observation slot empty again.
void mfResetPackageFileWriters() { slots() = builtInWriters(); }

// The order of the writes matters in several places: the zone and multiplier files open before the
// packages that use them, the estimation files follow those packages, and the store is checked
// once the writers are done. Failures are collected rather than returned early; only an empty base
// path ends the export at once.
bool mfExportSimulation(EMfSimulation& s, const mfExportRequest& r) {
  const std::string base = chooseBaseName(s, r);
  if (base.empty()) return false;
  // In mode 3 the caller's string becomes an output and receives the .mfs path, even if a later
  // write fails.
  if (r.mode == 3 && r.name) *r.name = base + ".mfs";
  // Set before any writer runs, as array writers such as mfiWriteIntArray look at the current
  // simulation's flag to choose their form. It stays set after the export.
  s.freeFormatArrays = true;
  deleteStaleCompositeBudget(base);
  EWaitCursor busy;
  busy.Begin();
  // Declared ahead of the writers, so the data file stays open until the function returns and is
  // released on each way out.
  keepstoreopen store;

  writereport report;
  mfpackagesetstate set;
  auto runSlot = [&](mfPackageSlot slot, int run) {
    if (!slots()[slot]) return;
    // Cleared for each slot; otherwise a path left by one writer would be reported for the failure
    // of the next.
    set.failedFile.clear();
    const bool written = slots()[slot](s, base, run, set);
    report.Check(written, set.failedFile.empty() ? base + kSlotFiles[slot] : set.failedFile);
  };
  const mfbasicrec* basic = mfPackages().basic.get();
  const mfoutputrec* output = mfPackages().output.get();
  const mfiunitslots& unit = mfIunitSlots();
  const bool linkFile = !output || output->transportLinkFile;

  // The discretisation, basic and layer-property files share one pass over the cells.
  std::vector<int> cellKinds = {kArrayTop, kArrayBottom, kArrayStartingHeads};
  // The LPF arrays join the shared pass only when that package is used, as they are not needed
  // otherwise.
  if (s.UsesLPF())
    for (int kind : mfLpfArrayKinds()) cellKinds.push_back(kind);
  const mfHeldCellArrays heldCellArrays(cellKinds, mfSimulation() != nullptr);

  if (s.WritesForwardRunForLackOfObservations() && r.mode != 3) utMessage(MSG_WARNING, kForwardRunWarning);
  report.Check(mfWriteModel(s, base, r.mode == 3), base + ".mfs");
  const int nameRun = r.mode != 3 ? -1 : r.numbered == 1 ? -1 : r.index;
  // In mode 3 with index 7, both run numbers are 7 and the result file is reported as base007.mfr.
  // When numbered is 1 the base already carries the digits, so both are negative and no second
  // number is added; the result file's writer gets -2 there, as distinct from the -1 of the other
  // modes.
  const int resultRun = r.mode != 3 ? -1 : r.numbered == 1 ? -2 : r.index;
  report.Check(mfWriteNameFile(s, base, nameRun, false), base + ".mfn");
  report.Check(mfWriteResultFile(s, base, resultRun, false), numberedPath(base, resultRun) + ".mfr");
  report.Check(mfExportDIS(s, base), base + ".dis");

  mfparameterarrays zoneMult;
  zoneMult.target = mfarraytarget{base};
  zoneMult.binaryArrays = s.useBinary;
  zoneMult.arrayPrintCode = s.echoArrays;
  const bool parameters = !s.parameters.empty();
  if (parameters) {
    // Each write says afresh which parameters it wrote a line for.
    for (EMf2kParam& p : s.parameters) p.used = false;
    report.Check(mfOpenZoneAndMultiplierFiles(zoneMult, base), base + ".zon, " + base + ".mlt");
    // Points at the local zoneMult, which outlives the slot calls below. Writers receive the open
    // files through this pointer, which is set only when the simulation has parameters.
    set.zoneMult = &zoneMult;
    mfNumberPilotPointSets(s);
  }
  runSlot(kSlotAsp, -1);
  report.Check(mfExportBAS6(s, base), base + ".ba6");
  report.Check(writeOutputControl(s, base), base + ".oc");
  // Exactly one flow package is written: LPF, else HUF, else BCF.
  if (s.UsesLPF())
    report.Check(mfExportLPF(s, base, r.index, set.zoneMult), base + ".lpf");
  else if (s.UsesHUF())
    runSlot(kSlotHuf, r.index);
  else
    report.Check(writeBcf(s, base), base + ".bc6");
  std::string solverPath;
  // Check takes the path by reference, so it sees the name that writeSolver has stored, although
  // both stand in the same call. Taking it by value would leave the order of copy and write open.
  report.Check(writeSolver(s, base, solverPath), solverPath);

  if (packageOn(basic, unit.lak3)) {
    // Only a warning: the lake files and the link file are written with the chosen header all the
    // same.
    if (linkFile && s.standardLinkHeader) utMessage(MSG_WARNING, kLakeHeaderWarning);
    runSlot(kSlotLak, -1);
  }
  const std::pair<int, mfPackageSlot> packages[] = {
      {unit.rch1, kSlotRch}, {unit.evt1, kSlotEvt}, {unit.riv1, kSlotRiv}, {unit.wel1, kSlotWel},
      {unit.drn1, kSlotDrn}, {unit.hfb1, kSlotHfb}, {unit.ghb1, kSlotGhb}, {unit.str1, kSlotStr},
      {unit.chd1, kSlotChd}};
  // Packages are written in table order, each only if its IUNIT entry is not 0. Recharge receives
  // the run index, the others -1.
  for (const auto& [entry, slot] : packages)
    if (packageOn(basic, entry)) runSlot(slot, slot == kSlotRch ? r.index : -1);
  // After the packages: the sensitivity file lists only the list parameters they defined, as
  // MODFLOW-2000 stops at a sensitivity parameter that no package defines.
  if (parameters) {
    // Runs while the zone and multiplier files are still open; they are closed just below, once no
    // later writer needs them.
    runSlot(kSlotEstimation, -1);
    report.Check(CloseArrayFiles(zoneMult), base + ".zon, " + base + ".mlt");
  }
  // The simulation takes over the scratch files, which would otherwise go with the local zoneMult.
  // This also runs without parameters, so a list kept from an earlier write is replaced.
  s.keyArrayFiles = std::move(zoneMult.scratchFiles);
  if (s.HasObservations(0)) runSlot(kSlotObservations, -1);
  // The run number -1 keeps the .hff name equal to the base name.
  if (linkFile) report.Check(mfWriteLinkFile(base, -1, s.standardLinkHeader), base + ".lmt");
  // Packages written from a working file that lost data would hold too few cells, or none.
  if (store.Failed())
    report.Unreadable("the boundary conditions kept in the temporary folder " + ioGetTempFolder() +
                      " could not all be stored there or read back");

  // The flags change only after a complete write, so a partial set does not pass for an up-to-date
  // one.
  if (report.Clean()) {
    mfFilesWritten() = true;
    setProjectModifiedFlags(PM_MODFLOW, 0);
  }
  return report.Report(r.notWritten);
}

bool mfExportCurrentSimulation() {
  EMfSimulation* s = mfSimulation().get();
  if (!s) return false;
  // Mode 2 takes the base path from the simulation's own name.
  mfExportRequest request;
  request.mode = 2;
  return mfExportSimulation(*s, request);
}

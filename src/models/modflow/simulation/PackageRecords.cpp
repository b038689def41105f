/*
 * Creates, fills and frees the records that describe each package of a MODFLOW simulation, and
 * keeps the state that depends on them in step. The initialisers share one helper that leaves an
 * existing record alone, so calling them again does not reset options. The basic record has to
 * come first, because the other file names are built from its name. Deleting goes further than
 * freeing a record: boundary cells or arrays in the model data, in-use flags in the grid data and
 * the MODFLOW-present flag change with it.
 */
#include "models/modflow/simulation/PackageRecords.h"

#include <ctime>
#include <new>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "geom/grid/GridCellRelease.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/bc/BcStore.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// Sole owner of these records; a null pointer inside means that the package is absent. The flow
// package and the barriers are reached through their own accessors instead.
mfpackages packages;

// The basic record's file name with the extension replaced; empty without a basic record.
std::string packageFileName(const char* extension) {
  if (!packages.basic) return {};
  std::string name = packages.basic->fileName;
  // Works on a copy, so the basic record keeps its own name: "site.bas" with ".riv" gives
  // "site.riv".
  ioRemoveExtension(name);
  return name + extension;
}

// Makes the record when the pointer is null and fills it; false after an out-of-memory report.
template <class T, class Fill>
bool initializeRecord(std::unique_ptr<T>& record, const char* routine, Fill fill) {
  // An existing record counts as success and is not filled again, so values that were edited or
  // imported survive.
  if (record) return true;
  try {
    record = std::make_unique<T>();
  } catch (const std::bad_alloc&) {
    record.reset();
    utOutOfMemory(routine);
    return false;
  }
  // The pointer is already set when the fill runs, and the fill sees a record that holds its
  // member defaults; whatever it does not assign keeps those.
  fill(*record);
  return true;
}

// Shared by river, well, drain and general head, whose records differ only in type, so that one
// package cannot be passed for another.
template <class T>
bool initializeListPackage(std::unique_ptr<T>& record, const char* routine, const char* extension,
                           const mflistdefaults& d) {
  return initializeRecord(record, routine, [&](T& r) {
    r.fileName = packageFileName(extension);
    r.cellByCellOption = d.cellByCellOption;
    r.fileUnit = d.fileUnit;
  });
}

// Shared by recharge and evapotranspiration. The member pointers choose which arrays of the model
// data are set up and which flag of the grid data is raised. The arrays are set up only together
// with a new record, while the flag is raised on every successful call, also when the record was
// already there.
template <class T>
bool initializeArealPackage(std::unique_ptr<T>& record, const char* routine, const char* extension,
                            const mfarealdefaults& d, int itop, bool (EMfModelData::*initBc)(int, int, int),
                            bool mfgriddata::*inUse) {
  const bool made = initializeRecord(record, routine, [&](T& r) {
    r.fileName = packageFileName(extension);
    r.option = d.option;
    r.saveToFile = d.saveToFile;
    r.fileUnit = d.fileUnit;
    r.itop = itop;
    // The package's arrays cover the grid's rows and columns in every stress period.
    if (EMfModelData* data = mfModelData().get()) {
      int ni = 0, nj = 0, nk = 0;
      ge3DGrid().GetDimensions(&ni, &nj, &nk);
      (data->*initBc)(ni, nj, data->GetNumStressPeriods());
    }
  });
  // The transport model reads whether the package is on from the grid data.
  if (made && mfGetGridData()) mfGetGridData()->*inUse = true;
  return made;
}

// The list package's cells go with its record; the type index as the store numbers it.
void clearListBc(int type) {
  // Does nothing without model data or a boundary store, so a package can be deleted before either
  // exists.
  if (EMfModelData* data = mfModelData().get())
    if (EMfBcStore* store = data->GetBcStore()) store->GetSourceSink(type)->ClearCells();
}

// The areal counterpart. Its kind index is a numbering separate from the list type index: 4 is
// recharge here but the stream package there.
void clearArealBc(int kind) {
  if (EMfModelData* data = mfModelData().get())
    if (EMfBcStore* store = data->GetBcStore()) store->GetAreal(kind)->ClearArrays();
}

std::string creationDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[100];
  // strftime returns 0 when the text does not fit and then leaves the buffer's contents
  // unspecified, hence the empty string in that case.
  return std::strftime(text, sizeof text, "%d %B %Y", &local) ? text : "";
}

int gridLayers() {
  int ni = 0, nj = 0, nk = 0;
  ge3DGrid().GetDimensions(&ni, &nj, &nk);
  return nk;
}

}  // namespace

mfpackages& mfPackages() { return packages; }

// Reads the basic package's IUNIT table, not the record pointers: a package can have a record and
// still be switched off. Without a basic record, or with a slot outside the table, the answer is
// false.
bool mfIsPackageOn(int slot) {
  const mfbasicrec* basic = mfPackages().basic.get();
  return basic && slot >= 0 && slot < kIunitSize && basic->iunit[slot] != 0;
}

// Fills the record passed by the caller, which need not be the one in the shared set; the other
// initialisers take their file names only from the shared one.
bool mfInitializeBasic(std::unique_ptr<mfbasicrec>& basic) {
  if (basic) return true;
  const mfdefaults& d = mfDefaults();
  const mfiunitslots& slots = mfIunitSlots();
  const bool made = initializeRecord(basic, "mfInitializeBasic", [&](mfbasicrec& b) {
    b.title2 = creationDate();
    // The grid's i, j and k counts become rows, columns and layers. They are needed before the
    // array controls below, which are sized by the layer count.
    ge3DGrid().GetDimensions(&b.numRows, &b.numColumns, &b.numLayers);
    b.timeUnits = d.timeUnits;
    b.iunit[slots.bas1] = 1;
    b.iunit[slots.out1] = 10;
    b.iunit[slots.slvr] = 1;
    b.iunit[slots.bcf3] = 0;
    b.separateBuffRhs = d.separateBuffRhs;
    b.saveStartingHeads = d.saveStartingHeads;
    b.noFlowHead = d.noFlowHead;
  });
  if (!made) return false;
  if (!mfInitializeArrayControl(basic->ibound, basic->numLayers, kIntegerArray) ||
      !mfInitializeArrayControl(basic->startingHeads, basic->numLayers, kRealArray))
    return false;
  // Reached only for a new record whose arrays were both set up; the early return for an existing
  // record skips the tree items and the flag.
  ptBuildModflowItems();
  mfModflowPresent() = true;
  return true;
}

bool mfInitializeOutput() {
  return initializeRecord(packages.output, "mfInitializeOutput", [](mfoutputrec& o) {
    const mfdefaults& d = mfDefaults();
    // An empty extension yields the bare name, from which the others are built: "site.bas" gives
    // "site", then "site.oc", "site.hed" and "site.drw".
    o.baseName = packageFileName("");
    o.fileName = o.baseName + ".oc";
    o.headFileName = o.baseName + ".hed";
    o.drawdownFileName = o.baseName + ".drw";
    o.headFormat = d.headFormat;
    o.drawdownFormat = d.drawdownFormat;
    o.headUnit = d.headUnit;
    o.drawdownUnit = d.drawdownUnit;
  });
}

bool mfInitializeBCF() {
  std::unique_ptr<mfbcfrec>& bcf = mfBcfRecord();
  // This return also protects the simulation type: only a newly made flow record switches the
  // simulation to steady state below.
  if (bcf) return true;
  const bool made = initializeRecord(bcf, "mfInitializeBCF", [](mfbcfrec& b) {
    const mfdefaults& d = mfDefaults();
    b.fileName = packageFileName(".bcf");
    b.dataArraysOrMaterials = d.dataArraysOrMaterials;
    b.cellByCellOption = d.bcfCellByCellOption;
    b.fileUnit = d.bcfFileUnit;
    b.dryCellHead = d.dryCellHead;
    b.wettingAllowed = d.allowWetting;
    b.wettingFactor = d.wettingFactor;
    b.wettingInterval = d.wettingInterval;
    b.wettingEquation = d.wettingEquation;
    b.startingHeadsForLeakance = d.startingHeadsForLeakance;
  });
  if (!made) return false;
  if (mfSimulation()) mfSimulation()->steadyState = 1;
  // The layer data is sized from the 3D grid, not from the basic record's layer count.
  return mfInitializeBCFLayer(bcf->layers, gridLayers());
}

bool mfInitializeRecharge() {
  return initializeArealPackage(packages.recharge, "mfInitializeRecharge", ".rch", mfDefaults().recharge,
                                mpItopDefault(false), &EMfModelData::InitRechargeBc, &mfgriddata::rechargeInUse);
}

bool mfInitializeET() {
  return initializeArealPackage(packages.evapotranspiration, "mfInitializeET", ".et",
                                mfDefaults().evapotranspiration, mpItopDefault(true), &EMfModelData::InitEtBc,
                                &mfgriddata::evtInUse);
}

bool mfInitializeStream() {
  return initializeRecord(packages.stream, "mfInitializeStream", [](mfstrrec& s) {
    const mfdefaults& d = mfDefaults();
    s.fileName = packageFileName(".str");
    // The default is a number while the record holds a flag; zero and negative values mean off.
    s.computeStage = d.computeStage > 0;
    s.stageConstant = d.stageConstant;
    s.cellByCellOption = d.stream.cellByCellOption;
    s.fileUnit = d.stream.fileUnit;
    s.outOfReachFlowOption = d.outOfReachFlowOption;
    s.outOfReachFileUnit = d.outOfReachFileUnit;
  });
}

bool mfInitializeRiver() {
  return initializeListPackage(packages.river, "mfInitializeRiver", ".riv", mfDefaults().river);
}
bool mfInitializeWell() { return initializeListPackage(packages.well, "mfInitializeWell", ".wel", mfDefaults().well); }
bool mfInitializeDrain() {
  return initializeListPackage(packages.drain, "mfInitializeDrain", ".drn", mfDefaults().drain);
}
bool mfInitializeGeneralHead() {
  return initializeListPackage(packages.generalHead, "mfInitializeGeneralHead", ".ghb", mfDefaults().generalHead);
}

bool mfInitializeSpecHead() {
  return initializeRecord(packages.specHead, "mfInitializeSpecHead",
                          [](mfchdrec& c) { c.fileName = packageFileName(".chd"); });
}

bool mfInitializeSIP() {
  return initializeRecord(packages.sip, "mfInitializeSIP", [](mfsiprec& s) {
    const mfdefaults& d = mfDefaults();
    s.fileName = packageFileName(".sip");
    s.mxiter = d.sipMaxIterations;
    s.nparm = d.sipNumParameters;
    s.accl = d.sipAcceleration;
    s.hclose = d.sipHeadChange;
    s.ipcalc = d.sipSeedSwitch;
    s.wseed = d.sipSeed;
    s.iprsip = d.sipPrintInterval;
  });
}

bool mfInitializeSSOP() {
  return initializeRecord(packages.ssor, "mfInitializeSSOP", [](mfssorrec& s) {
    const mfdefaults& d = mfDefaults();
    s.fileName = packageFileName(".sso");
    s.mxiter = d.ssorMaxIterations;
    s.accl = d.ssorAcceleration;
    s.hclose = d.ssorHeadChange;
    s.iprsor = d.ssorPrintInterval;
  });
}

bool mfInitializePCG2() {
  return initializeRecord(packages.pcg2, "mfInitializePCG2", [](mfpcg2rec& p) {
    const mfdefaults& d = mfDefaults();
    p.fileName = packageFileName(".pcg");
    p.mxiter = d.pcgOuterIterations;
    p.iter1 = d.pcgInnerIterations;
    p.npcond = d.pcgPreconditioning;
    p.hclose = d.pcgHeadChange;
    p.rclose = d.pcgResidual;
    p.relax = d.pcgRelaxation;
    p.nbpol = d.pcgEigenvalueOption;
    p.iprpcg = d.pcgPrintInterval;
    p.mutpcg = d.pcgPrintControls;
    p.sameDecomposition = d.pcgSameDecomposition;
  });
}

bool mfInitializeBarrier() {
  std::unique_ptr<mfhfbrec>& hfb = mfBarrierData();
  if (hfb) return true;
  if (!initializeRecord(hfb, "mfInitializeBarrier", [](mfhfbrec& h) { h.fileName = packageFileName(".hfb"); }))
    return false;
  // Points at the owner to fill next, first the head of the list and then each new entry's next
  // pointer, so the layers are appended in grid order without walking the list. With 3 layers it
  // ends at the third entry's next, which stays null.
  std::unique_ptr<mfhfblayerrec>* tail = &hfb->layers;
  for (int k = 0; k < gridLayers(); ++k) {
    try {
      *tail = std::make_unique<mfhfblayerrec>();
    } catch (const std::bad_alloc&) {
      utOutOfMemory("mfInitializeBarrier");
      // The barrier record and the layers made so far stay in place.
      return false;
    }
    tail = &(*tail)->next;
  }
  return true;
}

// Expects the shared basic record to be filled already, otherwise the file names come out empty.
// The table is the caller's and is not compared with the one in the basic record.
void mfInitializePackages(const int* iunit) {
  const mfiunitslots& slots = mfIunitSlots();
  mfInitializeBCF();
  mfInitializeWell();
  mfInitializeDrain();
  mfInitializeRiver();
  // Evapotranspiration and recharge are conditional because making them also allocates arrays for
  // every stress period and marks the package as in use for the transport model.
  if (iunit[slots.evt1] != 0) mfInitializeET();
  mfInitializeGeneralHead();
  mfInitializeSpecHead();
  mfInitializeBarrier();
  if (iunit[slots.rch1] != 0) mfInitializeRecharge();
  mfInitializeSIP();
  mfInitializeSSOP();
  mfInitializeOutput();
  mfInitializePCG2();
  mfInitializeStream();
}

void mfDeleteBasic() {
  // The present flag is lowered only when there was a basic record to delete.
  if (!packages.basic) return;
  packages.basic.reset();
  mfModflowPresent() = false;
}

void mfDeleteOutput() { packages.output.reset(); }
void mfDeleteBCF() { mfBcfRecord().reset(); }
namespace {

// The cells are cleared only if the package had a record, so deleting an absent package leaves the
// store alone.
template <class T>
void deleteListPackage(std::unique_ptr<T>& record, int type) {
  if (!record) return;
  clearListBc(type);
  record.reset();
}

// The in-use flag is lowered before the null test, so it ends up false even when the package has
// no record. The arrays are cleared only along with an existing record.
template <class T>
void deleteArealPackage(std::unique_ptr<T>& record, int kind, bool mfgriddata::*inUse) {
  if (mfGetGridData()) mfGetGridData()->*inUse = false;
  if (!record) return;
  clearArealBc(kind);
  record.reset();
}

}  // namespace

// The numbers passed by the deletes below are the store's indexes, not the order of the records; a
// wrong one would clear another package's cells.
void mfDeleteRiver() { deleteListPackage(packages.river, 0); }
void mfDeleteWell() { deleteListPackage(packages.well, 3); }
void mfDeleteDrain() { deleteListPackage(packages.drain, 1); }
void mfDeleteGeneralHead() { deleteListPackage(packages.generalHead, 2); }
void mfDeleteSpecHead() { deleteListPackage(packages.specHead, 5); }
void mfDeleteStream() { deleteListPackage(packages.stream, 4); }
void mfDeleteRecharge() { deleteArealPackage(packages.recharge, 4, &mfgriddata::rechargeInUse); }
void mfDeleteET() { deleteArealPackage(packages.evapotranspiration, 0, &mfgriddata::evtInUse); }
void mfDeleteSIP() { packages.sip.reset(); }
void mfDeleteSSOR() { packages.ssor.reset(); }
void mfDeletePCG2() { packages.pcg2.reset(); }

bool mfInitializeCellData(int n) {
  const GridCellArray& cells = ge3DGrid().cells;
  // One pass: the records of the first n cells are made, and every record gets IBOUND 1.
  try {
    // Room is reserved for the whole grid, not just for the first n cells.
    mfReserveCellRecords(static_cast<int>(cells.size()));
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mfInitializeCellData");
    return false;
  }
  // Runs over the whole grid although records are made only below n. With n = 2 and 3 cells, the
  // first two get records where missing, and the third is set to 1 only if it already has one.
  for (size_t c = 0; c < cells.size(); ++c) {
    mfcellrec* record = mfCellRecord(cells[c]);
    if (static_cast<int>(c) < n && !record) {
      try {
        record = mfNewCellRecord(cells[c]);
      } catch (const std::bad_alloc&) {
        utOutOfMemory("mfInitializeCellData");
        return false;
      }
    }
    if (record) record->ibound = 1;
  }
  // Every cell is active now: what the grid remembered of inactive cells is asked again.
  elClearGridCellBits(ge3DGrid());
  return true;
}

void mfDeleteCellData() {
  mfClearCellRecords();
  mfDeleteBarriers(mfBarrierData());
}

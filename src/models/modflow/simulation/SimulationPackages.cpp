/*
 * Turns the choices of the packages dialog into the simulation's state: the IUNIT slots, the flow
 * package and run flags, and the package records that the slots call for. The table kSwitches ties
 * a slot to its choice and its record functions, and EditPackages walks it three times: to fill
 * the dialog, to write the slots back, and to make or remove records. The dialogs and observation
 * tests are function objects installed by their owners, and an empty one counts as Cancel or as no
 * observations. The named multiplier and zone arrays are looked up here too, without regard to
 * case.
 */
#include "models/modflow/simulation/SimulationPackages.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/project/ProjectState.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/BarrierData.h"
#include "models/modflow/griddata/LakeRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/griddata/ModflowGridData.h"
#include "models/modflow/simulation/LakeData.h"
#include "models/modflow/simulation/ModflowServices.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

std::function<bool(mfpackagechoices&)> packagesDialog;
std::function<bool(int)> stressPeriodsDialog;
ObservationTests observationTests;

constexpr int kStressPeriodsFromGlobalOptions = 0x4;
constexpr int kStressPeriodsChanged = 0x2;

// A switchable package: its IUNIT slot, the value a switched-on slot takes, its choice, and how its
// record is made and removed (none for MNW, which only has its slot).
struct PackageSwitch {
  // Names a member of mfiunitslots that holds a position in the IUNIT table, not the value itself;
  // slot() does the second step.
  int mfiunitslots::*slot;
  int onValue;
  bool mfpackagechoices::*choice;
  bool (*exists)();
  bool (*create)();
  void (*remove)();
};

template <class T>
bool present(std::unique_ptr<T> mfpackages::*record) {
  return (mfPackages().*record) != nullptr;
}

// The concentration arrays live in the model data, not in the recharge record, so they have to be
// freed separately; there may be no model data at all.
void deleteRecharge() {
  mfDeleteRecharge();
  if (EMfModelData* data = mfModelData().get()) data->FreeRechargeConcArrays();
}

void deleteEt() {
  mfDeleteET();
  if (EMfModelData* data = mfModelData().get()) data->FreeEtConcArrays();
}

// A package switched on here gets the transport model's concentration arrays too.
bool createRecharge() {
  // The concentration arrays follow only once the record was made; a failure leaves them alone.
  if (!mfInitializeRecharge()) return false;
  mtPrepareRechargeConcArrays();
  return true;
}

bool createEt() {
  if (!mfInitializeET()) return false;
  mtPrepareEtConcArrays();
  return true;
}

// In the order the records are handled.
const PackageSwitch kSwitches[] = {
    {&mfiunitslots::riv1, 4, &mfpackagechoices::river, [] { return present(&mfpackages::river); },
     mfInitializeRiver, mfDeleteRiver},
    {&mfiunitslots::lak3, 26, &mfpackagechoices::lake, [] { return mfLakeRecord() != nullptr; }, mfNewLakeData,
     mfDeleteLakeData},
    {&mfiunitslots::drn1, 3, &mfpackagechoices::drain, [] { return present(&mfpackages::drain); },
     mfInitializeDrain, mfDeleteDrain},
    {&mfiunitslots::ghb1, 7, &mfpackagechoices::generalHead, [] { return present(&mfpackages::generalHead); },
     mfInitializeGeneralHead, mfDeleteGeneralHead},
    {&mfiunitslots::wel1, 2, &mfpackagechoices::well, [] { return present(&mfpackages::well); },
     mfInitializeWell, mfDeleteWell},
    {&mfiunitslots::hfb1, 16, &mfpackagechoices::barrier, [] { return mfBarrierData() != nullptr; },
     mfInitializeBarrier, [] { mfDeleteBarriers(mfBarrierData()); }},
    {&mfiunitslots::str1, 18, &mfpackagechoices::stream, [] { return present(&mfpackages::stream); },
     mfInitializeStream, mfDeleteStream},
    {&mfiunitslots::chd1, 20, &mfpackagechoices::specHead, [] { return present(&mfpackages::specHead); },
     mfInitializeSpecHead, mfDeleteSpecHead},
    {&mfiunitslots::rch1, 8, &mfpackagechoices::recharge, [] { return present(&mfpackages::recharge); },
     createRecharge, deleteRecharge},
    {&mfiunitslots::evt1, 5, &mfpackagechoices::et, [] { return present(&mfpackages::evapotranspiration); },
     createEt, deleteEt},
    {&mfiunitslots::mnw1, 25, &mfpackagechoices::mnw, nullptr, nullptr, nullptr},
};

// A reference, so the callers both read and switch through it: for riv1 it is
// iunit[mfIunitSlots().riv1], which becomes 4 when the river is switched on.
int& slot(mfbasicrec& basic, int mfiunitslots::*which) { return basic.iunit[mfIunitSlots().*which]; }

// Makes the record of the chosen solver if it is missing. Records of the other solvers stay, so
// their settings are still there when the user switches back. Choices 3 and 4 get no record here.
void createSolver(int solver) {
  mfpackages& p = mfPackages();
  if (solver == 0 && !p.sip) mfInitializeSIP();
  if (solver == 1 && !p.pcg2) mfInitializePCG2();
  if (solver == 2 && !p.ssor) mfInitializeSSOP();
}

int gridLayers() {
  int nk = 0;
  ge3DGrid().GetDimensions(nullptr, nullptr, &nk);
  return nk;
}

bool sameName(const std::string& a, const std::string& b) {
  // The form of std::equal with both ends also compares lengths, so "K1" does not match "K10". The
  // characters are taken as unsigned because toupper is undefined for negative values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::toupper(x) == std::toupper(y);
  });
}

void fillNamed(const std::vector<mfnamedarray>& arrays, const std::string& name, const char* every, double value,
               mfmatrix& array) {
  // The reserved word is tested first, so it wins over an array of the same name. It fills the
  // matrix at the size the caller gave it, whereas a named array replaces the matrix, size
  // included. An unknown name leaves the matrix as it was.
  if (sameName(name, every)) {
    for (std::vector<double>& line : array) std::fill(line.begin(), line.end(), value);
    return;
  }
  for (const mfnamedarray& named : arrays)
    if (sameName(named.name, name)) {
      array = named.values;
      return;
    }
}

}  // namespace

void mfSetPackagesDialog(std::function<bool(mfpackagechoices&)> dialog) { packagesDialog = std::move(dialog); }

bool mfRunPackagesDialog(mfpackagechoices& choices) { return packagesDialog && packagesDialog(choices); }

// The flags by mode: 1 gives {1,0,0}, 2 gives {1,1,0}, 3 gives {0,0,1}, 4 gives {1,1,1}; another
// value clears all three.
void EMfSimulation::SetRunMode(int mode) {
  runFlags[0] = mode == 1 || mode == 2 || mode == 4;
  runFlags[1] = mode == 2 || mode == 4;
  runFlags[2] = mode == 3 || mode == 4;
}

void EMfSimulation::SetRunMethod(int value) {
  runMethod = value;
  // A value outside 0 to 4 is stored, but the run flags keep their state.
  if (value < 0 || value > 4) return;
  SetRunMode(value);
  // The HUF reads no material set: its inverse runs go through the HUF sets.
  if (value == 4) sto1 = usesHuf ? kStochasticHufSets : kStochasticMaterialSets;
}

// Fills the choices from the current state, runs the dialog, then writes slots and flags before
// touching the records. The result is 0 after OK as after Cancel, so a caller can't tell them
// apart by it.
int EMfSimulation::EditPackages() {
  mfbasicrec* basic = mfPackages().basic.get();
  if (!basic) return 0;
  mfpackagechoices c;
  const bool bcf = slot(*basic, &mfiunitslots::bcf3) != 0;
  // LPF comes before a set BCF slot, and that before HUF; with none of them the dialog shows BCF.
  c.flowPackage = UsesLPF() || bcf ? (UsesLPF() ? kFlowLpf : kFlowBcf) : UsesHUF() ? kFlowHuf : kFlowBcf;
  c.solver = slot(*basic, &mfiunitslots::slvr);
  for (const PackageSwitch& s : kSwitches) c.*s.choice = slot(*basic, s.slot) != 0;
  c.parameterEstimation = runFlags[1];
  c.inverseModel = inverseModel ? 1 : secondInverseModel ? 2 : 0;
  // Up to here nothing but the local choices has changed, so Cancel needs no undoing.
  if (!mfRunPackagesDialog(c)) return 0;

  setProjectModifiedFlags(PM_MODFLOW, 1);
  usesLpf = c.flowPackage == kFlowLpf;
  usesHuf = c.flowPackage == kFlowHuf;
  slot(*basic, &mfiunitslots::bcf3) = c.flowPackage == kFlowBcf ? 1 : 0;
  slot(*basic, &mfiunitslots::slvr) = c.solver;
  for (const PackageSwitch& s : kSwitches) slot(*basic, s.slot) = c.*s.choice ? s.onValue : 0;
  runFlags[1] = c.parameterEstimation;
  inverseModel = c.inverseModel == 1;
  secondInverseModel = c.inverseModel == 2;

  if (!usesHuf) {
    mfDeleteHUFData();
    // T-PROGS can make HUF arrays only for a simulation that uses the HUF.
    mfiResetTsimOutput();
  } else if (!mfHasHUFData())
    mfNewHUFData(gridLayers());
  createSolver(c.solver);
  for (const PackageSwitch& s : kSwitches) {
    // MNW has a slot but no record functions. For the others, an unchosen package has its remove
    // function called even when it holds no record, while a chosen one that has a record keeps it
    // with its data.
    if (!s.exists) continue;
    if (!(c.*s.choice))
      s.remove();
    else if (!s.exists())
      s.create();
  }
  // The explorer shows the packages chosen now, also when the global options dialog that asked is
  // then cancelled: its Cancel keeps them.
  ptBuildModflowItems();
  return 0;
}

void mfGlobalOptionsPackages(mfrunmoderadios& radios) {
  EMfSimulation* simulation = mfSimulation().get();
  if (!simulation) return;
  simulation->EditPackages();
  // The run method the flags give is stored; the radios may show another one that the packages allow.
  const int mode = simulation->RunMode();
  // Besides storing the mode, this sets sto1 for mode 4 from the HUF choice just made, so it has
  // to come after EditPackages.
  simulation->SetRunMethod(mode);
  radios.checked = mode;
  const bool bcf = simulation->UsesBCF();
  radios.sensitivityEnabled = radios.estimationEnabled = !bcf;
  // Only the display falls back: a stored mode 2 stays 2 while the radios show 0.
  if (bcf && (radios.checked == 1 || radios.checked == 2)) radios.checked = 0;
}

void mfSetStressPeriodsDialog(std::function<bool(int options)> dialog) { stressPeriodsDialog = std::move(dialog); }

void mfEditStressPeriods(int& flags) {
  // On Cancel, or without a dialog, the flags come back unchanged, which is what the openers test.
  if (!stressPeriodsDialog || !stressPeriodsDialog(flags)) return;
  setProjectModifiedFlags(PM_MODFLOW, 1);
  flags |= kStressPeriodsChanged;
}

bool mfGlobalOptionsStressPeriods() {
  int flags = kStressPeriodsFromGlobalOptions;
  mfEditStressPeriods(flags);
  return (flags & kStressPeriodsChanged) != 0;
}

void mfSetObservationTests(ObservationTests tests) { observationTests = std::move(tests); }

bool mfHasHeadObservations(int value) {
  return observationTests.headObservations && observationTests.headObservations(value);
}

bool mfHasFlowObservations(const std::vector<std::string>& labels) {
  return observationTests.flowObservations && observationTests.flowObservations(labels);
}

// Head observations settle the answer at once. Otherwise a boundary package counts only while its
// IUNIT slot is on, and the river also needs model data.
bool EMfSimulation::HasObservations(int value) const {
  if (mfHasHeadObservations(value)) return true;
  const mfbasicrec* basic = mfPackages().basic.get();
  if (!basic) return false;
  const mfiunitslots& slots = mfIunitSlots();
  const struct {
    int slot;
    bool needsModelData;
    std::vector<std::string> labels;
  } packages[] = {
      {slots.drn1, false, {" drain", " seepage face"}},
      {slots.riv1, true, {" river"}},
      {slots.ghb1, false, {" gen. head"}},
      {slots.chd1, false, {" spec. head"}},
  };
  for (const auto& p : packages) {
    if (basic->iunit[p.slot] == 0 || (p.needsModelData && !mfModelData())) continue;
    if (mfHasFlowObservations(p.labels)) return true;
  }
  return false;
}

void EMfSimulation::FillMultiplierArray(const std::string& name, mfmatrix& array) const {
  fillNamed(multiplierArrays, name, "NONE", 1.0, array);
}

void EMfSimulation::FillZoneArray(const std::string& name, mfmatrix& array) const {
  fillNamed(zoneArrays, name, "ALL", -9999.0, array);
}

namespace {

// The pointer leads into the vector itself, so it holds only until the arrays are changed. With
// duplicate names the first one is found.
const mfnamedarray* findNamed(const std::vector<mfnamedarray>& arrays, const std::string& name) {
  for (const mfnamedarray& named : arrays)
    if (sameName(named.name, name)) return &named;
  return nullptr;
}

}  // namespace

// "NONE" has no special meaning here, unlike in FillMultiplierArray: without an array of that name
// the result is null.
const mfmatrix* EMfSimulation::GetMultiplierArray(const std::string& name) const {
  const mfnamedarray* named = findNamed(multiplierArrays, name);
  return named ? &named->values : nullptr;
}

const mfmatrix* EMfSimulation::GetZoneArray(const std::string& name) const {
  const mfnamedarray* named = findNamed(zoneArrays, name);
  return named ? &named->values : nullptr;
}

bool EMfSimulation::CopyMultiplierArray(const std::string& name, mfnamedarray& array) const {
  const mfnamedarray* named = findNamed(multiplierArrays, name);
  if (named) array = *named;
  return named != nullptr;
}

/*
 * Holds the program's single set of MODFLOW package defaults, IUNIT slots and stress-period
 * defaults, and moves them between memory and the settings store. Loading puts the built-in values
 * back first and then lays the stored ones over them, so a key missing from the store ends at its
 * built-in value rather than at whatever was set before. Saving passes the same key lists through
 * the same code with a different mode, which keeps the two directions in step. The accessors hand
 * out the live objects, so a caller's change counts at once but reaches the store only through a
 * later call with mode 1.
 */
#include "models/modflow/griddata/ModflowDefaults.h"

#include "core/settings/SettingsSectionExchange.h"

namespace {

// Resets assign new values into these three objects instead of replacing them, so references
// obtained from the accessors stay valid across a load.
mfdefaults defaults;
mfiunitslots slots;
mfstressperioddefaults periodDefaults;

// Ties a stored key to its slot through a member pointer, so one loop can both read and write the
// whole table.
struct slotkey {
  const char* key;
  int mfiunitslots::*slot;
};

// A slot without a row here would be neither saved nor loaded and would return to its built-in
// number at each reset. The key texts are the names in the store; changing one cuts it off from
// values already saved.
constexpr slotkey kSlotKeys[] = {
    {"BAS1", &mfiunitslots::bas1}, {"BCF3", &mfiunitslots::bcf3}, {"WEL1", &mfiunitslots::wel1},
    {"DRN1", &mfiunitslots::drn1}, {"RIV1", &mfiunitslots::riv1}, {"EVT1", &mfiunitslots::evt1},
    {"GHB1", &mfiunitslots::ghb1}, {"RCH1", &mfiunitslots::rch1}, {"OUT1", &mfiunitslots::out1},
    {"SLVR", &mfiunitslots::slvr}, {"HFB1", &mfiunitslots::hfb1}, {"STR1", &mfiunitslots::str1},
    {"CHD1", &mfiunitslots::chd1}, {"BCF2", &mfiunitslots::bcf2}, {"BCF1", &mfiunitslots::bcf1},
    {"MNW1", &mfiunitslots::mnw1}, {"LAK3", &mfiunitslots::lak3},
};

// Serves the packages whose section holds just these two values. The stream package has further
// keys, so its section is spelled out in exchangeDefaults.
void exchangeList(const char* section, mflistdefaults& d, int mode) {
  SettingsSectionExchange(section, mode)
      .key("Cell by Cell Flow Option", d.cellByCellOption)
      .key("File Unit Number", d.fileUnit);
}

// Keys such as "File Unit Number" recur for several packages and are told apart only by their
// section. Spellings also vary slightly between sections, as in "Print-Out Interval" and
// "Print-out Interval", and have to stay as stored.
void exchangeDefaults(mfdefaults& d, int mode) {
  SettingsSectionExchange("MODFLOW basic package", mode)
      .key("Time Units", d.timeUnits)
      .key("No Flow Head", d.noFlowHead)
      .key("Separate BUFF/RHS", d.separateBuffRhs)
      .key("Save Starting Heads", d.saveStartingHeads);
  SettingsSectionExchange("MODFLOW block centered flow package", mode)
      .key("Transient/Steady State", d.transientSteadyState)
      .key("Data Array/Material IDs", d.dataArraysOrMaterials)
      .key("Cell by Cell Flow Option", d.bcfCellByCellOption)
      .key("File Unit Number", d.bcfFileUnit)
      .key("Dry Cell Head", d.dryCellHead)
      .key("Vertical Leakance Correction", d.verticalLeakanceCorrection)
      .key("Allow Wetting", d.allowWetting)
      .key("WettingFactor", d.wettingFactor)
      .key("Wetting Iteration Interval", d.wettingInterval)
      .key("Wetting Equation", d.wettingEquation)
      .key("Integer Output Format", d.integerPrintCode)
      .key("Float Output Format", d.floatPrintCode)
      .key("Use starting heads to compute leakance", d.startingHeadsForLeakance);
  exchangeList("MODFLOW river package", d.river, mode);
  SettingsSectionExchange("MODFLOW stream package", mode)
      .key("Compute Stage", d.computeStage)
      .key("Stage Constant", d.stageConstant)
      .key("Cell by Cell Flow Option", d.stream.cellByCellOption)
      .key("File Unit Number", d.stream.fileUnit)
      .key("Out of Reach Flow Option", d.outOfReachFlowOption)
      .key("Out of Reach File Unit Number", d.outOfReachFileUnit);
  exchangeList("MODFLOW drain package", d.drain, mode);
  exchangeList("MODFLOW general head boundary package", d.generalHead, mode);
  exchangeList("MODFLOW well package", d.well, mode);
  SettingsSectionExchange("MODFLOW recharge package", mode)
      .key("Recharge Option", d.recharge.option)
      .key("Save To File", d.recharge.saveToFile)
      .key("File Unit Number", d.recharge.fileUnit);
  SettingsSectionExchange("MODFLOW evapotranspiration package", mode)
      .key("Evapotranspiration Option", d.evapotranspiration.option)
      .key("Save To File", d.evapotranspiration.saveToFile)
      .key("File Unit Number", d.evapotranspiration.fileUnit);
  SettingsSectionExchange("MODFLOW SIP Package", mode)
      .key("Max. Iterations per Time Step", d.sipMaxIterations)
      .key("Number Of Iteration Parameters", d.sipNumParameters)
      .key("Acceleration Parameter", d.sipAcceleration)
      .key("Head Change Criteria For Convergence", d.sipHeadChange)
      .key("Print-Out Interval", d.sipPrintInterval)
      .key("Iteration Parameter Seed", d.sipSeedSwitch)
      .key("User Entered Seed", d.sipSeed);
  SettingsSectionExchange("MODFLOW PCG2 Package", mode)
      .key("Maximum Outer Iterations", d.pcgOuterIterations)
      .key("Maximum Inner Iterations", d.pcgInnerIterations)
      .key("Matrix Preconditioning Method", d.pcgPreconditioning)
      .key("Relaxation Parameter", d.pcgRelaxation)
      .key("Use Same Decomp. For Mult. Calls.", d.pcgSameDecomposition)
      .key("Eigenvalue Option", d.pcgEigenvalueOption)
      .key("Head Change Criterion For Convergence", d.pcgHeadChange)
      .key("Residual Criterion For Convergence", d.pcgResidual)
      .key("Print-out Interval", d.pcgPrintInterval)
      .key("Solver Printing Controls", d.pcgPrintControls);
  SettingsSectionExchange("MODFLOW SSOR Package", mode)
      .key("Maximum Iterations per Time Step", d.ssorMaxIterations)
      .key("Acceleration Parameter", d.ssorAcceleration)
      .key("Head Change Criteria For Convergence", d.ssorHeadChange)
      .key("Print-out Interval", d.ssorPrintInterval);
  SettingsSectionExchange("MODFLOW output control", mode)
      .key("Head File Unit Number", d.headUnit)
      .key("Head Format", d.headFormat)
      .key("Drawdown File Unit Number", d.drawdownUnit)
      .key("Drawdown Format", d.drawdownFormat);
}

}  // namespace

mfdefaults& mfDefaults() { return defaults; }
mfiunitslots& mfIunitSlots() { return slots; }

void mfLoadIunitSettings(int mode) {
  // The reset comes before the read because the loop below leaves a refused slot untouched: with a
  // stored WEL1 of 30, wel1 stays at its built-in 2.
  if (mode == 0 || mode == 2) slots = mfiunitslots{};
  if (mode == 2) return;
  SettingsSectionExchange section("MODFLOW IUNIT set up", mode);
  for (const slotkey& k : kSlotKeys) {
    // The exchange works on a copy, so an out-of-range number never enters the live slots, not
    // even briefly.
    int slot = slots.*k.slot;
    section.key(k.key, slot);
    // Every package's switch is read at its slot of the basic record's table: a stored slot outside
    // that table is refused like one that does not parse.
    if (slot >= 0 && slot < kIunitSize) slots.*k.slot = slot;
  }
}

mfstressperioddefaults& mfStressPeriodDefaults() { return periodDefaults; }

void mfExchangeStressPeriodDefaults(int mode) {
  if (mode == 0 || mode == 2) periodDefaults = mfstressperioddefaults{};
  if (mode == 2) return;
  mfstressperiodrec& r = periodDefaults.record;
  // The store keeps a yes/no value while the record has a three-way code, so code 2 is exchanged
  // as true and comes back as 1, in mode 1 as well.
  bool steady = r.steadyState != 0;
  SettingsSectionExchange("Stress Periods Init.", mode)
      .key("Number Of Stress Periods", periodDefaults.count)
      .key("Length", r.length)
      .key("Number of Timesteps", r.numTimeSteps)
      .key("Multiplier", r.multiplier)
      .key("Transport Step Size", r.transportStepSize)
      .key("Max Number Transport Steps", r.maxTransportSteps)
      .key("Transport Step Size Multiplier", r.transportStepMultiplier)
      .key("Max Transport Step Size", r.maxTransportStepSize)
      .key("Steady State", steady);
  r.steadyState = steady ? 1 : 0;
  // These values describe no particular period, so the record leaves here with the index that
  // marks none.
  r.index = -1;
}

void mfExchangePackageDefaults(int mode) {
  if (mode == 0 || mode == 2) defaults = mfdefaults{};
  if (mode == 0 || mode == 1) exchangeDefaults(defaults, mode);
}

void mfLoadModflowSettings(int mode) {
  mfLoadIunitSettings(mode);
  mfExchangeStressPeriodDefaults(mode);
  mfExchangePackageDefaults(mode);
}

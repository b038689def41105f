/*
 * Keeps the single simulation record of the program and the rules for its default state. Other
 * code reaches the record through tpGetTprogs and changes it in place, so a reset is seen
 * everywhere at once. tpBuildChain makes a chain sized to the current materials, and
 * tpDeleteSimulation returns the shared settings to their defaults.
 */
#include "geom/borehole/tprogs/TprogsRecord.h"

#include <filesystem>

#include "base/Messages.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "geom/borehole/Borehole.h"
#include "wingui/os/TempFolder.h"

tpMatrix* markovchainrec::ModeMatrix(int mode) {
  return const_cast<tpMatrix*>(static_cast<const markovchainrec*>(this)->ModeMatrix(mode));
}

// A mode outside the five gives null, so callers need a fallback, as writeChainMatrix has with the
// rates.
const tpMatrix* markovchainrec::ModeMatrix(int mode) const {
  switch (mode) {
    case TP_MODE_RATES:
      return &transitionRates;
    case TP_MODE_EMBEDDED_TPS:
      return &embeddedTPs;
    case TP_MODE_EMBEDDED_FREQS:
      return &embeddedFreqs;
    case TP_MODE_ENTROPY:
      return &entropyFactors;
    case TP_MODE_RATIO:
      return &ratioRates;
    default:
      return nullptr;
  }
}

// The position counts from 0 in the order of the material list and is the material's row and
// column in the chain matrices; -1 means not listed.
int tprogsrec::MaterialPosition(int id) const {
  int position = 0;
  for (int m : materials) {
    if (m == id) return position;
    ++position;
  }
  return -1;
}

markovchainrec& tprogsrec::Chain(int direction) {
  if (direction == TP_STRIKE) return strike;
  if (direction == TP_DIP) return dip;
  // Any value other than strike or dip ends up here.
  return vertical;
}

tprogsrec& tpGetTprogs() {
  // Without materials the chains start with their scalar defaults alone.
  static tprogsrec record;
  return record;
}

std::string tpMaterialName(int id) {
  const materialrec* m = mlFindMaterialById(id);
  return m ? m->name : std::to_string(id);
}

markovchainrec tpBuildChain(bool editingLateral) {
  markovchainrec chain;
  if (editingLateral) chain.mcmodOption = TP_MODE_EMBEDDED_TPS;
  const int n = tpGetTprogs().MaterialCount();
  if (!bhGetBoreholeList() || n < 1) return chain;
  // For 4 materials this is 1/3, so a row of rates sums to -1 + 3 * 1/3 = 0, and an embedded
  // frequency off the diagonal is 1/12. A single material takes 0 and avoids dividing by zero.
  const double offDiagonal = n > 1 ? 1.0 / (n - 1) : 0.0;
  for (int i = 0; i < n; ++i) {
    chain.proportions[i] = 1.0 / n;
    chain.lensLengths[i] = 1.0;
    for (int j = 0; j < n; ++j) {
      const bool diagonal = i == j;
      chain.transitionRates[i][j] = chain.ratioRates[i][j] = diagonal ? -1.0 : offDiagonal;
      chain.embeddedTPs[i][j] = diagonal ? 1.0 : offDiagonal;
      chain.embeddedFreqs[i][j] = diagonal ? 1.0 : offDiagonal / n;
      chain.entropyFactors[i][j] = 1.0;
    }
  }
  return chain;
}

// Resets the scalars and measured data only; matrices, proportions and lens arrays keep their
// contents.
void tpResetChain(markovchainrec& chain) {
  chain.lagSpacing = 0.3;
  chain.maxLag = 10.0;
  chain.mcmodOption = TP_MODE_RATES;
  chain.discreteLag = 2;
  chain.initialised = 0;
  chain.measuredTPs.clear();
  chain.measuredLags.clear();
}

// The run folder is not touched, so it stays usable for the next simulation.
void tpDeleteSimulation() {
  tprogsrec& tp = tpGetTprogs();
  tp.exists = tp.wizardActive = 0;
  for (markovchainrec* chain : {&tp.vertical, &tp.strike, &tp.dip}) tpResetChain(*chain);
  tp.materials.clear();
  tp.azimuth = 0.0;
  tp.quenchTolerance = 1e-5;
  tp.editDirection = TP_VERTICAL;
  tp.tsimOption = 0;
  tp.runOk = 0;
  tp.hufDz = 1.0;
  tp.wizardStage = 0;
  tp.background = -1;
  tp.realizations = 1;
  tp.quenchIterations = 4;
  tp.hufLayers = 10;
}

std::string tpGetTempDirectory() { return tpGetTprogs().tempFolder; }

void tpMakeTempFolder() {
  const std::string folder = ouGetTempDirectory();
  std::error_code error;
  // The error_code overload keeps a failed lookup from throwing. On failure the record keeps its
  // previous folder.
  if (!std::filesystem::is_directory(folder, error)) {
    utMessage(MSG_ERROR, "Error creating temporary directory");
    return;
  }
  tpGetTprogs().tempFolder = folder;
}

bool tpIsSimulationDefined() { return tpGetTprogs().exists != 0; }
int tpGetLastCompletedStep() { return tpGetTprogs().wizardStage; }
void tpSetRunContinues(bool on) { tpGetTprogs().runOk = on ? 1 : 0; }
// With 0 tpWriteTsimPar skips the HUF branch, which needs the value 1.
void tpResetTsimOutput() { tpGetTprogs().tsimOption = 0; }

#pragma once
// The project's one T-PROGS simulation: the materials of the boreholes, three Markov chains
// (vertical, strike, dip) that describe how they follow one another, and the settings of the TSIM
// runs. The record lives as long as the program and is reset, never freed. Matrices and
// per-material arrays are indexed by the position of a material in the ascending `materials` set
// and have room for five materials; only the first n rows and columns are used.
#include <array>
#include <set>
#include <string>
#include <vector>

inline constexpr int kTpMaxMaterials = 5;

using tpMatrix = std::array<std::array<double, kTpMaxMaterials>, kTpMaxMaterials>;
using tpVector = std::array<double, kTpMaxMaterials>;

// The parameter form a chain is described by (also the option handed to MCMOD).
enum tpChainMode {
  TP_MODE_RATES = 0,           // transitionRates
  TP_MODE_EMBEDDED_TPS = 1,    // embeddedTPs
  TP_MODE_EMBEDDED_FREQS = 2,  // embeddedFreqs
  TP_MODE_ENTROPY = 3,         // entropyFactors
  TP_MODE_RATIO = 4,           // ratioRates: lateral from lens ratios, vertical fitted to a measured lag
};

enum tpDirection { TP_VERTICAL = 0, TP_STRIKE = 1, TP_DIP = 2 };

// The Markov chain of one direction.
struct markovchainrec {
  double lagSpacing = 0.3;
  double maxLag = 10.0;
  tpVector proportions{};
  tpVector lensLengths{};
  int mcmodOption = TP_MODE_RATES;
  tpMatrix entropyFactors{};  // row: from-material, column: to-material
  tpMatrix transitionRates{};
  tpMatrix ratioRates{};
  tpMatrix embeddedTPs{};
  tpMatrix embeddedFreqs{};
  int discreteLag = 2;  // 0-based index of the measured lag vertical mode 4 fits to
  unsigned char initialised = 0;
  std::vector<tpMatrix> measuredTPs;  // vertical only: one n x n matrix per measured lag
  std::vector<double> measuredLags;
  tpVector lensRatios{};  // lateral: ratio to the vertical lens length; vertical: fitted lens lengths

  // The matrix a mode describes the chain by; null for a mode outside 0..4.
  tpMatrix* ModeMatrix(int mode);
  const tpMatrix* ModeMatrix(int mode) const;
};

// The background grid TSIM runs on when the 3D grid's cells are not uniform.
struct tsimgridrec {
  int nx = 10, ny = 10, nz = 10;
  double xLength = 100.0, yLength = 100.0, zLength = 10.0;
  double dx = 10.0, dy = 10.0, dz = 3.333333;
  double x0 = 0.0, y0 = 0.0, z0 = 0.0;
};

struct tprogsrec {
  int background = -1;  // material id, -1 for none
  int realizations = 1;
  int quenchIterations = 4;
  double quenchTolerance = 1e-5;
  int hufLayers = 10;
  double hufDz = 1.0;
  int wizardStage = 0;  // the run switch lastCompletedStep: furthest wizard step completed, 0..5
  double azimuth = 0.0;
  unsigned char wizardActive = 0;
  unsigned char exists = 0;  // the run switch simulationDefined
  int editDirection = TP_VERTICAL;
  int tsimOption = 0;       // the run switch tsimOutput: 0 material sets, 1 HUF arrays
  unsigned char runOk = 0;  // the run switch runContinues
  unsigned char probabilityDatasets = 0;
  unsigned char useAllBoreholes = 0;
  unsigned char needsBackgroundGrid = 0;
  markovchainrec vertical, strike, dip;
  std::set<int> materials;
  std::string tempFolder;  // ends with a separator
  std::string name;
  tsimgridrec tsimGrid;

  int MaterialCount() const { return static_cast<int>(materials.size()); }
  // 0-based position of the id in the ascending materials, -1 when it is none of them.
  int MaterialPosition(int id) const;
  markovchainrec& Chain(int direction);
};

tprogsrec& tpGetTprogs();
// How files and grids name a material of the simulation: its name, or its id when it has no material.
std::string tpMaterialName(int id);

// The first-use values of a chain: the scalars of a reset and, when the project has boreholes and n
// is at least 1, uniform proportions and lens lengths 1.0 with the matching matrices.
markovchainrec tpBuildChain(bool editingLateral);
// The scalars of a chain back to their defaults and its measured data freed; matrices stay.
void tpResetChain(markovchainrec& chain);

// Deletes the simulation: the wizard progress, the materials and the run settings go back to their
// defaults; the TSIM grid, the folder, the name and the three switches of the TSIM options stay.
void tpDeleteSimulation();
// The run folder of the outside programs.
std::string tpGetTempDirectory();
// Makes the run folder anew; "Error creating temporary directory" when that fails.
void tpMakeTempFolder();

// The run switches seen from outside the T-PROGS code.
bool tpIsSimulationDefined();
int tpGetLastCompletedStep();
void tpSetRunContinues(bool on);
void tpResetTsimOutput();

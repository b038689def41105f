#pragma once
// New Simulation and the four set-up steps of a T-PROGS simulation: the options, then the vertical,
// strike and dip Markov chains. The first time the steps run as a wizard (each step returns the
// step to go to next: 0 cancels, a smaller one goes back); once it was finished each menu command
// opens its own step alone. The step dialogs are installed by the windows layer.
#include <functional>

struct tpStepDialogs {
  std::function<int()> options;             // 2 on OK, 0 on Cancel
  std::function<int(int direction)> chain;  // the next step on OK, the previous on Back, 0 on Cancel
  std::function<void()> markModified;       // a step closed with OK outside the wizard
  std::function<bool()> tsimOptions;        // the TSIM options before a run: true on OK
};
void tpSetStepDialogs(tpStepDialogs dialogs);

// The materials of the boreholes taking part (their contacts' HGU IDs) and, as background, the one
// of the largest total interval thickness (on equal totals the higher id).
void tpGatherMaterials();

// "New Simulation...": starts afresh from the boreholes and runs the wizard.
void tpNewSimulation();
// Runs the steps from the first one given until one cancels or the last one finishes.
void tpRunWizard(int firstStep);
// The step commands; each returns its step value (0 when cancelled or when it started the wizard).
int tpDoOptions();
int tpDoVerticalChains();
int tpDoStrikeChains();
int tpDoDipChains();
// The TSIM options of a run; false when cancelled (or when no dialog is installed).
bool tpDoTsimOptions();

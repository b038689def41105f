#pragma once
// The jackknife, its summary and the Gaussian simulation commands of the scatter modules' Interpolation
// menus, with their enabling.
#include <functional>

struct KrigingCommandDialogs {
  std::function<void(int scatterKind)> showJackknifeSummary;
  std::function<void()> gaussianSimulationOptions;
  std::function<void()> runGaussianSimulation;
};

// Installs the handlers and rules of commands 37168, 37171, 37236, 37239, 37902 and 37952.
void scInstallKrigingCommands(KrigingCommandDialogs dialogs);

// The handlers: the jackknife summary of a scatter kind, the Gaussian simulation options, and the
// run, which on a grid that is not cell-centred only says "Grid must be cell centered to run this
// simulation.".
void scSummary(int scatterKind);
void scGaussianSimulationOptions();
void scRunGaussianSimulation();

#pragma once
// Running ART3D and reading its solution: Run ART3D... through the model launcher, the run dialog
// of the simulation type, and Read Solution....
#include <functional>
#include <string>

// ART3D > Run ART3D...: the model launcher with the ART3D model code.
void artRunCommand();
// Keeps the executable and the argument text for the next run, then shows the run dialog of the
// simulation type (0 forward, 1 parameter estimation, any other stochastic) on the file.
void artOpenRunDialog(const std::string& filePath, const std::string& executable,
                      std::function<void()> onStarted = {});
// ART3D > Read Solution...: the solution of a chosen simulation file, the current one first.
void artReadSolutionCommand();
// The launcher's run input and run dialog for ART3D.
void artInstallRunCommands();

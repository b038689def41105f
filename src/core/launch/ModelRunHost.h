#pragma once
// What the model launcher needs of the project and of the simulators' subsystems. The main frame
// installs an implementation; each simulator's run dialog comes with that simulator's subsystem.
#include <functional>
#include <string>

#include "core/launch/CommandLine.h"

// What the model's subsystem says about the run it would start.
struct ModelRunInput {
  std::string inputFile;              // full path of the model's input (super) file
  std::string workingFolder;          // T-PROGS steps: the folder they run in
  bool stochastic = false;            // MODFLOW: a stochastic simulation
  int stochasticRunKind = 0;          // MODFLOW: 4 is a stochastic inverse run
  bool parameterEstimation = false;   // MODFLOW: PEST or UCODE is chosen
  bool pesProcess = false;            // MODFLOW: an estimation, whatever its engine
};

// The run dialogs (model wrappers) that the launcher can ask for.
enum class ModelRunDialog {
  Modflow, ModflowStochastic, ModflowStochasticInverse, ModflowPest,  // MODFLOW
  Transport,                                                          // MT3D, RT3D, SEAM3D
  Femwater, Seep2d, Utchem, Art3d, Wash123d,
  Tprogs,                                                             // GAMEAS, MCMOD, TSIM
};

struct ModelRunDialogRequest {
  ModelRunDialog dialog = ModelRunDialog::Modflow;
  int code = 0;
  std::string executable;
  std::string inputFile;
  CommandLine command;         // UTCHEM and T-PROGS: the command line the dialog runs
  std::string workingFolder;   // T-PROGS
  int tprogsStep = 0;          // T-PROGS: 0 GAMEAS, 1 MCMOD, 2 TSIM
  bool useWrapper = true;      // transport: the subsystem decides how to run
  // Removes the previous solution; the dialog calls it once its simulator has started (may be empty).
  std::function<void()> onStarted;
};

class ModelRunHost {
 public:
  virtual ~ModelRunHost() = default;
  // The first bit of the project-modified flags.
  virtual bool ProjectModified() = 0;
  virtual void SaveProject() = 0;
  virtual ModelRunInput Input(int code) = 0;
  // Deletes every solution item of the model with that name under the model's geometry.
  virtual void RemoveSolution(int code, const std::string& solutionName) = 0;
  virtual void OpenRunDialog(const ModelRunDialogRequest& request) = 0;
  // Stops the chain of T-PROGS steps.
  virtual void ClearTprogsChain() = 0;
};

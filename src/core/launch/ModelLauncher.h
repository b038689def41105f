#pragma once
// RunModel starts the outside simulator of a model code: the save question, the executable check,
// then the model's run dialog (with "Use Model Wrapper") or a direct start of the simulator in the
// input file's folder. The previous solution of the run is removed only once the new run has
// started, so a failed start keeps it.
#include <string>

class ModelRunHost;

// The host stays owned by the caller; nullptr removes it (RunModel then does nothing).
void SetModelRunHost(ModelRunHost* host);

// noWait: a direct start returns at once instead of waiting for the simulator's end (the Run
// commands pass true).
void RunModel(int code, bool noWait);

// The name of the solution a run of the model replaces: the input file's name without folder and
// extension, a blank and the model's label, e.g. "flow (MODFLOW)"; "(STO)" follows for a
// stochastic MODFLOW run. Empty for models without a solution in the project tree.
std::string ModelSolutionName(int code, const std::string& inputFile, bool stochastic);

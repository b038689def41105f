/*
 * Takes a model code from the request to a running simulator. RunModel checks the code and the
 * executable, offers to save, fetches the run input and gathers it all in a Run, whose start
 * method chooses by code between a dialog opened by the host and a direct start. Both ways share
 * the removal of the previous solution: a dialog receives it as a callback, a direct start calls
 * it itself. The helpers use the host pointer without testing it, relying on the check at the top
 * of RunModel.
 */
#include "core/launch/ModelLauncher.h"

#include "base/Messages.h"
#include "base/text/PathParts.h"
#include "core/launch/ModelRunHost.h"
#include "core/prefs/ModelExecutables.h"
#include "platform/ChildProcess.h"

namespace {

// Not owned. It must outlive the runs and the removal callbacks given to dialogs, which keep a
// copy of the pointer.
ModelRunHost* runHost = nullptr;

// The range test depends on the order of the model codes: a code placed between MODEL_MT3D and
// MODEL_ART3D gets the save question as well.
bool asksToSave(int code) { return code == MODEL_MODFLOW || (code >= MODEL_MT3D && code <= MODEL_ART3D); }

// Codes listed here, negative ones and those beyond MODEL_FIELDGEN end RunModel silently. A code
// that passes also needs a case in Run::start, or nothing is started for it.
bool startsSomething(int code) {
  switch (code) {
    case MODEL_PEST: case MODEL_UCODE: case MODEL_MF2PEST: case MODEL_PERL: case MODEL_PAR2SEN:
    case MODEL_MF2UC: case MODEL_MODAEM:
      return false;
    default:
      return code >= 0 && code <= MODEL_FIELDGEN;
  }
}

// Null marks a model without a solution to replace; ModelSolutionName then returns an empty name
// and no removal is set up.
const char* solutionLabel(int code) {
  switch (code) {
    case MODEL_MODFLOW: return "(MODFLOW)";
    case MODEL_FEMWATER: return "(FEMWATER)";
    case MODEL_SEEP2D: return "(SEEP2D)";
    case MODEL_UTCHEM: return "(UTCHEM)";
    case MODEL_ART3D: return "(ART3D)";
    case MODEL_WASH123D: return "(WASH123D)";
    default: return nullptr;
  }
}

// Cuts at the last dot only, so "a.b.sup" becomes "a.b". Callers strip the folder first, which
// keeps a dot in a folder name from being taken for the extension.
std::string withoutExtension(const std::string& fileName) {
  const size_t dot = fileName.find_last_of('.');
  return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

// The save question; false when the user cancels.
bool offerToSave(int code) {
  if (!asksToSave(code) || !runHost->ProjectModified()) return true;
  const int answer = utMessageYesNoCancel(MSG_QUESTION,
                                          std::string("You have not saved your changes.") +
                                              " Do you want to save them before running the model?");
  // A negative answer cancels the run, 1 saves first, and any other goes on without saving.
  if (answer < 0) return false;
  if (answer == 1) runHost->SaveProject();
  return true;
}

// Everything one run needs, gathered before it starts.
struct Run {
  int code;
  bool noWait;
  std::string executable;
  ModelRunInput input;
  bool useWrapper;

  std::function<void()> solutionRemover() const {
    const std::string name = ModelSolutionName(code, input.inputFile, code == MODEL_MODFLOW && input.stochastic);
    if (name.empty()) return {};
    const int model = code;
    ModelRunHost* host = runHost;
    // Captures copies rather than this, because a dialog may call the function after the Run, a
    // local of RunModel, is gone.
    return [host, model, name] { host->RemoveSolution(model, name); };
  }

  void openDialog(ModelRunDialog dialog, CommandLine command = {}, int tprogsStep = 0) const {
    ModelRunDialogRequest request;
    request.dialog = dialog;
    request.code = code;
    request.executable = executable;
    request.inputFile = input.inputFile;
    request.command = std::move(command);
    request.workingFolder = input.workingFolder;
    request.tprogsStep = tprogsStep;
    request.useWrapper = useWrapper;
    request.onStarted = solutionRemover();
    runHost->OpenRunDialog(request);
  }

  // Starts the simulator with the command in the folder; the previous solution goes only once
  // the new run has started.
  void startDirectly(const CommandLine& command, const std::string& folder) const {
    std::string reason;
    int exitCode = 0;
    // The second argument asks for waiting, hence the inverted flag.
    if (!StartProgram({command.arguments, folder}, !noWait, &exitCode, reason)) {
      utMessage(MSG_ERROR, "Error launching the model.");
      return;
    }
    // The remover is empty for models without a solution name, and calling an empty std::function
    // would throw.
    if (const auto remove = solutionRemover()) remove();
  }

  // The usual direct start: the input file without its folder, then " 1", in the input's folder.
  void startWithInputFile() const {
    startDirectly({{executable, ouGetFileName(input.inputFile), "1"}}, ouGetFilePath(input.inputFile));
  }

  // Stochastic is tested before estimation, so a run that is both opens a stochastic dialog.
  // Without the wrapper, stochastic and parameterEstimation runs are refused, while a run with
  // only pesProcess set is started directly.
  void runModflow() const {
    if (useWrapper) {
      if (input.stochastic)
        openDialog(input.stochasticRunKind == 4 ? ModelRunDialog::ModflowStochasticInverse
                                                : ModelRunDialog::ModflowStochastic);
      else if (input.parameterEstimation || input.pesProcess)
        openDialog(ModelRunDialog::ModflowPest);
      else
        openDialog(ModelRunDialog::Modflow);
      return;
    }
    if (input.stochastic) {
      utMessage(MSG_WARNING, std::string("MODFLOW stochastic simulations can only be run using ") + "the Model Wrapper");
      return;
    }
    if (input.parameterEstimation) {
      utMessage(MSG_WARNING, std::string("MODFLOW PEST simulations can only be run using ") + "the Model Wrapper");
      return;
    }
    // MODFLOW-2000 reads the name file from its first argument, not the super file.
    const std::string nameFile = withoutExtension(ouGetFileName(input.inputFile)) + ".mfn";
    // For an input file flow.sup the arguments are the executable, flow.mfn and 1.
    startDirectly({{executable, nameFile, "1"}}, ouGetFilePath(input.inputFile));
  }

  // Both file names derive from the input file: flow.sup gives flow.hdd and flow.utc. The dialog
  // and the direct start receive the same command.
  void runUtchem() const {
    const std::string base = withoutExtension(ouGetFileName(input.inputFile));
    const CommandLine command{{executable, base + ".hdd", base + ".utc"}};
    if (useWrapper)
      openDialog(ModelRunDialog::Utchem, command);
    else
      startDirectly(command, ouGetFilePath(input.inputFile));
  }

  void runTprogs(const char* name, const char* parameterFile, int step) const {
    if (!useWrapper) {
      utMessage(MSG_WARNING, std::string(name) + " can only be run using the Model Wrapper");
      // A refused step also ends the chain, so that no later step waits for its result.
      runHost->ClearTprogsChain();
      return;
    }
    openDialog(ModelRunDialog::Tprogs, {{executable, parameterFile}}, step);
  }

  void runWithWrapperOrInputFile(ModelRunDialog dialog) const {
    if (useWrapper)
      openDialog(dialog);
    else
      startWithInputFile();
  }

  void start() const {
    switch (code) {
      case MODEL_MODFLOW: runModflow(); break;
      // A stochastic MODFLOW simulation leaves MODPATH without a start and without a message; the
      // flag comes from MODFLOW's input, not from MODPATH's own.
      case MODEL_MODPATH:
        // MODPATH finds the files its name file names in the folder it runs in.
        if (!runHost->Input(MODEL_MODFLOW).stochastic)
          startDirectly({{executable, ouGetFileName(input.inputFile)}}, ouGetFilePath(input.inputFile));
        break;
      // The dialog is requested even when the wrapper is switched off; the request carries that
      // setting along.
      case MODEL_MT3D: case MODEL_RT3D: case MODEL_SEAM3D: openDialog(ModelRunDialog::Transport); break;
      case MODEL_FEMWATER: runWithWrapperOrInputFile(ModelRunDialog::Femwater); break;
      case MODEL_SEEP2D: runWithWrapperOrInputFile(ModelRunDialog::Seep2d); break;
      case MODEL_UTCHEM: runUtchem(); break;
      case MODEL_ART3D:
        // Unlike startWithInputFile, the direct start passes the input file with its full path.
        if (useWrapper)
          openDialog(ModelRunDialog::Art3d);
        else
          startDirectly({{executable, input.inputFile, "1"}}, ouGetFilePath(input.inputFile));
        break;
      case MODEL_GAMEAS: runTprogs("GAMEAS", "gameas.par", 0); break;
      case MODEL_MCMOD: runTprogs("MCMOD", "mcmod.par", 1); break;
      case MODEL_TSIM: runTprogs("TSIM", "tsim.par", 2); break;
      case MODEL_WASH123D: runWithWrapperOrInputFile(ModelRunDialog::Wash123d); break;
      case MODEL_FIELDGEN: startDirectly({{executable}}, ""); break;
      default: break;
    }
  }
};

bool isTprogs(int code) { return code == MODEL_GAMEAS || code == MODEL_MCMOD || code == MODEL_TSIM; }

// The executable checks of the code; MCMOD needs the TSIM executable as well.
bool executablesPass(int code, const std::string& executable) {
  // No check is made on this path, so a missing program shows only as a failed start.
  if (code == MODEL_FIELDGEN) return true;
  bool pass = CheckModelExecutable(executable, GetModelName(code));
  if (pass && code == MODEL_MCMOD)
    pass = CheckModelExecutable(GetModelExecutablePath(MODEL_TSIM), GetModelName(MODEL_TSIM));
  // The later T-PROGS steps build on this one, so a failed check stops them too.
  if (!pass && isTprogs(code)) runHost->ClearTprogsChain();
  return pass;
}

}  // namespace

void SetModelRunHost(ModelRunHost* host) { runHost = host; }

// "/run/flow.sup" gives "flow (MODFLOW)", or "flow (MODFLOW)(STO)" when stochastic. The name has
// to match the project's item exactly for RemoveSolution to find it.
std::string ModelSolutionName(int code, const std::string& inputFile, bool stochastic) {
  const char* label = solutionLabel(code);
  if (!label) return "";
  std::string name = withoutExtension(ouGetFileName(inputFile)) + " " + label;
  if (code == MODEL_MODFLOW && stochastic) name += "(STO)";
  return name;
}

void RunModel(int code, bool noWait) {
  if (!runHost || !startsSomething(code)) return;
  // A missing simulator is said before anything is saved or converted for a run that cannot start.
  const std::string executable = GetModelExecutablePath(code);
  if (!executablesPass(code, executable)) return;
  if (!offerToSave(code)) return;
  // Fetched after the save, so that it reflects whatever saving has changed.
  const ModelRunInput input = runHost->Input(code);
  // Only the file name is tested; blanks in the folder part are let through.
  if (code == MODEL_MODFLOW && ouGetFileName(input.inputFile).find(' ') != std::string::npos) {
    utMessage(MSG_WARNING, std::string("MF2K does not support spaces in the filenames.  Either rename ") +
                               "the project or rename the MODFLOW superfile name.");
    return;
  }
  // The values are matched to Run's fields by position, so both orders must change together. The
  // wrapper setting is read once here and holds for the whole run.
  const Run run{code, noWait, executable, input, modelExecutables().useModelWrapper != 0};
  run.start();
}

#pragma once
// The model launcher's host in the running program: each simulator's subsystem registers the run
// dialog it opens and the run input it gives; the project's questions are asked through the hooks
// the project installs. Until something is registered the launcher opens nothing.
#include <functional>

#include "core/launch/ModelRunHost.h"

struct ModelRunHooks {
  std::function<bool()> projectModified;
  std::function<void()> saveProject;
  std::function<void(int code, const std::string& solutionName)> removeSolution;
};

void lnSetModelRunHooks(ModelRunHooks hooks);
void lnSetRunDialogOpener(ModelRunDialog dialog, std::function<void(const ModelRunDialogRequest&)> opener);
void lnSetRunInputSource(int code, std::function<ModelRunInput()> source);
// What the launcher calls when a T-PROGS program cannot be started.
void lnSetTprogsChainBreaker(std::function<void()> breaker);
// Makes the registry the launcher's host (once; later calls change nothing).
void lnInstallModelRunDispatch();

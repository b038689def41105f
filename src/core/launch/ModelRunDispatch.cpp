/*
 * Keeps one registry of callbacks for the whole program and serves it to the model launcher as its
 * host. Launcher calls go to whatever is registered at that moment, so registration and
 * installation may come in either order before a run. Registering again for the same dialog or
 * code replaces the earlier callback.
 */
#include "core/launch/ModelRunDispatch.h"

#include <map>

#include "core/launch/ModelLauncher.h"

namespace {

class DispatchHost : public ModelRunHost {
 public:
  // Without a hook the project counts as unmodified, so the save question is skipped.
  bool ProjectModified() override { return hooks.projectModified && hooks.projectModified(); }
  void SaveProject() override {
    if (hooks.saveProject) hooks.saveProject();
  }
  ModelRunInput Input(int code) override {
    const auto it = inputs.find(code);
    // An unregistered code yields an input with empty paths; a registered source must be callable,
    // as it is not tested.
    return it == inputs.end() ? ModelRunInput{} : it->second();
  }
  void RemoveSolution(int code, const std::string& solutionName) override {
    if (hooks.removeSolution) hooks.removeSolution(code, solutionName);
  }
  void OpenRunDialog(const ModelRunDialogRequest& request) override {
    const auto it = openers.find(request.dialog);
    // With no opener the request is dropped and its onStarted is not called, so the previous
    // solution stays.
    if (it != openers.end()) it->second(request);
  }
  void ClearTprogsChain() override {
    if (chainBreaker) chainBreaker();
  }

  ModelRunHooks hooks;
  std::map<ModelRunDialog, std::function<void(const ModelRunDialogRequest&)>> openers;
  std::map<int, std::function<ModelRunInput()>> inputs;
  std::function<void()> chainBreaker;
};

DispatchHost& host() {
  // Built on first use, so registration works even during static initialisation.
  static DispatchHost instance;
  return instance;
}

}  // namespace

void lnSetModelRunHooks(ModelRunHooks hooks) { host().hooks = std::move(hooks); }
void lnSetRunDialogOpener(ModelRunDialog dialog, std::function<void(const ModelRunDialogRequest&)> opener) {
  host().openers[dialog] = std::move(opener);
}
void lnSetRunInputSource(int code, std::function<ModelRunInput()> source) { host().inputs[code] = std::move(source); }
void lnSetTprogsChainBreaker(std::function<void()> breaker) { host().chainBreaker = std::move(breaker); }
void lnInstallModelRunDispatch() { SetModelRunHost(&host()); }

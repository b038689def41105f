/*
 * Holds the importers for output control and the three solvers as replaceable hooks, so callers
 * need not know who implements them. An import whose hook is empty returns false without touching
 * the file. The hooks are created on first use, so they can be set even during static
 * initialization.
 */
#include "models/modflow/mf2kfiles/ImportHooks.h"

#include <utility>

namespace {

// kHookCount gives the array its size, so a new hook must be added before it.
enum Hook { kSip, kPcg2, kSsor, kHookCount };

mfimporthook& hook(Hook which) {
  static mfimporthook hooks[kHookCount];
  return hooks[which];
}

mfoutputimporthook& outputHook() {
  static mfoutputimporthook output;
  return output;
}

bool run(Hook which, std::FILE* file) { return hook(which) ? hook(which)(file) : false; }

}  // namespace

bool mfImportOutput(std::FILE* file, mfoutputchoices& choices) { return outputHook() && outputHook()(file, choices); }
bool mfImportSIP(std::FILE* file) { return run(kSip, file); }
bool mfImportPCG2(std::FILE* file) { return run(kPcg2, file); }
bool mfImportSSOP(std::FILE* file) { return run(kSsor, file); }

void mfSetImportOutput(mfoutputimporthook h) { outputHook() = std::move(h); }
void mfSetImportSIP(mfimporthook h) { hook(kSip) = std::move(h); }
void mfSetImportPCG2(mfimporthook h) { hook(kPcg2) = std::move(h); }
void mfSetImportSSOP(mfimporthook h) { hook(kSsor) = std::move(h); }

#include "wingui/os/GuiThreadCall.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

namespace {

std::mutex callerMutex;
GuiThreadCaller* installedCaller = nullptr;
std::thread::id guiThread;  // default (no thread) until a caller is first installed
std::atomic<int> guardedResult{0};
constexpr int kGuardedCallRunning = -1;

}  // namespace

void ouSetGuiThreadCaller(GuiThreadCaller* caller) {
  std::lock_guard lock(callerMutex);
  installedCaller = caller;
  if (caller) guiThread = std::this_thread::get_id();
}

bool ouIsGuiThread() {
  std::lock_guard lock(callerMutex);
  return guiThread == std::thread::id() || std::this_thread::get_id() == guiThread;
}

int ouCallInGuiThread(const std::function<int()>& routine) {
  GuiThreadCaller* caller = nullptr;
  {
    std::lock_guard lock(callerMutex);
    const bool here = guiThread == std::thread::id() || std::this_thread::get_id() == guiThread;
    if (!here) {
      if (!installedCaller) return 0;
      caller = installedCaller;
    }
  }
  // The lock is not held while the UI thread runs the routine: the routine may call back in here.
  return caller ? caller->callBlocking(routine) : routine();
}

void ouRunInGuiThread(const std::function<void()>& routine) {
  ouCallInGuiThread([&] {
    routine();
    return 0;
  });
}

void ouPostToGuiThread(std::function<void()> routine) {
  GuiThreadCaller* caller = nullptr;
  {
    std::lock_guard lock(callerMutex);
    caller = installedCaller;
  }
  if (caller)
    caller->post(std::move(routine));
  else
    routine();
}

int ouCallInGuiThreadGuarded(const std::function<int()>& routine) {
  int kept = 0;
  if (!guardedResult.compare_exchange_strong(kept, kGuardedCallRunning)) return kept;
  struct Release {
    ~Release() { guardedResult.store(0); }
  } release;
  return ouCallInGuiThread(routine);
}

void ouClearGuardedResult() { guardedResult.store(0); }

int ouGetGuardedResult() { return guardedResult.load(); }

#include "wingui/events/EventWait.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "wingui/events/EventQueue.h"
#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/legacy/PropertySheets.h"
#include "wingui/os/GuiThreadCall.h"
#include "wingui/redraw/RedrawRequests.h"
#include "wingui/windows/WindowRecords.h"

namespace {

std::mutex wantedMutex;
std::vector<int> wantedDialogs;
std::vector<int> wantedWindows;
std::atomic<int> publishedFlags{0};
std::atomic<int> lastMenuCommand{-1};
std::atomic<windowrec*> modalWaitWindow{nullptr};

struct Wanted {
  std::vector<int> dialogs;
  std::vector<int> windows;
  int flags = 0;
};

Wanted wanted() {
  std::lock_guard lock(wantedMutex);
  return {wantedDialogs, wantedWindows, publishedFlags.load()};
}


void publish(int flags, const std::vector<int>& dialogs, const std::vector<int>& windows) {
  std::lock_guard lock(wantedMutex);
  wantedDialogs = dialogs;
  wantedWindows = windows;
  publishedFlags.store(flags);
}

bool listsWindow(const std::vector<int>& numbers, int window) {
  return std::any_of(numbers.begin(), numbers.end(), [window](int n) { return n % 1000 == window % 1000; });
}

bool endsWait(const wnEvent& event, int flags, const std::vector<int>& dialogs, const std::vector<int>& windows) {
  if (flags != 0 && event.code == WN_MENU_COMMAND) return true;
  if (event.code == WN_CLOSE && event.window == -1 && event.control == -1) return true;
  return listsWindow(dialogs, event.window) || listsWindow(windows, event.window);
}

void showRecord(windowrec* record) {
  if (!record || (record->flags & WN_SHOWN)) return;
  if (record->window) record->window->show();
  record->flags |= WN_SHOWN;
}

void activate(windowrec* record) {
  if (record && record->window) record->window->activate();
}

// A scroll bar that steps a value shown in another control hands the keyboard to that control, so
// the value can be typed on at once. UI thread.
void focusLinkedControl(windowrec* dialog, int item) {
  const ControlBinding* bar = wnControlBinding(wnGetSubWindowRecord(dialog, item, false));
  if (!bar || !bar->control || bar->control->controlClass() != LegacyClass::ScrollBar ||
      !(bar->binding & BIND_LINKED))
    return;
  const ControlBinding* linked = wnControlBinding(bar->linked);
  if (linked && linked->control) linked->control->takeFocus(false);
}

}  // namespace

wnWaitResult wnWaitForEvent(int flags, const std::vector<int>& dialogs, const std::vector<int>& windows) {
  wnWaitResult result;
  if (wnIsClosing() || ouIsGuiThread()) return result;
  if (flags == 0 && dialogs.empty() && windows.empty()) return result;

  publish(0, dialogs, windows);
  ouRunInGuiThread(wnShowWantedWindows);
  // The queue accepts before the frame lets commands through, and stops after it has stopped, so a
  // command the frame let through always finds its event taken.
  wnSetAccepting(true);
  publishedFlags.store(flags);
  if (wnQueuedEvents().empty()) drReplayDeferredRedraws();
  // However the wait ends, nothing is wanted any more and the queue stops accepting.
  struct WaitEnd {
    ~WaitEnd() {
      publish(0, {}, {});
      wnSetAccepting(false);
    }
  } end;

  wnEvent event;
  do {
    ouRunInGuiThread(wnActivateWantedWindow);
    event = wnPopEvent();
    // Once the layer closes the queue gives only empty events: the wait ends as one begun then does,
    // or the shutdown would wait for ever on this thread.
    if (wnIsClosing()) return result;
  } while (!endsWait(event, flags, dialogs, windows));

  result.code = event.code;
  result.x = event.x;
  result.y = event.y;
  result.keys = event.keys;
  if (event.code == WN_MENU_COMMAND) {
    lastMenuCommand.store(event.control);
    // The command acts on the model, not on whatever dialog had the keyboard when it was chosen.
    ouRunInGuiThread([] {
      if (LegacyDesktop* desktop = wnDesktop()) desktop->focusFrame();
    });
  } else if (windowrec* record = wnGetWindowRecord(event.window, false, false)) {
    if (record->flags & WN_DIALOG) {
      result.dialog = wnWindowNumber(record->id);
      if (event.control > 0)
        ouRunInGuiThread([record, item = event.control] { focusLinkedControl(record, item); });
    } else {
      result.window = wnWindowNumber(record->id);
    }
  } else if (event.code == WN_CLOSE) {
    result.window = event.window % 1000;
  }
  return result;
}

int wnWaitFlags() { return publishedFlags.load(); }

int wnGetMenuSelection(int* popup, int* item) {
  const int selection = lastMenuCommand.exchange(-1);
  if (selection < 0) {
    *popup = *item = -1;
    return 1;
  }
  *popup = selection / 100;
  *item = selection % 100;
  return 0;
}

void wnShowWantedWindows() {
  const Wanted w = wanted();
  for (int number : w.dialogs) showRecord(wnGetWindowRecord(number, true, true));
  for (int number : w.windows) showRecord(wnGetWindowRecord(number, false, true));
}

void wnActivateWantedWindow() {
  const Wanted w = wanted();
  const bool menuBar = (w.flags & WN_WAIT_MENU_BAR) != 0;
  if (w.dialogs.size() == 1 && w.windows.empty() && !menuBar) {
    // A page lives inside its sheet, which the user activates: it is no modal wait window.
    if (wnIsOpenPropertyPage(w.dialogs.front())) return;
    windowrec* dialog = wnGetWindowRecord(w.dialogs.front(), true, false);
    modalWaitWindow.store(dialog);
    activate(dialog);
    return;
  }
  modalWaitWindow.store(nullptr);
  if (w.windows.size() == 1 && w.dialogs.empty() && !menuBar) activate(wnGetWindowRecord(w.windows.front(), false, false));
}

windowrec* wnGetModalWaitWindow() { return modalWaitWindow.load(); }

void wnSetModalWaitWindow(windowrec* dialog) { modalWaitWindow.store(dialog); }

void wnClearModalWaitWindow() { modalWaitWindow.store(nullptr); }

void wnResetWaitState() {
  publish(0, {}, {});
  lastMenuCommand.store(-1);
  modalWaitWindow.store(nullptr);
}

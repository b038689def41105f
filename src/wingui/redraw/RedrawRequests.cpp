/*
 * Turns requests for a redraw into window messages, and delivered messages into repaint events. A
 * request is either posted at once or kept in a set while the application thread is not accepting;
 * replaying sends the kept ones through the same entry again. A count of undelivered messages per
 * window lets one delivery answer for several. One mutex guards both the set and the counts, and
 * is released before calls that leave this state.
 */
#include "wingui/redraw/RedrawRequests.h"

#include <map>
#include <mutex>
#include <set>

#include "platform/RefreshPauser.h"
#include "wingui/events/EventQueue.h"
#include "wingui/windows/WindowRecords.h"

namespace {

std::mutex redrawMutex;
std::set<int> deferred;                // unreduced numbers: 5 and 1005 are two entries
std::map<int, int> postedRedraws;      // window number -> redraw messages not yet delivered

int postRedrawMessage(int number) {
  const int reduced = number % 1000;
  const windowrec* record = wnGetWindowRecord(reduced, false, false);
  if (!record || !record->window) return 1;
  {
    std::lock_guard lock(redrawMutex);
    // Counted before the message goes out; otherwise the UI thread could deliver it, find a count
    // of zero and drop the redraw.
    ++postedRedraws[reduced];
  }
  record->window->postRedrawMessage(reduced);
  return 0;
}

// Taking the count also clears it, so messages still under way find nothing and are ignored.
int takePosted(int number) {
  std::lock_guard lock(redrawMutex);
  const auto found = postedRedraws.find(number);
  if (found == postedRedraws.end()) return 0;
  const int count = found->second;
  postedRedraws.erase(found);
  return count;
}

// Graphics window 0's redraw messages, held back by message boxes and posted once afterwards.
class MainWindowRefreshQueue final : public RefreshQueue {
 public:
  int takePendingRefreshRequests() override { return takePosted(0); }
  void postRefreshRequest() override { postRedrawMessage(0); }
};

MainWindowRefreshQueue mainWindowQueue;

}  // namespace

int drRequestRedraw(int number) {
  if (!wnIsAccepting()) {
    std::lock_guard lock(redrawMutex);
    deferred.insert(number);
    return 0;
  }
  return postRedrawMessage(number);
}

void wnDeliverRedraw(int number) {
  // With three messages posted for window 5, the first delivery takes 3 and queues one repaint;
  // the other two take 0.
  if (takePosted(number % 1000) > 0) wnQueueRepaint(number);
}

int wnQueueRepaint(int number) {
  const int reduced = number % 1000;
  const windowrec* record = wnGetWindowRecord(reduced, false, false);
  if (!record || !record->window) return 1;
  wnEvent* event = wnNewEvent();
  event->window = reduced;
  if (record->flags & WN_DIALOG) {
    event->code = WN_REPAINT_DIALOG;
  } else {
    event->code = WN_REPAINT;
    record->window->validate();
  }
  wnPostEvent(event, true);
  return 0;
}

void drReplayDeferredRedraws() {
  std::set<int> numbers;
  {
    std::lock_guard lock(redrawMutex);
    // Swapped out under the lock and replayed without it, since drRequestRedraw locks the same
    // non-recursive mutex. A request deferred again meanwhile lands in the emptied set.
    numbers.swap(deferred);
  }
  for (int number : numbers) drRequestRedraw(number);
}

std::vector<int> drDeferredRedraws() {
  std::lock_guard lock(redrawMutex);
  return {deferred.begin(), deferred.end()};
}

void drInstallRefreshQueue() { setRefreshQueue(&mainWindowQueue); }

void drResetRedrawRequests() {
  std::lock_guard lock(redrawMutex);
  deferred.clear();
  postedRedraws.clear();
}

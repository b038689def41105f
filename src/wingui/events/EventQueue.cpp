/*
 * Keeps the pending events in a doubly linked list of pooled records, with new ones added at the
 * tail and the oldest taken from the head. wnPostEvent decides, from the atomic flags and the hold
 * count, whether a record is dropped, merged with a queued one or appended; wnPopEvent sleeps on
 * the condition until a record or the closing flag appears. The helpers ending in Locked expect
 * the caller to hold queueMutex.
 */
#include "wingui/events/EventQueue.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "wingui/records/RecordPool.h"

namespace {

RecordPool<wnEvent> pool;

// Guards head, tail and lastMove; the condition wakes the popping thread.
std::mutex queueMutex;
std::condition_variable queueNotEmpty;
wnEvent* head = nullptr;  // oldest
wnEvent* tail = nullptr;  // newest
// The one queued move or drag, or null. It must point into the list, so unlinkLocked clears it
// when that record leaves.
wnEvent* lastMove = nullptr;

std::atomic<bool> running{false};
std::atomic<bool> accepting{false};
// A count rather than a flag, so that one holder's release does not end another's hold.
std::atomic<int> holds{0};
std::atomic<bool> closing{false};

void unlinkLocked(wnEvent* event) {
  if (event->previous)
    event->previous->next = event->next;
  else
    head = event->next;
  if (event->next)
    event->next->previous = event->previous;
  else
    tail = event->previous;
  if (event == lastMove) lastMove = nullptr;
  event->next = event->previous = nullptr;
}

void appendLocked(wnEvent* event) {
  event->next = nullptr;
  event->previous = tail;
  if (tail)
    tail->next = event;
  else
    head = event;
  tail = event;
}

// Only code and window are compared. The later repaint is the one dropped, so the queued record
// keeps its place.
bool repaintAlreadyQueuedLocked(const wnEvent& event) {
  for (const wnEvent* queued = head; queued; queued = queued->next)
    if (queued->code == event.code && queued->window == event.window) return true;
  return false;
}

// The new move takes the queued one's place in the queue.
void replaceLastMoveLocked(wnEvent* event) {
  // With a move to (10,10) and then a click queued, a move to (50,50) leaves the move to (50,50)
  // ahead of the click. The list was not empty before, so no wake-up is needed.
  wnEvent* old = lastMove;
  event->previous = old->previous;
  event->next = old->next;
  if (old->previous)
    old->previous->next = event;
  else
    head = event;
  if (old->next)
    old->next->previous = event;
  else
    tail = event;
  lastMove = event;
  pool.give(old);
}

}  // namespace

wnEvent* wnNewEvent() { return pool.take(); }

void wnFreeEvent(wnEvent* event) { pool.give(event); }

int wnPostEvent(wnEvent* event, bool forced) {
  if (!event) return 0;
  // Forcing overrides a missing wait and the holds, but not a stopped application thread. The
  // record goes back to the pool here, so the caller must not touch it after posting.
  if (!running.load() || ((!accepting.load() || holds.load() > 0) && !forced)) {
    pool.give(event);
    return 1;
  }
  {
    std::lock_guard lock(queueMutex);
    if (wnIsRepaintCode(event->code) && repaintAlreadyQueuedLocked(*event)) {
      pool.give(event);
      return 1;
    }
    if (wnIsMoveCode(event->code)) {
      if (lastMove) {
        replaceLastMoveLocked(event);
        return 1;
      }
      lastMove = event;
    }
    appendLocked(event);
  }
  queueNotEmpty.notify_all();
  return 1;
}

int wnPostEventFields(int code, int window, int control, int x, int y, int button, int shift, int ctrl,
                      int doubleClick) {
  wnEvent* event = wnNewEvent();
  event->code = code;
  event->window = window;
  event->control = control;
  event->x = x;
  event->y = y;
  event->keys.button = button;
  event->keys.shift = shift;
  event->keys.ctrl = ctrl;
  event->keys.double_click = doubleClick;
  return wnPostEvent(event, true);
}

int wnPostContextMenu(int window, int control, int x, int y) {
  return wnPostEventFields(WN_CONTEXT_MENU, window, control, x, y, 0, 0, 0, 0);
}

int wnPostMenuSelection(int popup, int item, bool forced) {
  wnEvent* event = wnNewEvent();
  event->code = WN_MENU_COMMAND;
  // Pop-up 2, item 5 gives 205, which wnGetMenuSelection splits again by 100; items must therefore
  // stay within 0 to 99.
  event->control = popup * 100 + item;
  return wnPostEvent(event, forced);
}

wnEvent wnPopEvent() {
  std::unique_lock lock(queueMutex);
  queueNotEmpty.wait(lock, [] { return head != nullptr || closing.load(); });
  // Closing is tested before the list is used, so it wins even when records are still queued.
  if (closing.load()) return wnEvent{};
  wnEvent* oldest = head;
  unlinkLocked(oldest);
  wnEvent copy = *oldest;
  copy.next = copy.previous = nullptr;
  pool.give(oldest);
  return copy;
}

// The test runs with queueMutex held, so it must not post, pop or list events: the mutex is not
// recursive and the call would block on itself.
int wnDiscardQueuedEvents(const std::function<bool(const wnEvent&)>& matches) {
  std::lock_guard lock(queueMutex);
  int removed = 0;
  for (wnEvent* event = head; event;) {
    // Read before the record is unlinked, as unlinkLocked clears its links.
    wnEvent* next = event->next;
    if (event != lastMove && matches(*event)) {
      unlinkLocked(event);
      pool.give(event);
      ++removed;
    }
    event = next;
  }
  return removed;
}

std::vector<wnEvent> wnQueuedEvents() {
  std::lock_guard lock(queueMutex);
  std::vector<wnEvent> copies;
  for (const wnEvent* event = head; event; event = event->next) {
    copies.push_back(*event);
    copies.back().next = copies.back().previous = nullptr;
  }
  return copies;
}

void wnSetRunning(bool value) { running.store(value); }
bool wnIsRunning() { return running.load(); }
void wnSetAccepting(bool value) { accepting.store(value); }
bool wnIsAccepting() { return accepting.load(); }
void wnHoldUnforcedEvents() { holds.fetch_add(1); }
void wnReleaseUnforcedEvents() { holds.fetch_sub(1); }

void wnSetClosing(bool value) {
  {
    // Under the lock, so a pop between its test and its sleep cannot miss the wake-up.
    std::lock_guard lock(queueMutex);
    closing.store(value);
  }
  queueNotEmpty.notify_all();
}

int wnIsClosing() { return closing.load() ? 1 : 0; }

void wnFreeEventPools() {
  {
    std::lock_guard lock(queueMutex);
    head = tail = lastMove = nullptr;
  }
  pool.clear();
  running.store(false);
  accepting.store(false);
  holds.store(0);
  closing.store(false);
}

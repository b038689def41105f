#pragma once
// The queue of events between the UI thread, which posts, and the application thread, which pops.
// The queue takes events only while the application thread waits for one, unless an event is forced
// in; repaints of one window merge into one record and at most one move or drag is ever queued, so
// floods of either cannot grow it. All routines may be called from either thread.
#include <functional>
#include <vector>

#include "wingui/events/Event.h"

// A zeroed record from the pool.
wnEvent* wnNewEvent();
// Returns a record to the pool; null is ignored.
void wnFreeEvent(wnEvent* event);

// Posts a record, which passes to the queue's ownership whatever becomes of it: queued, merged with
// a queued repaint, put in place of the queued move, or dropped when nobody waits and it is not
// forced. Returns 0 for a null record, else 1.
int wnPostEvent(wnEvent* event, bool forced);
// Builds and posts a forced event from separate values.
int wnPostEventFields(int code, int window, int control, int x, int y, int button, int shift, int ctrl,
                      int doubleClick);
// A forced context-menu event at a screen position.
int wnPostContextMenu(int window, int control, int x, int y);
// A legacy menu command of pop-up index and item position. Unforced it is dropped unless the
// application thread waits; forced it is queued for the thread's next wait.
int wnPostMenuSelection(int popup, int item, bool forced = false);

// The oldest record, blocking until there is one. Once the layer is closing it returns an all-zero
// record and leaves the queue alone.
wnEvent wnPopEvent();

// Removes every queued record the test accepts (never the queued move); returns how many.
int wnDiscardQueuedEvents(const std::function<bool(const wnEvent&)>& matches);
// Copies of the queued records, oldest first.
std::vector<wnEvent> wnQueuedEvents();

// Layer state read by the queue. Running: the application thread exists; posts made while it does
// not are dropped. Accepting: the application thread waits. Closing: the thread is ending.
void wnSetRunning(bool running);
bool wnIsRunning();
void wnSetAccepting(bool accepting);
bool wnIsAccepting();
// While held (the holds nest), events that are not forced are dropped as if nothing waited, and the
// accepting flag is left alone: the wait may begin or end on the other thread meanwhile.
void wnHoldUnforcedEvents();
void wnReleaseUnforcedEvents();
void wnSetClosing(bool closing);
int wnIsClosing();

// Frees the queued and pooled records and clears the flags; at shutdown and for a fresh start.
void wnFreeEventPools();

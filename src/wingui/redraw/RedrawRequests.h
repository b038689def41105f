#pragma once
// Redraw requests. Whatever changes what a graphics window shows asks for a redraw by window number;
// the request never draws. While the application thread waits it posts a redraw message to the
// window; the first delivery of the posted messages turns them all into one repaint event. While the
// application thread works, requests are remembered (ascending, without duplicates) and replayed
// when it next waits with an empty queue.
#include <vector>

// 0 when posted or deferred; 1 when the application thread waits and the number has no window.
int drRequestRedraw(int number);
// UI thread, on a redraw message: queues one repaint for all the window's messages posted so far.
void wnDeliverRedraw(int number);
// UI thread: queues a forced repaint event (-9999 for a dialog record, else -9993 after validating
// the window); 0 done, 1 no record or no window.
int wnQueueRepaint(int number);
// At the start of a wait: posts every deferred request in ascending order and forgets them.
void drReplayDeferredRedraws();
std::vector<int> drDeferredRedraws();
// Installs the redraw queue of graphics window 0 behind the refresh pauser of message boxes.
void drInstallRefreshQueue();
// Forgets deferred and posted requests; for a new session and for tests.
void drResetRedrawRequests();

#pragma once
// The window layer's nested busy count: the program is busy while it is above zero. The first raise
// shows the wait cursor, the last lower restores the cursor it replaced.

// Raises (busy) or lowers the count, a lower at zero doing nothing; returns the count before the call.
int ouSetBusy(bool busy);
// 1 while the busy count is above zero.
int ouIsBusy();
int ouBusyCount();
int ouEscapePressed();
int ouDeletePressed();
// Puts the busy count back to zero without touching the cursor; for a new session and for tests.
void ouResetBusy();

#pragma once
// Set by drawing code when the display holds drawing not yet put on the screen; the application
// thread's loop flushes and clears it after each event. Either thread may set it.
void SetDisplayDirty(bool dirty);
bool IsDisplayDirty();

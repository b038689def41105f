#pragma once
// The body of the application thread. It handles almost no event itself: it holds the event wait
// open (which is what lets the UI thread run menu commands), flushes the display after work marked
// it dirty, and decides when the program quits. After its loop it tears the program's data down.

// Runs until the user quits.
void ApplicationMain();
// Asks the quit question when the project is modified: Yes saves and quits only when the save
// succeeded, No quits, Cancel goes on. Sets quit unless the program goes on.
void AskQuit(bool* quit);

// The pop-up item of the legacy menu that quits (File > Exit).
constexpr int kExitMenuItem = 17;

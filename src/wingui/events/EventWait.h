#pragma once
// The application thread's wait for the next user event. Before it blocks it publishes which
// windows it waits for and whether the main frame may pass menu and system commands meanwhile; it
// returns on the first event of a wanted window, on a legacy menu command when commands are allowed,
// and on the quit event. Events of other windows are dropped.
#include <vector>

#include "wingui/events/Event.h"

enum wnWaitFlags {
  WN_WAIT_MENU_BAR = 1,  // the user may open the frame's menus
  WN_WAIT_COMMANDS = 2,  // the frame passes menu and system commands
};

struct wnWaitResult {
  int code = 1;
  int x = 0;
  int y = 0;
  int dialog = -1;  // dialog number of the event, or -1
  int window = -1;  // graphics-window number of the event, or -1
  wnKeyState keys;
};

// Waits for the next event of the wanted dialogs and graphics windows (numbers, compared modulo
// 1000). Returns code 1 at once when called on the UI thread, when the layer is closing, or when
// nothing at all is wanted; a wait under way when the layer begins to close returns code 1 too.
wnWaitResult wnWaitForEvent(int flags, const std::vector<int>& dialogs, const std::vector<int>& windows);

// The published wait flags, read by the main frame's command gate; 0 while the thread works.
int wnWaitFlags();
// The last legacy menu selection the wait returned: 0 and its pop-up and item, forgetting it;
// 1 with both -1 when there is none.
int wnGetMenuSelection(int* popup, int* item);
// UI thread: shows the wanted windows, creating their records.
void wnShowWantedWindows();
// UI thread: activates the one wanted window and makes a lone dialog the modal wait window.
void wnActivateWantedWindow();
// The dialog that the current wait is for, or null.
struct windowrec;
windowrec* wnGetModalWaitWindow();
// UI thread: an activated legacy dialog becomes the modal wait window.
void wnSetModalWaitWindow(windowrec* dialog);
void wnClearModalWaitWindow();
// Forgets the published wait and the last menu selection; for a new session and for tests.
void wnResetWaitState();

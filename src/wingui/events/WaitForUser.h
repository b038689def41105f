#pragma once
// A pause for the user in step-by-step traces of the application thread.
#include <string>

// Shows the prompt in the status bar and waits for an event of graphics window 0: Escape gives 0, a
// click in the window or Return gives 2, any other event is dropped. The status text is cleared
// afterwards. On the UI thread (where no wait is possible) returns 2 at once.
int utWaitForUser(const std::string& prompt);

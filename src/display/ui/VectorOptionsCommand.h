#pragma once
// The "Vector Options" command of the TIN, mesh and grid menus.
#include <functional>

// Shows the dialog on a copy of the options; on OK the options take the edits, the project is
// marked modified, the main window redrawn and the arrow lists of every module marked out of date. Runs the dialog on
// the UI thread.
void arVectorOptions();
// Binds the command to every menu's "Vector Options..." item.
void arInstallVectorOptionsCommand();
// An object module whose arrows follow the options installs how its arrow lists are marked out of date.
void arAddVectorListInvalidation(std::function<void()> invalidate);

#pragma once
// Routines of commands added to the main menu at run time: the layer registers one with the command
// id it picked, and the frame runs it when the user chooses the item.
#include <functional>

using ouMenuCallback = std::function<void(int command)>;

void ouSetMenuCallback(int command, ouMenuCallback callback);
// Runs the command's routine; false when the command has none.
bool ouRunMenuCallback(int command);
bool ouHasMenuCallback(int command);
// A new start: no routines.
void ouResetMenuCallbacks();

#pragma once
// The WASH123D menu in the running program: its enabling and the commands that have handlers.
void wsInstallWash123dCommands();

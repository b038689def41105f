#pragma once
// Start-up of the scatter sets' windows and commands, after the set lists are installed: explorer
// nodes, the file readers, the display, and the Scatter Points menus' commands with their dialogs.
void scInstallScatterInterface();

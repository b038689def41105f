#pragma once
// Display > "Display Options..." (Ctrl+D), its tool-bar button and the explorer's right-click item.

// Opens the dialog on page 0 for the current module or, chosen from the explorer's menu, for the
// module of the first selected node.
void dpDisplayOptionsCommand();
// Registers this subsystem's entries of the dialog and binds the command ids.
void dpInstallDisplayOptionsCommand();

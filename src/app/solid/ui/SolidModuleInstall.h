#pragma once
// Start-up of the solids: the list's part in the program (deletion with the project's data, data
// extents), explorer nodes, drawing, the display options page, the file readers, the primitive
// dialogs and the Solids menu's commands.
void soInstallSolidModule();

#pragma once
// The "Vector Options" command of the TIN, mesh and grid menus.

// Shows the dialog on a copy of the options; on OK the options take the edits, the project is
// marked modified, the main window redrawn and every TIN's arrow list rebuilt. Runs the dialog on
// the UI thread.
void arVectorOptions();
// Binds the command to every menu's "Vector Options..." item.
void arInstallVectorOptionsCommand();

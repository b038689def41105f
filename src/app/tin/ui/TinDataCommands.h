#pragma once
// The TIN Data menu's "Data Calculator...", and what the Data menus need to know of the TINs to
// enable it.

// The calculator on the active TIN's scalar datasets (one value per vertex); afterwards every
// display list of the TINs is rebuilt. Nothing without an active TIN.
void tnDataCalculatorCommand();
// Binds the command and answers the module menus' question whether the active TIN has data.
void tnInstallTinDataCommands();

#pragma once
// What start-up installs for the project's data: the dataset commands of the explorer and their file
// dialogs, the explorer's "Preferences...", the report of unreadable datasets with every redraw a
// dataset asks for, and the deletions a new project runs for the data kept here (plot windows, XY
// series, the loaded settings table, the node search grid, the unreadable-dataset list).

// Called with every start of the program; the deletions are registered once per process. After the
// dataset editors are installed, whose redraw request this one replaces.
void daInstallProjectDataHooks();

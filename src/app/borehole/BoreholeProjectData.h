#pragma once
// The borehole module's part in opening, reading and emptying a project: the card file reader in
// the open dispatcher, the "BoreholeModule" group of project files, the display options among the
// display settings, and the deletion of every borehole with the project's data.
void bhInstallBoreholeProjectData();

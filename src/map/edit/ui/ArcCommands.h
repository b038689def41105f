#pragma once
// The map menu's commands on selected arcs.
void feInstallArcCommands();

#pragma once
// Binds Map -> TIN and Map -> 2D Mesh of the Feature Objects menu and of the coverage menus of the
// project explorer.
void feInstallMapConversionCommands();

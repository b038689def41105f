#pragma once
// Binds Map -> TIN and Map -> 2D Mesh of the Feature Objects menu and of the coverage menus of the
// project explorer, Map To > 1D Mesh of the explorer's coverage menu, and the TIN boundary and
// Thiessen conversions to coverages.
void feInstallMapConversionCommands();

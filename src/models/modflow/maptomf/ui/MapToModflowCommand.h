#pragma once
// Feature Objects > Map -> MODFLOW and the explorer's "Map To" > "MODFLOW/MODPATH": the command with
// the explorer's selection when it came from a context menu, and the "Map -> Model" scope dialog.
void mfInstallMapToModflowCommand();

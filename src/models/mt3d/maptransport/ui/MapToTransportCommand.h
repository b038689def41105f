#pragma once
// Feature Objects > Map -> MT3D and the explorer's "Map To" > "MT3DMS": the command with the
// explorer's selection when it came from a context menu.
void mtInstallMapToMt3dCommand();

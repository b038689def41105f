#pragma once
// Map -> FEMWATER (37400) on the Feature Objects menu and the explorer's Map To menus.
void fmInstallMapToMeshModelCommand();

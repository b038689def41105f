#pragma once
// "Select Wells" of the 3D mesh: the FEMWATER wells picked, boxed, taken in a polygon, all selected,
// deleted and described in the selection line, while the FEMWATER display shows them.
void fwInstallWellTool();

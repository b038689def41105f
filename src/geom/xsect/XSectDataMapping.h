#pragma once
// The values of the active datasets of the 3D mesh or the 3D grid laid on the sections cut through it,
// after the model's datasets were refreshed and when sections are cut: the sections of that kind are
// drawn and contoured anew from them.
// XSECT_MESH or XSECT_GRID; nothing without sections of the kind.
void xsMapDataSetsToXSections(int sourceKind);

#pragma once
// FEMWATER > Delete BC, also the Delete key of the 3D mesh's boundary tools: the values of the
// selected boundary nodes and faces and the selected wells go, with the first well at each selected
// node. The selected nodes are unselected and the simulation is marked changed.
void fwDeleteSelectedBcs();

#pragma once
// Data > Cell Shading Options... of the 3D Grid module, and the Options button of the 3D grid's
// display options: the shading dialog; on OK the project is marked modified and redrawn.
void gdCellShadingOptions();

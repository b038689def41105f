#pragma once
// Horizons -> Solids, Horizons -> HUF and Horizons -> 3D Mesh in the TINs and Boreholes menus, with
// their wizards and the horizon material choice.
void bhInstallHorizonsConversions();

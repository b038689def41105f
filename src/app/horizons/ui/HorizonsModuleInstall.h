#pragma once
// Horizons -> Solids in the TINs and Boreholes menus, with its wizard and its material choice.
void bhInstallHorizonsConversions();

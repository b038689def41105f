#pragma once
// The MODFLOW > Source/Sink Packages commands and the recharge and ET array items of the project
// tree, routed to the package dialogs.
void mfInstallPackageCommands();

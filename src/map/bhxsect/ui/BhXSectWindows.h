#pragma once
// Installs the windows of the borehole cross sections: the Cross Section Editor, the auto-fill
// question and the snap dialog, and the interactive chain's tracking in the graphics window.
void bxInstallBoreholeXSectWindows();

#pragma once
// Installs the cross sections: explorer nodes, drawing, the display options page, the tool, the
// project groups and the "Cross Section Options..." items of the Solids, 3D Mesh and 3D Grid Data menus.
void xsInstallXSectionModule();

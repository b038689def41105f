#pragma once
// The cross sections' place in the program: the "Create Cross Section" tools of the solids, the 3D
// mesh and the 3D grid, the "XSects" group of project files and the clearing of every section with
// the project.

struct MouseToolEvent;

// Lets the user draw a polyline from the press point and cuts every visible solid along it.
void xsCutSolidsTool(MouseToolEvent event, int x, int y);
// Registers the tools, the card reader's size query, the project groups and the deletion with a new project (once).
void xsInstallXSectCommands();

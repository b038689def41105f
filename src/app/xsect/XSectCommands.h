#pragma once
// The cross sections' place in the program: the solids' "Create Cross Section" tool, the "XSects"
// group of project files and the clearing of every section with the project.

struct MouseToolEvent;

// Lets the user draw a polyline from the press point and cuts every visible solid along it.
void xsCutSolidsTool(MouseToolEvent event, int x, int y);
// Registers the tool, the project groups and the deletion with a new project (once).
void xsInstallXSectCommands();

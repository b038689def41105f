#pragma once
// The project's drawing: saved beside the project file as a DXF file of the project's name, and named
// in the project by its path relative to the project folder ("Dxf data", or the "dxf" card of a
// text project).
#include <string>

// Registers the group's writer and reader and the "dxf" card.
void daInstallCadDataGroup();
// The drawing file kept with the project at projectPath.
std::string daCadDataPath(const std::string& projectPath);

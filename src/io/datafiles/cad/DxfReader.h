#pragma once
// Reading a DXF file (ASCII or binary) into a drawing, group by group through the block reader. Every section
// is kept: HEADER's variables, the tables, the blocks, the entities with their handles, and any
// section the program does not use.
#include <string>

class dxDrawing;

enum class DxfReadResult {
  Read,
  Unopened,     // the file cannot be opened or is empty
  Dwg,          // a DWG file
  Abnormal,     // a group code that is not a number, a value missing, a section left open
};

// Reports the progress through the CAD kit's meter. The drawing is complete only when Read.
DxfReadResult dxiReadDxfFile(const std::string& path, dxDrawing& drawing);

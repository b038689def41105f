#pragma once
// Reading an ASCII DXF file into a drawing, group by group through the block reader. Every section
// is kept: HEADER's variables, the tables, the blocks, the entities with their handles, and any
// section the program does not use.
#include <string>

class dxDrawing;

enum class DxfReadResult {
  Read,
  Unopened,     // the file cannot be opened or is empty
  NotAscii,     // a DWG or a binary DXF file
  Abnormal,     // a group code that is not a number, a value missing, a section left open
};

// Reports the progress through the CAD kit's meter. The drawing is complete only when Read.
DxfReadResult dxiReadDxfFile(const std::string& path, dxDrawing& drawing);

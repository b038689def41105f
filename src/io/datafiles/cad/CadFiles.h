#pragma once
// Opening a DXF drawing (ASCII or binary) as the program's CAD data and saving the CAD data as ASCII DXF.
// DWG drawings are neither read nor written.
#include <string>

// Reads the drawing; the CAD data it replaces stays when the file cannot be read.
bool dxOpenCADFile(const std::string& path);
// Writes the drawing to path, whose extension must be "dxf" in any case; true without CAD data.
bool dxSaveCADFile(const std::string& path);
// Whether the file name ends in ".dxf" or ".dwg" (in any case), the names a drawing is saved under.
bool dxIsDrawingFileName(const std::string& path);
// Writes the drawing as DXF to path, replacing a file of that name once complete, without a word;
// false (errno set) when the disk refused it. True without CAD data.
bool dxWriteCADFile(const std::string& path);
// Keeps the display flag in the settings (mode 0 read, 1 write; nothing without CAD data).
void dxExchangeCADSettings(int mode);

inline constexpr const char* kDwgNotReadMessage =
    "DWG drawings cannot be read; save the drawing as DXF.";

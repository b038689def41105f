#pragma once
// Palette files: a text file of any number of colour palettes, written from the whole palette list
// and merged into it, the loaded palettes replacing older ones of the same names.
#include <string>

// The file dialogs' choice of file types for palette files.
extern const char* const kPaletteFileFilter;

// Merges the palettes of the file into the list; with an empty path the open dialog asks first.
// True when the whole file was read. A bad header is reported; any other malformed content fails
// silently and leaves the list, and the current palette, exactly as they were.
bool paOpenPaletteFile(std::string path);
// Writes every palette of the list; false with an empty list (nothing asked, nothing written),
// when the save dialog is cancelled or the file cannot be opened (reported).
bool paSavePaletteFile(std::string path);

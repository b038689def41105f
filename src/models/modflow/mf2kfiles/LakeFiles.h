#pragma once
// The lake package file (LAK3, ".lak") and the gage file (".gag") that records every lake's stage,
// both from the simulation's lake record and the lake ids of the grid cells.
#include <string>

class mflakrec;

// basePath + ".lak", then, when that was written, basePath + ".gag"; true when both were.
bool lakWriteFiles(const std::string& basePath);
// False without lakes (nothing written), when the file cannot be made (a warning names it) and when
// the lake tables hold fewer periods than the simulation (a warning says so, nothing is written).
bool lakWriteLAKFile(const mflakrec& lakes, const std::string& path);
// NUMGAGE, then one lake gage per lake n writing to unit 200 + n; false without lakes or file.
bool lakWriteGageFile(const mflakrec& lakes, const std::string& path);

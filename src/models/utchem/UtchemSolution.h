#pragma once
// Reading a UTCHEM solution back: the files its solution list (".dss") names become datasets of the
// 3D grid in one solution folder "<name> (UTCHEM)", stamped with the reference time of the super file
// (".uts"), with the echo file (".dss.echo") as a text item beside them; the first becomes the grid's
// active dataset. The datasets keep their files and load their values the first time they are used;
// a file whose value or cell count is not the grid's is then refused, naming the file, and the
// dataset stays unloaded.
#include <string>

// The data code of the datasets this reader makes.
inline constexpr int kChSolutionDataCode = 29;

// With an empty path asks for the super file ("Read Solution..."; Cancel gives false) and reads the
// solution list beside it. Otherwise path names the solution list (any extension: ".dss" is put in
// its place). False without a message when the list cannot be opened.
bool chReadSolution(const std::string& path);
// The reader itself, for the solution list at path (any extension, as above). Missing listed files
// are reported once, together; a folder left empty is removed. Needs the 3D grid.
void chiReadSolutionFiles(const std::string& path);

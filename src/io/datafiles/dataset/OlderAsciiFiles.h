#pragma once
// The older ASCII scalar and vector files (first token "SCALAR" or "VECTOR"): one dataset without object
// type, read into the object of the current module and named after the file. Cards are told by the
// first characters of their line: "ND" values per step, "STAT" nonzero when every step carries an
// activity array, "REFTIME", and "TS" time, followed by the step's activity and value lines.
#include <cstdio>
#include <string>

class ETreeItem;

// The open file (at its start) of that name; the dataset is shown under the item (null: the object's).
// False when the reading stopped, after its message naming the line; the steps read before the line
// that stopped it are kept.
bool daReadAsciiScalarFile(std::FILE* file, const std::string& fileName, ETreeItem* item);
bool daReadAsciiVectorFile(std::FILE* file, const std::string& fileName, ETreeItem* item);

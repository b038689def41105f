#pragma once
// The older binary scalar and vector files (versions 1000 and 2000): a header, then the steps one after
// another to the end of the file, read into the object of the current module. The steps stay where they
// are: the dataset's backing file is a copy of the file read, so that deleting or editing the dataset
// leaves the user's file alone, and each step keeps its offset in it.
#include <cstdio>
#include <string>

class ETreeItem;

// The open file (at its start) of that name; the datasets are shown under the item (null: the object's)
// and named after the file (a vector file's magnitudes "<name>_Mag"). False, after a message, when the
// object's number of values differs from the file's; a bad header or version reads nothing and is false.
// The steps read before a step that does not read are kept.
bool daReadBinaryScalarFile(std::FILE* file, const std::string& fileName, ETreeItem* item);
bool daReadBinaryVectorFile(std::FILE* file, const std::string& fileName, ETreeItem* item);

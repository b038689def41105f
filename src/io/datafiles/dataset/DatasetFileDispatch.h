#pragma once
// Reading a dataset file of any kind by its path: the binary and ASCII dataset files, which name their
// object, and the older scalar and vector files, which go to the object of the current module; and the
// companion dataset file that may lie beside an object card file.
#include <string>

class ETreeItem;
class functionrec;

// Opens the file, tells its kind by its version or else its first token, and reads it; new datasets are
// shown under the item (null: the item of their object). A dataset read again from its file is the one
// to fill: the file's scalar dataset goes into it. False after the message of a file that is missing or
// of no dataset kind, and when the reader failed.
bool daReadDatasetFile(const std::string& path, ETreeItem* item, functionrec* fill = nullptr);

// After an object card file was read: the binary dataset file "<path without extension><suffix>.dat"
// beside it, when there is one, becomes the object's datasets. objectType: the binary object type (1
// TIN, 3 2D mesh, 4 2D grid, 5 2D scatter set, 6 3D mesh, 7 3D grid, 8 3D scatter set); any other does
// nothing.
void daReadCompanionDatasetFile(const std::string& objectPath, int objectType);

// Puts the dataset reader behind File > Open of dataset files and the "data" card of text projects and
// super files.
void daInstallDatasetFiles();

#pragma once
// The explorer's dataset file commands: "Export..." on a dataset node writes the dataset with all its
// steps to a binary, ASCII or ZOPA dataset file; "Import Data Set..." on an object's node reads such a
// file into the object's dataset lists as new datasets.
#include <string>
#include <vector>

class ETreeItem;
class functionrec;

// Asks for the file ("Data Set Filename") and writes the first dataset with the writer of the chosen
// type: binary, ASCII or ZOPA. valueKind 1 scalar, any other vector. Cancel writes nothing.
void fnExportDataset(const std::string& defaultName, const std::vector<functionrec*>& datasets, int valueKind);

// Asks for a dataset file and reads it into the object of the node; a ZOPA file whose first dataset
// has another number of values than the object is refused with a warning. Then the object follows
// its active datasets and the graphics are redrawn. Nothing for a node whose object carries no
// datasets, or on Cancel.
void fnImportDataset(ETreeItem* item);

// Installs the export as the dataset nodes' export and the import as the mesh and grid roots'
// import; start-up calls it.
void fnInstallDataSetFileCommands();

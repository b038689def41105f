#pragma once
// Reading dataset files (binary version 3000 or ASCII) into one known object: every dataset of the
// file becomes a file-backed dataset of the object's lists, with its own backing file. Choosing the
// object of a TIN or scatter-set file by id or GUID belongs to those objects.
#include <functional>
#include <string>

class ETreeItem;
class EDataSetNode;
class functionlisttype;

struct DataSetImportTarget {
  functionlisttype* scalars = nullptr;
  functionlisttype* vectors = nullptr;
  int moduleKind = -1;
  int nd = 0;  // values per step the object needs
  int nc = 0;  // activity flags per step
  ETreeItem* parent = nullptr;
  // Makes the tree node of a new dataset (vector or not); empty: datasets without nodes.
  std::function<EDataSetNode*(bool vector)> makeNode;
};

// True when the whole file was read. Datasets read completely before a failure stay in the lists.
bool fnReadBinaryDataSetFile(const std::string& path, const DataSetImportTarget& target);
bool fnReadAsciiDataSetFile(const std::string& path, const DataSetImportTarget& target);

#pragma once
// Reading dataset files (binary version 3000 or ASCII) into one known object: every dataset of the
// file becomes a file-backed dataset of the object's lists, with its own backing file. Choosing the
// object of a TIN or scatter-set file by id or GUID belongs to those objects.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "data/DataSetNode.h"

class ETreeItem;
class functionlisttype;
class functionrec;
struct WrittenSolutionFile;
struct BinaryDatasetHeader;

struct DataSetImportTarget {
  functionlisttype* scalars = nullptr;
  functionlisttype* vectors = nullptr;
  int moduleKind = -1;
  int nd = 0;  // values per step the object needs
  int nc = 0;  // activity flags per step
  ETreeItem* parent = nullptr;
  DataSetNodeMaker makeNode;
  // The parent of a target the file names when none is given: the tree item of the module kind.
  std::function<ETreeItem*(int moduleKind)> moduleItem{};
  // A dataset read again from its file: the file's scalar dataset fills it in place of a new one.
  functionrec* fill = nullptr;
  // With fill: the fill's own file is the file read, by a second name, whose step ranges were noted when
  // the program wrote it (WrittenSolutionFiles.h), so its scalar steps are taken where they are.
  const WrittenSolutionFile* written = nullptr;
  // The own list of a 3D grid folder named as the parent (the HUF data folder, which sorts its datasets
  // into its sets itself): it takes the file's 3D grid and HUF datasets, which get no nodes of their own.
  functionlisttype* folderList = nullptr;
};

// A target without lists is the object the file names: the registered object of the binary file's object
// type, or of the ASCII file's OBJTYPE card (DataSetOwner.h); parent and makeNode are kept.
// True when the whole file was read. Datasets read completely before a failure stay in the lists.
bool fnReadBinaryDataSetFile(const std::string& path, const DataSetImportTarget& target);
// The ASCII reader shows a progress display for files of 30001 bytes or more; the TIN and scatter
// sets active before the read are active again after it.
bool daReadAsciiDatasetFile(const std::string& path, const DataSetImportTarget& target);
// Called after each dataset of a dataset file is built, with its object current: the object's
// dataset flags and the elevations of its mapped dataset follow (installed by the file layer);
// fileMapped tells whether the file itself chose a mapped step for the object so far.
void fnSetDataSetFileFollowUp(std::function<void(int objectType, bool fileMapped)> followUp);
// The reader of the SEEP2D section that a BEGSEEP card begins (up to its ENDDS), installed by the
// SEEP2D interface: the open file, its name, the line counter and the object the file's datasets go
// to; false stops the reading. Without one the rest of the file is passed over with a warning.
using SeepSectionReader =
    std::function<bool(std::FILE*, const std::string& fileName, int& line, const DataSetImportTarget& target)>;
void fnSetSeepSectionReader(SeepSectionReader reader);
// The same for the SEEP2D section of a binary file (card 145, up to card 210), given the file's header
// and length; the card loop skips the marker after card 210. Without one the read stops there.
using SeepBinarySectionReader = std::function<bool(std::FILE*, const std::string& fileName,
                                                   const BinaryDatasetHeader& header, std::int64_t length,
                                                   const DataSetImportTarget& target)>;
void fnSetSeepBinarySectionReader(SeepBinarySectionReader reader);
// Every dataset of a ZOPA file, each copied into a backing file of its own; the one stored with an
// active step becomes its list's active dataset. Refused with a warning when the file's first dataset
// has another number of values than the object.
bool fnReadZopaDataSetFile(const std::string& path, const DataSetImportTarget& target);
// One scalar or vector dataset group (path from the file's root) as a dataset of the target's list,
// its node made by the target. With keepInFile the dataset loads its values from the group when
// needed (a project file), else they are copied into a backing file of its own. Null, after a
// message, when the group cannot be read or holds another number of values than the target.
functionrec* fnReadZopaDataSetGroup(const std::string& file, const std::string& groupPath, bool vector,
                                    const DataSetImportTarget& target, bool keepInFile);
// Number of values of the first scalar (1000) or vector (2000) dataset of an open ZOPA file (hid_t);
// false, with number untouched, when there is none.
bool fnGetZopaDatasetSize(std::int64_t file, int& number, int valueKind);

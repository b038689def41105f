#pragma once
// Reading a SEEP2D solution back: the deformed mesh (".geo") in place of the 2D mesh, the dataset files
// (".ssl", ".sol") into one solution folder "<name> (SEEP2D)" under the 2D mesh with each dataset's
// solutionKind, and the text output (".out") beside them. The file readers of the layers above are
// installed here.
#include <array>
#include <cstdio>
#include <functional>
#include <string>

class ETreeItem;

// The order of the three files in the lists.
enum { SEEP_SOLUTION_SSL = 0, SEEP_SOLUTION_SOL = 1, SEEP_SOLUTION_GEO = 2 };
using seep2dsolutionflags = std::array<bool, 3>;
using seep2dsolutionpaths = std::array<std::string, 3>;

struct Seep2dSolutionReaders {
  // A dataset file into the folder; false when it was not read.
  std::function<bool(const std::string& path, ETreeItem* folder)> readDatasetFile;
  // A 2D mesh file in place of the 2D mesh, which stays when the read fails; false then.
  std::function<bool(std::FILE* file, const std::string& path)> read2DMesh;
};
void spSetSolutionReaders(Seep2dSolutionReaders readers);

// name: the super file's base name without folder and extension.
void spLoadSolutionFiles(const seep2dsolutionflags& flags, const seep2dsolutionpaths& paths, const std::string& name);
// The three paths of path (a folder, ending with its separator or empty) and name; the ".ssl" flag when it
// opens, the ".sol" flag only when the ".ssl" does not, the ".geo" flag when it opens.
void spGetSolutionFileList(const std::string& path, const std::string& name, seep2dsolutionpaths& paths,
                           seep2dsolutionflags& flags);
// The paths beside the super file and whether each opens for reading; then spLoadSolutionFiles under
// the super file's base name, which marks the project modified. None opens: a warning, nothing read.
void spReadSolutionFiles(const std::string& superFile);
// Read Solution...: the super file asked for; false on Cancel.
bool spReadSolution();

#pragma once
// Stitch Meshes: several 3D meshes, each in a ZOPA file of its own, joined into one 3D mesh in a new
// file. Nodes that coincide within the tolerances of the growing extents are merged, nodes and
// elements are numbered afresh, and for every input a ".nodes" and an ".elements" file, in the
// folder "<output base>_output" beside the output, map its old ids to the new ones. The project's
// meshes are not touched.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// One 3D mesh as its mesh group stores it: the element nodes are 1-based places in the node arrays,
// stride per element, 0 or less in unused places.
struct WsStitchMesh {
  std::vector<int> nodeIds;  // empty: the 1-based places serve as ids
  std::vector<double> x, y, z;
  std::vector<int> elementIds, types, materials;
  int stride = 0;
  std::vector<int> nodes;
  int NodeCount() const { return static_cast<int>(x.size()); }
  int ElementCount() const { return static_cast<int>(types.size()); }
};

// What each input's id maps record: (old id, new id) per node and per element, in file order.
struct WsStitchMaps {
  std::vector<std::pair<int, int>> nodes, elements;
};

// A file that cannot be read or written, with the text that names it.
class WsStitchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Joins the meshes in order. An input without nodes or elements adds nothing and gets empty maps.
// The joined elements keep the largest stride of all inputs. Throws WsStitchError naming the input
// (by its index's name in names) whose element places or counts do not fit its nodes.
void wsStitchMeshArrays(const std::vector<WsStitchMesh>& inputs, const std::vector<std::string>& names,
                        WsStitchMesh& joined, std::vector<WsStitchMaps>& maps);

// The reading of an input's 3D mesh group and the writing of the joined mesh into a new file (the
// group "3DMesh" with a new GUID, read as "Mesh3D"); the project-file layer installs them. Each throws
// WsStitchError, or another exception, on failure.
struct WsStitchMeshFiles {
  std::function<void(const std::string& path, WsStitchMesh& mesh)> read;
  std::function<void(const std::string& path, const WsStitchMesh& mesh)> write;
};
void wsSetStitchMeshFiles(WsStitchMeshFiles files);

// Reads every input, joins them, writes the output and the id maps. A failure shows one error naming
// the file and leaves no output file behind; an input that fails leaves every output untouched. True
// when the output was written.
bool wsStitchMeshFiles(const std::string& folder, const std::vector<std::string>& names, const std::string& output);

// The command: the dialog, installed by its window, fills the folder, the names and the output path
// and answers false on Cancel; then the stitching runs.
using WsStitchDialog = std::function<bool(std::string& folder, std::vector<std::string>& names, std::string& output)>;
void wsSetStitchMeshDialog(WsStitchDialog dialog);
void wsStitchMeshes();

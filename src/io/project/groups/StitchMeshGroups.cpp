/*
 * Gives the mesh stitching its two file functions, one that fills a WsStitchMesh from the 3D mesh
 * group of a file and one that writes such a mesh to a new file. Both convert through the node and
 * element structures of the project's mesh groups, and hold the file and group in small owners
 * that close them on every way out.
 */
#include "io/project/groups/StitchMeshGroups.h"

#include <hdf5.h>

#include "io/project/groups/MeshGroups.h"
#include "models/wash123d/MeshStitching.h"
#include "platform/Guid.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQFileRegistry.h"

namespace {

// Closes the file however the work ends.
class OpenFile {
 public:
  explicit OpenFile(hid_t id) : id_(id) {}
  ~OpenFile() {
    // An exception leaving a destructor would end the program, perhaps while another one is
    // already on its way, so a failed close is swallowed.
    try {
      zqCloseFile(id_);
    } catch (...) {
    }
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  hid_t get() const { return id_; }

 private:
  hid_t id_;
};

// Closes the group at the end of its scope. Declare it after the OpenFile it belongs to: locals
// are destroyed in reverse order, so the group closes before its file.
class OpenGroup {
 public:
  explicit OpenGroup(hid_t id) : id_(id) {}
  ~OpenGroup() { H5Gclose(id_); }
  OpenGroup(const OpenGroup&) = delete;
  OpenGroup& operator=(const OpenGroup&) = delete;
  hid_t get() const { return id_; }

 private:
  hid_t id_;
};

// Reports each failure it detects as a WsStitchError with the file's path. The mesh passed in is
// left as it was until both nodes and elements have been read.
void readStitchMesh(const std::string& path, WsStitchMesh& mesh) {
  const std::string fault = "The mesh in the file " + path + " could not be read.";
  hid_t fileId = -1;
  if (zqOpenFile(path, &fileId, true) < 0) throw WsStitchError(fault);
  const OpenFile file(fileId);
  const hid_t groupId = daiFindHdf53DMeshGroup(file.get());
  if (groupId < 0) throw WsStitchError(fault);
  const OpenGroup group(groupId);
  MeshGroupNodes nodes;
  MeshGroupElements elements;
  if (!daiReadHdf5MeshNodes(group.get(), nodes) || !daiReadHdf5MeshElements(group.get(), elements))
    throw WsStitchError(fault);
  // Clears what an earlier use left behind, including fields not set below.
  mesh = {};
  mesh.nodeIds = std::move(nodes.ids);
  mesh.x = std::move(nodes.x), mesh.y = std::move(nodes.y), mesh.z = std::move(nodes.z);
  mesh.elementIds = std::move(elements.ids);
  mesh.types = std::move(elements.types);
  mesh.materials = std::move(elements.materials);
  // Must travel with the nodes array: writeStitchMesh hands the same pair back as maxNodes and
  // nodes.
  mesh.stride = elements.maxNodes;
  mesh.nodes = std::move(elements.nodes);
}

void writeStitchMesh(const std::string& path, const WsStitchMesh& mesh) {
  hid_t fileId = -1;
  zqCreateFile(path, &fileId, true);
  const OpenFile file(fileId);
  hid_t groupId = -1;
  zqCreateMeshGroup(file.get(), "3DMesh", &groupId);
  const OpenGroup group(groupId);
  MeshGroupNodes nodes;
  nodes.x = mesh.x, nodes.y = mesh.y, nodes.z = mesh.z, nodes.ids = mesh.nodeIds;
  daiWriteHdf5MeshNodes(group.get(), nodes, 0);
  MeshGroupElements elements;
  elements.types = mesh.types, elements.materials = mesh.materials, elements.ids = mesh.elementIds;
  elements.maxNodes = mesh.stride, elements.nodes = mesh.nodes;
  daiWriteHdf5MeshElements(group.get(), elements, 0);
  // The joined mesh is a new object, so it gets a GUID of its own and not that of an input.
  daiWriteHdf5MeshProperties(group.get(), true, newGuid(), "Mesh3D");
}

}  // namespace

void daInstallStitchMeshFiles() { wsSetStitchMeshFiles({readStitchMesh, writeStitchMesh}); }

#pragma once
// The MESH2D and MESH3D card files of the project's 2D and 3D meshes. A file is read into a fresh
// record and replaces the mesh only when the whole file was read: a bad file leaves the mesh as it
// was. Ids are checked before anything is allocated by them, and an element naming a node the file
// does not define rejects the file with the line it is on.
#include <cstdio>
#include <string>

// "There is nothing to save." without nodes; false when nothing was written.
bool daWrite2DMeshFile(const std::string& path);
bool daWrite3DMeshFile(const std::string& path);
// True when a mesh was read. The file is left open.
bool daRead2DMeshData(std::FILE* file, const std::string& path);
// False when a mesh was read, true when the read failed (the sense its callers expect). The file is
// left open; its opener closes it.
bool daRead3DMeshData(std::FILE* file, const std::string& path);

#pragma once
// Reading a WASH123D simulation back: a super file ".wss" card by card (its card files through their
// readers, the meshes it names through the mesh readers the program installs), or a 3D mesh file.
#include <cstdio>
#include <functional>
#include <string>

class EWsSimulation;

// The mesh-file readers, which sit above this module: each takes the open file and its path and
// answers whether a mesh was read.
struct EWsMeshReaders {
  std::function<bool(std::FILE*, const std::string&)> read3DMesh;
  std::function<bool(std::FILE*, const std::string&)> read2DMesh;
};
void wsSetMeshReaders(EWsMeshReaders readers);

// Opens a WASH123D file. A super file (or any file while there is no simulation) is read into a new
// record, named by the path, which takes the place of the old one (after "This will delete all current
// WASH123D data") only when the read succeeds; declining that question reads into a copy of the
// current one. skipGeometry leaves the meshes named by the super file unread (an HDF5 project brings
// its own).
bool wsOpenFile(const std::string& path, bool skipGeometry);
// Opens the path and reads it into the simulation by its kind; the super file's result, false for
// every other kind or a file that does not open. Marks the project modified in every case.
bool wsReadFile(EWsSimulation& sim, const std::string& path, bool skipGeometry);

enum EWsFileType { WS_FILE_SUPER = 0, WS_FILE_3D_MESH = 1, WS_FILE_OTHER = 2 };
// By the first token ("WASHSUP") or the lower-case extension; the file is rewound.
int wsiGetFileType(std::FILE* file, const std::string& extension);
// The cards' result: that of the last card file read; false when a line could not be read after it
// or no card file was named.
bool wsiReadSuperFile(EWsSimulation& sim, std::FILE* file, const std::string& path, bool skipGeometry);

// The super file's cards by their lower-case names; 41 for any other.
enum EWsSuperCard {
  WS_SUPER_CHEM = 0,
  WS_SUPER_PRT3 = 2,
  WS_SUPER_GLOB = 29,
  WS_SUPER_END = 30,
  WS_SUPER_WSOL = 31,
  WS_SUPER_REFTIME = 32,
  WS_SUPER_USEDATE = 33,
  WS_SUPER_OTHER = 41,
};
int wsiSuperCardCode(const std::string& token);

// The chemistry file: names, decay and diffusion by chemical id, adding chemicals the list lacks.
bool wsiReadCheFile(EWsSimulation& sim, const std::string& path);

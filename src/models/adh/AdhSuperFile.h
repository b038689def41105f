#pragma once
// The ADH file set: the super file (".ads") that names the 3D mesh file (".3dm") and the
// boundary-condition file (".adb") beside it and carries the set names.
#include <cstdio>
#include <functional>
#include <string>

// The 3D mesh card file lies above the simulators: the project files install its writer and reader.
struct adhmeshfiles {
  std::function<bool(const std::string& path)> write;
  // True when the mesh was read from the open file.
  std::function<bool(std::FILE* file, const std::string& path)> read;
};
void adSetMeshFiles(adhmeshfiles files);

bool adWriteSuperFile(const std::string& path);
// The super file, the boundary-condition file and the mesh file at the path's base; false when
// either of the first two cannot be written.
bool adWriteADHFiles(const std::string& path);
std::string adGetSimulationPath();
// The folder and the file name with ".ads" for its extension.
void adSetSimulationPath(const std::string& path);
bool adSaveSimulationFiles();
// Replaces the simulation by the one the file describes. The file is read into a fresh simulation
// and takes the old one's place only when it was read; a bad file leaves the old simulation.
bool adReadSuperFile(const std::string& path, bool skipGeometry);

#pragma once
// The binary material set scatter point file: one or more complete material-id assignments of the
// 3D grid's cells, in 4-byte words of either byte order. Reading it assigns each set whose step is
// flagged (card 220, then card 160 with 0) to the cells in cell order, a set only once all of its
// ids were read. Every failure is reported and ends the reading; sets already assigned stay.
#include <cstdint>
#include <string>
#include <vector>

// True when the file was read to its end card. With registerSets the file's name, path and set
// offsets join the material-set file list for the stochastic tools.
bool mlReadMaterialSetScatterFile(const std::string& path, bool registerSets = false);

// One registered file: where each of its sets starts, and the index of its first set among all
// registered sets.
struct MaterialSetFileRecord {
  std::string name;
  std::string path;
  std::vector<std::int64_t> offsets;
  int count = 0;
  int firstIndex = 0;
  int flag = 0;
};

// Appends a record to the material-set file list, which lives for the whole run.
void mliNewMaterialSetList(const std::string& name, const std::string& path, int count,
                           const std::vector<std::int64_t>& offsets, int flag);
const std::vector<MaterialSetFileRecord>& mlGetMaterialSetFileList();

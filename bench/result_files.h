#pragma once
// A MODFLOW binary head file and an MT3DMS UCN file of the same made-up layers, for the result readers' benches:
// steps x layers records of rows x columns values, as the simulators write them without record markers.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

inline void writeHeadAndUcnFiles(const std::string& headPath, const std::string& ucnPath, int rows, int columns,
                                 int layers, int steps) {
  std::vector<float> layer(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
  for (std::size_t n = 0; n < layer.size(); ++n) layer[n] = static_cast<float>(n % 977) * 0.01f;
  std::FILE* heads = std::fopen(headPath.c_str(), "wb");
  std::FILE* ucn = std::fopen(ucnPath.c_str(), "wb");
  const auto word = [](std::FILE* f, std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
  const auto real = [&word](std::FILE* f, float value) {
    std::uint32_t v;
    std::memcpy(&v, &value, 4);
    word(f, v);
  };
  for (int s = 1; s <= steps; ++s)
    for (int k = 1; k <= layers; ++k) {
      word(heads, 44), word(heads, s), word(heads, 1), real(heads, s), real(heads, s);
      std::fwrite("            HEAD", 1, 16, heads);
      word(heads, columns), word(heads, rows), word(heads, k), word(heads, 44);
      word(heads, 4 * rows * columns);
      std::fwrite(layer.data(), 4, layer.size(), heads);
      word(heads, 4 * rows * columns);
      word(ucn, s), word(ucn, 1), word(ucn, 1), real(ucn, s);
      std::fwrite("   CONCENTRATION", 1, 16, ucn);
      word(ucn, columns), word(ucn, rows), word(ucn, k);
      std::fwrite(layer.data(), 4, layer.size(), ucn);
    }
  std::fclose(heads);
  std::fclose(ucn);
}

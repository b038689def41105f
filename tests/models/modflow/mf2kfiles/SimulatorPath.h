#pragma once
// Where the real MODFLOW-2000 is: ZELT_MF2K, else what the shared build script beside the project
// prints; empty when neither gives one, and the tests that need it skip.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

inline std::string mf2kSimulatorPath() {
  if (const char* set = std::getenv("ZELT_MF2K"); set && *set) return set;
  const std::filesystem::path script = std::filesystem::path(ZELT_SOURCE_DIR) / ".." / "shared" / "sim" / "build";
  if (!std::filesystem::exists(script)) return {};
  std::unique_ptr<FILE, int (*)(FILE*)> run(popen(("'" + script.string() + "' modflow-2000 2>/dev/null").c_str(), "r"),
                                              &pclose);
  std::string path;
  std::array<char, 512> buffer{};
  while (run && std::fgets(buffer.data(), buffer.size(), run.get())) path = buffer.data();
  while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
  return std::filesystem::exists(path) ? path : std::string();
}

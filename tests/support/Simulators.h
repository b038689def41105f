#pragma once
// The outside simulators of the tests: from their environment variable when set, else built by the
// shared script beside the project (ZELT_SOURCE_DIR/../shared/sim/build); empty when neither.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

inline std::string testSimulatorPath(const char* variable, const char* name) {
  if (const char* set = std::getenv(variable); set && *set) return set;
  const std::filesystem::path script = std::filesystem::path(ZELT_SOURCE_DIR) / ".." / "shared" / "sim" / "build";
  if (!std::filesystem::exists(script)) return {};
  std::unique_ptr<FILE, int (*)(FILE*)> run(
      popen(("'" + script.string() + "' " + name + " 2>/dev/null").c_str(), "r"), &pclose);
  std::string path;
  std::array<char, 512> buffer{};
  while (run && std::fgets(buffer.data(), buffer.size(), run.get())) path = buffer.data();
  while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
  return std::filesystem::exists(path) ? path : std::string();
}

// MODFLOW-2000 (ZELT_MF2K, or "modflow-2000" of the script).
inline std::string testModflow2000Path() { return testSimulatorPath("ZELT_MF2K", "modflow-2000"); }
// MODPATH 4 (ZELT_MPATH, or "modpath-4" of the script).
inline std::string testModpath4Path() { return testSimulatorPath("ZELT_MPATH", "modpath-4"); }
// ModAEM 1.8 (ZELT_MODAEM, or "modaem" of the script).
inline std::string testModaemPath() { return testSimulatorPath("ZELT_MODAEM", "modaem"); }
// MT3DMS 5.3 (ZELT_MT3DMS, or "mt3dms" of the script).
inline std::string testMt3dmsPath() { return testSimulatorPath("ZELT_MT3DMS", "mt3dms"); }

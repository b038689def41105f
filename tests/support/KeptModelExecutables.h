#pragma once
// Keeps the program paths of some simulators and the model-wrapper switch as a test found them, and
// puts them back when the test ends, so fake programs set by one test never reach the next.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/prefs/ModelExecutables.h"

class KeptModelExecutables {
 public:
  explicit KeptModelExecutables(std::initializer_list<int> codes)
      : wrapper(modelExecutables().useModelWrapper) {
    for (int code : codes) paths.emplace_back(code, GetModelExecutablePath(code));
  }
  ~KeptModelExecutables() {
    for (const auto& [code, path] : paths) SetModelExecutablePath(code, path);
    modelExecutables().useModelWrapper = wrapper;
  }
  KeptModelExecutables(const KeptModelExecutables&) = delete;
  KeptModelExecutables& operator=(const KeptModelExecutables&) = delete;

 private:
  std::vector<std::pair<int, std::string>> paths;
  unsigned char wrapper;
};

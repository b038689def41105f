#include "platform/LeakCheckDrivers.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace {

bool isGraphicsDriver(const std::string& path) {
  return path.find("/dri/") != std::string::npos || path.find("libgallium") != std::string::npos ||
         path.find("libLLVM") != std::string::npos;
}

}  // namespace

void ouPinGraphicsDrivers() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        if (info->dlpi_name && isGraphicsDriver(info->dlpi_name))
          static_cast<std::vector<std::string>*>(data)->push_back(info->dlpi_name);
        return 0;
      },
      &drivers);
  // RTLD_NOLOAD takes a further reference to a loaded object only; RTLD_NODELETE makes it permanent.
  for (const std::string& path : drivers) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

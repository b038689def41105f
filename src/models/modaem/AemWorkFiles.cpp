/*
 * Copies and deletes the working files by going through one shared list of names, so a name added
 * there takes part in both.
 */
#include "models/modaem/AemWorkFiles.h"

#include <filesystem>
#include <system_error>

#include "models/modaem/AemGlobal.h"

// The report "modaem.out.html" is not listed, so the file behind the project tree's entry outlives
// the cleanup.
const std::array<const char*, 14> aemWorkFileNames = {
    "modaem.aem", "modaem.nam", "mypoints.dat", "mypoints.out", "modaem.err",  "modaem.tr0",  "myobs.dat",
    "myobs.out",  "myflow.dat", "myflow.out",   "inquiry.wl0",  "inquiry.ls1", "inquiry.ls2", "inquiry.aqu"};

void aemCopyFiles(const std::string& from, const std::string& to) {
  if (aemDebugMode) return;
  std::error_code error;
  if (std::filesystem::equivalent(from, to, error)) return;
  // A file that cannot be copied only sets error, and the loop goes on.
  for (const char* name : aemWorkFileNames)
    std::filesystem::copy_file(from + name, to + name, std::filesystem::copy_options::overwrite_existing, error);
}

void aemRemoveWorkFiles(const std::string& folder) {
  if (aemDebugMode) return;
  std::error_code error;
  for (const char* name : aemWorkFileNames) std::filesystem::remove(folder + name, error);
}

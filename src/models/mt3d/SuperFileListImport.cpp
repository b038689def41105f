/*
 * Keeps two reader functions that another module installs, and passes import requests on to them.
 * Until a reader is set, its query and its read call both answer false. Asking for the file is
 * separate: it yields a path and reads nothing.
 */
#include "models/mt3d/SuperFileListImport.h"

#include "base/Messages.h"
#include "core/files/FileDialogs.h"

namespace {

// The file kind of the MT3D super files.
constexpr int kSuperFileKind = 27;

struct Readers {
  MtSuperFileListReader species = nullptr;
  MtSuperFileListReader parameters = nullptr;
};

Readers& readers() {
  // Made on first use, so a reader can be installed during program start whatever the
  // initialization order.
  static Readers installed;
  return installed;
}

}  // namespace

void mtSetSpeciesSuperFileReader(MtSuperFileListReader reader) { readers().species = reader; }
void mtSetParameterSuperFileReader(MtSuperFileListReader reader) { readers().parameters = reader; }
bool mtHasSpeciesSuperFileReader() { return readers().species != nullptr; }
bool mtHasParameterSuperFileReader() { return readers().parameters != nullptr; }
bool mtReadSpeciesFromSuperFile(const std::string& path) { return readers().species && readers().species(path); }
bool mtReadParametersFromSuperFile(const std::string& path) {
  return readers().parameters && readers().parameters(path);
}

bool mtiAskSuperFileToImport(const char* question, bool replacing, const char* pattern, std::string& path) {
  if (replacing) {
    // Starts as false, so only an explicit OK lets the import go on.
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, question, &ok);
    if (!ok) return false;
  }
  // The folder of the last super file chosen here.
  static std::string folder;
  std::string name = pattern;
  if (!fiGetOpenFileName("Enter Super File Name", folder, name, kSuperFileKind, nullptr)) return false;
  // Written only after every question was accepted; on a cancel the caller's path is untouched.
  path = folder + name;
  return true;
}

#include "models/mt3d/SuperFileListImport.h"

#include "base/Messages.h"
#include "core/files/FileDialogs.h"

namespace {

// The file kind of the MT3D super files.
constexpr int kSuperFileKind = 27;

MtSuperFileListReader& speciesReader() {
  static MtSuperFileListReader reader = nullptr;
  return reader;
}

MtSuperFileListReader& parameterReader() {
  static MtSuperFileListReader reader = nullptr;
  return reader;
}

}  // namespace

void mtSetSpeciesSuperFileReader(MtSuperFileListReader reader) { speciesReader() = reader; }
void mtSetParameterSuperFileReader(MtSuperFileListReader reader) { parameterReader() = reader; }
bool mtHasSpeciesSuperFileReader() { return speciesReader() != nullptr; }
bool mtHasParameterSuperFileReader() { return parameterReader() != nullptr; }
bool mtReadSpeciesFromSuperFile(const std::string& path) { return speciesReader() && speciesReader()(path); }
bool mtReadParametersFromSuperFile(const std::string& path) { return parameterReader() && parameterReader()(path); }

bool mtiAskSuperFileToImport(const char* question, bool replacing, const char* pattern, std::string& path) {
  if (replacing) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, question, &ok);
    if (!ok) return false;
  }
  // The folder of the last super file chosen here.
  static std::string folder;
  std::string name = pattern;
  if (!fiGetOpenFileName("Enter Super File Name", folder, name, kSuperFileKind, nullptr)) return false;
  path = folder + name;
  return true;
}

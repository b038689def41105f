/*
 * Keeps the paths of the model programs in one shared record, fills it with defaults and exchanges
 * it with the settings. Callers name a program by its code, which kCodes turns into a slot of the
 * record; kSlots gives that slot its settings key and default file. A default that cannot be read
 * is stored as NOT_DEFINED_PATH, which CheckModelExecutable later tells apart from a path whose
 * file is not found.
 */
#include "core/prefs/ModelExecutables.h"

#include <filesystem>
#include <fstream>

#include "base/Messages.h"
#include "base/io/ProgramFolders.h"
#include "core/settings/SettingsExchange.h"

namespace {

const char* const kSection = "Model Executables";

struct SlotInfo {
  const char* key;          // nullptr: not stored
  const char* defaultFile;  // below the program's "models" folder; nullptr: no default
};

// In the order of the record. The programs are the Linux builds, so the files carry no ".exe".
constexpr std::array<SlotInfo, EXE_SLOT_COUNT> kSlots = {{
    {"MODFLOW", "mf2k"},       {"MODFLOW88", "modflow"}, {"MODPATH", "modpath4"},  {"MT3D", "mt3dms5"},
    {"RT3D", "rt3d25"},        {"SEAM3D", "seam3d3"},    {"SEEP2D", "seep2d"},     {"FEMWATER", "femwater3"},
    {"ART3D", "art3d"},        {"PEST", "kvxpest"},      {"UCODE", "ucode.pl"},    {"MF2UC", "mf2uc"},
    {"PERL", "perl"},          {"UTCHEM", "utchem91"},   {"MF2PEST", "mf2pest"},   {"MRDRIVE", "mrdrive"},
    {"GAMEAS", "gameas"},      {"MCMOD", "mcmod"},       {"TSIM", "tsim"},         {"PAR2SEN", "par2sen"},
    {"MODAEM", "modaem"},      {"WASH123D", "wash123d"}, {nullptr, "ppinterp"},    {"FIELDGEN", "fieldgen"},
    {"ADH", nullptr},
}};

struct CodeInfo {
  const char* name;
  ModelExecutableSlot slot;
};

// Indexed by model code, which differs from the row in kSlots: MT3D is code 2 here but stands at
// index 3 there.
constexpr std::array<CodeInfo, MODEL_CODE_COUNT> kCodes = {{
    {"MODFLOW", EXE_MODFLOW}, {"MODPATH", EXE_MODPATH},   {"MT3D", EXE_MT3D},         {"RT3D", EXE_RT3D},
    {"SEAM3D", EXE_SEAM3D},   {"FEMWATER", EXE_FEMWATER}, {"SEEP2D", EXE_SEEP2D},     {"UTCHEM", EXE_UTCHEM},
    {"ART3D", EXE_ART3D},     {"PEST", EXE_PEST},         {"UCODE", EXE_UCODE},       {"MF2PEST", EXE_MF2PEST},
    {"GAMEAS", EXE_GAMEAS},   {"MCMOD", EXE_MCMOD},       {"PERL", EXE_PERL},         {"TSIM", EXE_TSIM},
    {"PAR2SEN", EXE_PAR2SEN}, {"MF2UC", EXE_MF2UC},       {"MODAEM", EXE_MODAEM},     {"WASH123D", EXE_WASH123D},
    {"FIELDGEN", EXE_FIELDGEN}, {"ADH", EXE_ADH},
}};

// On this system a folder opens for reading too, but no simulator can start from it.
bool isReadableFile(const std::string& path) {
  // With an error code the folder test does not throw; if it fails, opening the file decides.
  std::error_code ignored;
  if (path.empty() || std::filesystem::is_directory(path, ignored)) return false;
  std::ifstream file(path, std::ios::binary);
  return file.is_open();
}

bool isModelCode(int code) { return code >= 0 && code < MODEL_CODE_COUNT; }

void setDefaults(ModelExecutables& record) {
  record.useModelWrapper = 1;
  record.checkFlowBeforeRun = 1;
  std::string folder = ouGetProgramDirectory();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  for (size_t i = 0; i < kSlots.size(); ++i) {
    // A slot without a default file keeps the path it has.
    if (!kSlots[i].defaultFile) continue;
    // A program folder "/opt/app" gives "/opt/app/models/mf2k" for the first slot.
    const std::string path = folder + "models/" + kSlots[i].defaultFile;
    record.paths[i] = isReadableFile(path) ? path : NOT_DEFINED_PATH;
  }
}

}  // namespace

ModelExecutables& modelExecutables() {
  static ModelExecutables record;
  return record;
}

std::string GetModelExecutablePath(int code) {
  // An unknown code gives an empty path, which CheckModelExecutable reports as not found.
  return isModelCode(code) ? modelExecutables().paths[kCodes[static_cast<size_t>(code)].slot] : std::string();
}

std::string GetModelName(int code) { return isModelCode(code) ? kCodes[static_cast<size_t>(code)].name : ""; }

void SetModelExecutablePath(int code, const std::string& path) {
  if (isModelCode(code)) modelExecutables().paths[kCodes[static_cast<size_t>(code)].slot] = path;
}

std::string GetExecutableSlotPath(ModelExecutableSlot slot) { return modelExecutables().paths.at(slot); }

void ExchangeModelExecutables(int mode) {
  ModelExecutables& record = modelExecutables();
  // Reading starts from the defaults; writing leaves them out, as they would replace the paths
  // about to be stored.
  if (mode == 0 || mode == 2) setDefaults(record);
  if (mode == 2) return;
  const unsigned char write = mode == 1 ? 1 : 0;
  stExchangeChar(kSection, "Use Model Wrapper", &record.useModelWrapper, write, 1);
  stExchangeChar(kSection, "Check Flow Properties Before Run", &record.checkFlowBeforeRun, write, 1);
  for (size_t i = 0; i < kSlots.size(); ++i) {
    // A slot without a key is neither read nor written, so its path comes from the defaults at
    // each read.
    if (!kSlots[i].key) continue;
    // Unset paths are not written, so the marker for a missing default does not end up in the
    // settings as if it were a path.
    if (write && (record.paths[i] == NOT_DEFINED_PATH || record.paths[i].empty())) continue;
    stExchangeString(kSection, kSlots[i].key, &record.paths[i], write, 1);
  }
}

bool CheckModelExecutable(const std::string& path, const std::string& modelName) {
  if (path == NOT_DEFINED_PATH) {
    utMessage(MSG_ERROR,
              "Model executable location not defined.  Specify the location of the model executable in the "
              "Preferences dialog.");
    return false;
  }
  if (isReadableFile(path)) return true;
  // An empty path has nothing to show, so the message names the model instead.
  utMessage(MSG_ERROR,
            "Can't find " + (path.empty() ? modelName : path) +
                ".  Check the location of the model executable in the Preferences dialog.");
  return false;
}

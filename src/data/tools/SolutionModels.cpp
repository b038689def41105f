/*
 * Maps model types to names, tags and folder suffixes through one constant table, and launcher
 * codes to types through a switch. The text lookups by type share findModel, whose null result
 * becomes each function's own fallback. Solution folder names are put together here, so code that
 * creates folders and code that looks for them gets the same text.
 */
#include "data/tools/SolutionModels.h"

#include <array>

#include "base/io/FileNames.h"

namespace {

struct ModelEntry {
  int type;
  const char* name;
  const char* tag;
};

// SOLUTION_OTHER and SOLUTION_FACT have no row, so they get the fallback texts.
constexpr std::array<ModelEntry, 9> MODELS = {{
    {SOLUTION_MODFLOW, "MODFLOW", "MODFSOL"}, {SOLUTION_MT3DMS, "MT3DMS", "MT3DSOL"},
    {SOLUTION_RT3D, "RT3D", "RT3DSOL"}, {SOLUTION_SEAM3D, "SEAM3D", "SEAM3DSOL"},
    {SOLUTION_UTCHEM, "UTCHEM", "UTCHEMSOL"}, {SOLUTION_SEEP2D, "SEEP2D", "SEEPSOL"},
    {SOLUTION_FEMWATER, "FEMWATER", "FEMWSOL"}, {SOLUTION_ART3D, "ART3D", "ART3DSOL"},
    {SOLUTION_WASH123D, "WASH123D", "WASHSOL"},
}};

const ModelEntry* findModel(int type) {
  for (const ModelEntry& m : MODELS) {
    if (m.type == type) return &m;
  }
  return nullptr;
}

}  // namespace

std::string fnGetModelName(int modelType) {
  const ModelEntry* m = findModel(modelType);
  return m ? m->name : "OTHER";
}

std::string fnGetModelNameSuffix(int modelType) {
  const ModelEntry* m = findModel(modelType);
  return m ? std::string("(") + m->name + ")" : std::string();
}

std::string fnGetModelTypeTag(int modelType) {
  const ModelEntry* m = findModel(modelType);
  return m ? m->tag : "";
}

// The comparison is case-sensitive: "modflow" gives SOLUTION_OTHER.
int fnGetModelTypeFromName(const std::string& name) {
  for (const ModelEntry& m : MODELS) {
    if (name == m.name) return m.type;
  }
  return SOLUTION_OTHER;
}

// Launcher codes are not model types: code 2 is SOLUTION_MT3DMS, which is 3. The results 2 and 12
// have no row in MODELS.
int fnGetSolutionModelFromModelCode(int modelCode) {
  switch (modelCode) {
    case 0: return SOLUTION_MODFLOW;
    case 1: return 2;
    case 2: return SOLUTION_MT3DMS;
    case 3: return SOLUTION_RT3D;
    case 4: return SOLUTION_SEAM3D;
    case 5: return SOLUTION_FEMWATER;
    case 6: return SOLUTION_SEEP2D;
    case 7: return SOLUTION_UTCHEM;
    case 8: return SOLUTION_ART3D;
    case 19: return SOLUTION_WASH123D;
    default: return 12;
  }
}

std::string fnGetSolutionFolderName(const std::string& filePath, int modelType, bool stochastic) {
  std::string name = filePath;
  ioStripFilePath(name);
  ioRemoveExtension(name);
  // The blank is added even when the suffix is empty, so a type without an entry gives "site "
  // with a trailing blank. Comparisons with folder names must keep it.
  name += " " + fnGetModelNameSuffix(modelType);
  if (stochastic) name += "(STO)";
  return name;
}

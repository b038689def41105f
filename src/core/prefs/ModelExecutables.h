#pragma once
// The table of model executables that the preferences keep: the model-wrapper flag, whether a
// MODFLOW run first checks the cells' flow properties, and one path per outside program, stored in the section "Model Executables" of the application profile. A path
// that is not known holds "NOT DEFINED".
#include <array>
#include <string>

// The paths of the record, in its order. Three of them have no model code.
enum ModelExecutableSlot {
  EXE_MODFLOW, EXE_MODFLOW88, EXE_MODPATH, EXE_MT3D, EXE_RT3D, EXE_SEAM3D, EXE_SEEP2D, EXE_FEMWATER,
  EXE_ART3D, EXE_PEST, EXE_UCODE, EXE_MF2UC, EXE_PERL, EXE_UTCHEM, EXE_MF2PEST, EXE_MRDRIVE, EXE_GAMEAS,
  EXE_MCMOD, EXE_TSIM, EXE_PAR2SEN, EXE_MODAEM, EXE_WASH123D, EXE_PPINTERP, EXE_FIELDGEN, EXE_ADH,
  EXE_SLOT_COUNT
};

// The model codes that the launcher and the preferences page use.
enum ModelCode {
  MODEL_MODFLOW, MODEL_MODPATH, MODEL_MT3D, MODEL_RT3D, MODEL_SEAM3D, MODEL_FEMWATER, MODEL_SEEP2D,
  MODEL_UTCHEM, MODEL_ART3D, MODEL_PEST, MODEL_UCODE, MODEL_MF2PEST, MODEL_GAMEAS, MODEL_MCMOD,
  MODEL_PERL, MODEL_TSIM, MODEL_PAR2SEN, MODEL_MF2UC, MODEL_MODAEM, MODEL_WASH123D, MODEL_FIELDGEN,
  MODEL_ADH, MODEL_CODE_COUNT
};

inline constexpr const char* NOT_DEFINED_PATH = "NOT DEFINED";

struct ModelExecutables {
  unsigned char useModelWrapper = 1;
  // On by default: a model whose cells no flow reaches still ends "normally", and the check speaks
  // only when it finds such cells.
  unsigned char checkFlowBeforeRun = 1;
  std::array<std::string, EXE_SLOT_COUNT> paths;
};

// The program-wide record (part of the preferences).
ModelExecutables& modelExecutables();

// The path of a model code; empty for a code out of range.
std::string GetModelExecutablePath(int code);
// The model's name ("MODFLOW", ...); empty for a code out of range.
std::string GetModelName(int code);
// Replaces the path of a model code; other codes are ignored.
void SetModelExecutablePath(int code, const std::string& path);
// The path of a slot without a model code (MODFLOW88, MRDRIVE, the pilot-point interpolator).
std::string GetExecutableSlotPath(ModelExecutableSlot slot);

// Mode 0 read (defaults first), 1 write, 2 defaults only. The defaults are the program's folder
// followed by "models/" and the program's file; a default that is missing becomes "NOT DEFINED".
// "NOT DEFINED" and an empty path are never written; the pilot-point interpolator has no key, and
// ADH has no default (its path is only what the user gave).
void ExchangeModelExecutables(int mode);

// True when the path names a readable file; otherwise shows why (error) and answers false. An empty
// path is reported by the model's name, so that the message still says which program is missing.
bool CheckModelExecutable(const std::string& path, const std::string& modelName);

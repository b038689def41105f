/*
 * Writes a small control file, runs MF2UC on it and waits, then starts UCODE through Perl without
 * waiting. The two steps depend on each other, so a failed launch or a nonzero exit code of MF2UC
 * ends the sequence.
 */
#include "models/modflow/runs/UcodeRun.h"

#include <fstream>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/text/PathParts.h"
#include "core/prefs/ModelExecutables.h"
#include "platform/ChildProcess.h"

void mfRunUcode(const std::string& basePath) {
  std::string base = basePath;
  ioRemoveExtension(base);
  const std::string folder = ouGetFilePath(base);
  const std::string control = base + ".uco";
  {
    // The enclosing block closes the stream, so the file is complete on disk before MF2UC opens
    // it.
    std::ofstream out(control, std::ios::binary | std::ios::trunc);
    out << "* modflow control\n";
    out << " MODNAMFILE \"" << base << ".mfn\"\n";
    out << " MODFLOWCOM \"" << GetModelExecutablePath(MODEL_MODFLOW) << "\"\n";
  }
  // mrdrive.exe is expected in the folder of the UCODE program.
  const std::string driver = ouGetFilePath(GetModelExecutablePath(MODEL_UCODE)) + "mrdrive.exe";
  std::string reason;
  int exitCode = 0;
  if (!StartProgram({{GetModelExecutablePath(MODEL_MF2UC), control, driver}, folder}, true, &exitCode, reason)) {
    // UCODE is not started on input that MF2UC never wrote.
    utMessage(MSG_ERROR, "Error Launching mf2uc.exe");
    return;
  }
  if (exitCode != 0) {
    utMessage(MSG_ERROR, "mf2uc.exe error.  UCODE run aborted.");
    return;
  }
  if (!StartProgram({{GetModelExecutablePath(MODEL_PERL), GetModelExecutablePath(MODEL_UCODE), base, "1"}, folder},
                    false, &exitCode, reason))
    utMessage(MSG_ERROR, "Error launching UCODE");
}

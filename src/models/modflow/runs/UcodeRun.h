#pragma once
// UCODE parameter estimation without a dialog: MF2UC turns the MODFLOW-2000 files into UCODE input,
// then UCODE runs on by itself under the PERL interpreter.
#include <string>

// Writes basePath + ".uco", runs MF2UC on it in the base path's folder and waits; when that
// succeeded, starts UCODE there without waiting. Each failure is said and stops the run.
void mfRunUcode(const std::string& basePath);
// The launcher's parameter-estimation run of the simulation whose super file is given: UCODE runs
// through mfRunUcode; the PEST chain's run dialog is not built yet, so a PEST choice runs nothing.
void mfRunPestWrapper(const std::string& superFile);

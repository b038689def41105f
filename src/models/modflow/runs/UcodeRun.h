#pragma once
// UCODE parameter estimation without a dialog: MF2UC turns the MODFLOW-2000 files into UCODE input,
// then UCODE runs on by itself under the PERL interpreter.
#include <string>

// Writes basePath + ".uco", runs MF2UC on it in the base path's folder and waits; when that
// succeeded, starts UCODE there without waiting. Each failure is said and stops the run.
void mfRunUcode(const std::string& basePath);

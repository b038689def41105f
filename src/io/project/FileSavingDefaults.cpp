/*
 * Keeps one flag in memory and exchanges it with the settings store.
 */
#include "io/project/FileSavingDefaults.h"

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"

namespace {

constexpr const char* kSection = "File Saving Defaults";

unsigned char& modelSubfolders() {
  static unsigned char on = 1;
  return on;
}

}  // namespace

void daExchangeFileSavingDefaults(int mode) {
  // Writing must skip this, or it would store 1 whatever the user chose. A reset stops here
  // without touching the store.
  if (mode != 1) modelSubfolders() = 1;
  if (mode == 2) return;
  stBeginSection(kSection);
  stExchangeChar(kSection, "Model subfolders", &modelSubfolders(), mode == 1, 0);
}

bool daGetModelSubfolders() { return modelSubfolders() != 0; }

void daSetModelSubfolders(bool on) { modelSubfolders() = on ? 1 : 0; }

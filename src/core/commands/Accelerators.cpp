/*
 * Fixed list that ties keys to command ids; it is built on the first call, and the returned
 * reference stays valid until the program ends.
 */
#include "core/commands/Accelerators.h"

const std::vector<AcceleratorDef>& cmAccelerators() {
  static const std::vector<AcceleratorDef> keys{
      {"Ctrl+M", 37764}, {"Ctrl+Shift+Alt+R", 37824}, {"F5", 37769},      {"Ctrl+F", 37315},  {"Ctrl+D", 37322},
      {"Ctrl+R", 37324}, {"Ctrl+A", 37358},           {"Ctrl+C", 37352},  {"Ctrl+V", 37868},  {"Ctrl+P", 37448},
      {"Ctrl+S", 37450}, {"Shift+W", 37715},          {"Shift+F", 37716}, {"Shift+O", 37717}, {"Shift+P", 37718},
      {"Shift+V", 37719}, {"Shift+S", 37720},         {"Shift+A", 37721}, {"Ctrl+Shift+B", 37122},
  };
  return keys;
}

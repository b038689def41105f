/*
 * Stores one prompt per command along with a closed flag that only blocks reading. Closing erases
 * nothing, but a reset replaces the whole state, dropping the prompts and clearing the flag
 * together.
 */
#include "wingui/output/MenuPrompts.h"

#include <map>

namespace {

struct Prompts {
  std::map<int, std::string> byCommand;
  bool closed = false;
};

Prompts& prompts() {
  static Prompts p;
  return p;
}

}  // namespace

void wnSetMenuItemPrompt(int command, const std::string& prompt) { prompts().byCommand[command] = prompt; }

int wnGetMenuItemPrompt(int command, std::string* prompt) {
  const Prompts& p = prompts();
  if (p.closed) return 0;
  const auto found = p.byCommand.find(command);
  if (found == p.byCommand.end()) return 0;
  *prompt = found->second;
  return 1;
}

void wnCloseMenuPrompts() { prompts().closed = true; }

void wnResetMenuPrompts() { prompts() = Prompts{}; }

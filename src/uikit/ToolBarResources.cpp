/*
 * Stores tool-bar descriptions in one program-wide map and cuts command strings down to prompts
 * and tips.
 */
#include "uikit/ToolBarResources.h"

#include <map>

namespace {

// Built on first use, so it exists whenever the first resource is added.
std::map<int, ToolBarResource>& resources() {
  static std::map<int, ToolBarResource> store;
  return store;
}

}  // namespace

void kitAddToolBarResource(int id, ToolBarResource resource) { resources()[id] = std::move(resource); }

// The pointer survives later additions, but adding the same id again overwrites the object it
// points to.
const ToolBarResource* kitFindToolBarResource(int id) {
  const auto found = resources().find(id);
  return found == resources().end() ? nullptr : &found->second;
}

std::string toolBarPrompt(const std::string& commandText) { return commandText.substr(0, commandText.find('\n')); }

std::string toolBarTip(const std::string& commandText) { return toolBarPrompt(commandText).substr(0, 79); }

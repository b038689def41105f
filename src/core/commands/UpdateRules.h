#pragma once
// The enabling and check rules of the commands. Each command with an update entry has one rule of a
// few shapes; the frame runs it whenever a menu opens and, for tool-bar buttons, when idle. A rule
// never runs a command: it reads the busy state, the current module and tool, the view state and the
// rules that the subsystems owning the commands register. While busy, every rule but the shapes
// EnabledAlways leaves its item as it was. A plain forwarded command whose handler is not registered
// yet (its module is not built) is disabled; an Untouched one is enabled once its handler is there.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/commands/ModuleMenuState.h"

enum class UpdateShape {
  None,            // no update entry: never touched except to disable an unbuilt command
  Untouched,       // no rule: enabled while its handler is registered
  EnabledAlways,   // enabled, also while busy
  Enabled,
  Tool,            // checked while it is the current tool
  ToolWithRule,    // checked while current, enabled by its rule
  Module,          // radio-marked while its module is current, enabled
  ModuleMenuFlag,  // enabled by the module menu state (some also get a radio mark or a text)
  Rule,            // enabled by the registered rule
  RuleWithCheck,   // enabled by the registered rule, checked by the registered check
  CheckOnly,       // checked by the registered check, enabling left alone
  RuleWithText,    // enabled by the registered rule, text from the registered text rule
  NotOrtho,        // enabled outside the single-slice view
  SelectVertices,  // enabled unless closing, checked while current
  GisMapTool,      // enabled while the GIS map is available; a disabled current tool falls back to Pan
  GisElementTool,  // the opposite of GisMapTool
};

UpdateShape cmUpdateShape(int id);
bool cmIsToolShape(UpdateShape shape);
std::vector<int> cmIdsWithUpdateEntry();

// What a rule did: each operation it called, with its value; an operation not called leaves that
// aspect of the item as it was.
struct CommandUiState {
  std::optional<bool> enabled;
  std::optional<bool> checked;
  std::optional<bool> radio;
  std::optional<std::string> text;
};

// State the rules read that belongs to other subsystems. Each reader has a default for a project
// without that data; the owners install theirs as they start.
struct CommandFacts {
  std::function<ModuleMenuFacts()> moduleMenuFacts;
  std::function<int()> orthoViewDirection;  // 1 layer, 2 row, 3 column
  std::function<int()> viewMode;            // 0 front, 1 side, 2 plan, 3 oblique, 5 from below
  std::function<bool()> gisMapAvailable;
};
CommandFacts cmDefaultCommandFacts();
void cmSetCommandFacts(CommandFacts facts);
// The facts in use, so that a module can add its own to them.
CommandFacts cmGetCommandFacts();

// The rules that the owners of commands register (enable, check mark, item text). A Rule command
// without a registered enable rule is disabled.
void cmSetEnableRule(int id, std::function<bool()> rule);
void cmSetCheckRule(int id, std::function<bool()> rule);
bool cmHasEnableRule(int id);
void cmSetTextRule(int id, std::function<std::string()> rule);
// Why the command is greyed, read while it is: the status bar shows it when the item is pointed at.
// The rule answers empty text when it has no reason to give.
void cmSetGreyedReason(int id, std::function<std::string()> reason);
// The reason of a greyed command; empty when it is enabled or has none.
std::string cmGreyedReason(int id);
void cmRemoveCommandRules(int id);
// Forgets every registered rule and restores the default facts; for tests.
void cmResetCommandRules();

// Runs the update rule of a command.
CommandUiState cmUpdateCommand(int id);

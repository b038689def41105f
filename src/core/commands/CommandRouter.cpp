/*
 * Keeps at most one handler per command id and runs ids by the kind in their command-table row.
 * Handlers come and go at run time while the table stays fixed once built, so cmCommandIsHandled
 * and cmCommandLacksHandler look at both. Module and tool switches need no handler.
 */
#include "core/commands/CommandRouter.h"

#include <map>

#include "core/commands/CommandTable.h"
#include "core/commands/FrameGate.h"
#include "core/commands/UpdateRules.h"
#include "core/shell/CurrentModule.h"

namespace {

std::map<int, std::function<void()>> handlers;

void runForward(int id) {
  const auto found = handlers.find(id);
  if (found != handlers.end()) found->second();
}

}  // namespace

void cmSetCommandHandler(int id, std::function<void()> handler) { handlers[id] = std::move(handler); }

bool cmHasCommandHandler(int id) { return handlers.count(id) > 0; }

void cmRemoveCommandHandler(int id) {
  // Handler and rules go together, so a later owner of the id starts without leftovers.
  handlers.erase(id);
  cmRemoveCommandRules(id);
}

void cmResetCommandHandlers() { handlers.clear(); }

bool cmCommandIsHandled(int id) {
  const CommandRow* row = cmFindCommand(id);
  if (!row || row->kind == CommandKind::NoCommandEntry) return false;
  return row->kind != CommandKind::Forward || cmHasCommandHandler(id);
}

bool cmCommandLacksHandler(int id) {
  const CommandRow* row = cmFindCommand(id);
  return row && row->kind == CommandKind::Forward && !cmHasCommandHandler(id);
}

bool cmRunCommand(int id) {
  if (!FrameAcceptsCommands()) return false;
  const CommandRow* row = cmFindCommand(id);
  // The result reports only the gate: an unknown id was let through, so the answer is still true.
  if (!row) return true;
  switch (row->kind) {
    case CommandKind::ModuleButton: tnSetCurrentModule(cmModuleOfButton(id)); break;
    case CommandKind::NextModule: tnSetCurrentModule(cmNextModule(tnGetCurrentModule())); break;
    case CommandKind::Tool: tnSetCurrentTool(id); break;
    case CommandKind::NoCommandEntry: break;
    case CommandKind::Forward: runForward(id); break;
  }
  return true;
}

/*
 * Keeps the installed callbacks in function-local statics, made on first use, so installing works
 * even during static initialization. An empty slot is a normal state: it is tested before each
 * call, because calling an empty std::function throws, and gives false, an empty list or no
 * change.
 */
#include "map/conmod/ConceptModelEditors.h"

#include <array>

namespace {

// The enum value is the index, so the size must grow with ConModEditor.
std::array<ConModEditorRun, 4>& editors() {
  static std::array<ConModEditorRun, 4> installed;
  return installed;
}

ConModReactions& reactions() {
  static ConModReactions installed;
  return installed;
}

}  // namespace

void fcSetConModEditor(ConModEditor editor, ConModEditorRun run) { editors()[editor] = std::move(run); }

bool fcHasConModEditor(ConModEditor editor) { return static_cast<bool>(editors()[editor]); }

bool fcRunConModEditor(ConModEditor editor, EConModKVX& model) {
  return fcHasConModEditor(editor) && editors()[editor](model);
}

void fcSetConModReactions(ConModReactions installed) { reactions() = std::move(installed); }

std::vector<std::string> fcReactionNames() { return reactions().names ? reactions().names() : std::vector<std::string>{}; }

void fcApplyReaction(EConModKVX& model) {
  if (reactions().apply) reactions().apply(model);
}

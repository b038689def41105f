#pragma once
// The editors of a conceptual model's transport lists (species, reaction parameters, chemicals, ART3D
// species) and the RT3D reactions live with the simulator interfaces above the map: each interface
// installs its part here and the properties dialog opens what is installed.
#include <functional>
#include <string>
#include <vector>

class EConModKVX;

enum ConModEditor { CONMOD_EDIT_SPECIES, CONMOD_EDIT_PARAMETERS, CONMOD_EDIT_CHEMICALS, CONMOD_EDIT_ART3D_SPECIES };

// Runs the editor modally on the model; true when it ended with OK and changed the model's list.
using ConModEditorRun = std::function<bool(EConModKVX& model)>;
void fcSetConModEditor(ConModEditor editor, ConModEditorRun run);
bool fcHasConModEditor(ConModEditor editor);
// False, nothing changed, without an installed editor.
bool fcRunConModEditor(ConModEditor editor, EConModKVX& model);

// The RT3D reactions in the transport set-up's order, and what choosing one does to a model: its
// species and parameters become the reaction's own.
struct ConModReactions {
  std::function<std::vector<std::string>()> names;
  std::function<void(EConModKVX& model)> apply;
};
void fcSetConModReactions(ConModReactions reactions);
// The installed names, or none.
std::vector<std::string> fcReactionNames();
// Nothing without installed reactions.
void fcApplyReaction(EConModKVX& model);

/*
 * Connects the conceptual model's species, parameter and reaction hooks to the transport dialogs.
 * Each editor opens a modal dialog on the model's lists, copies the result back only when it is
 * accepted, and returns true just then. For reactions, one function supplies the names and another
 * turns the model's chosen name into its index to load the default species and parameters.
 */
#include "models/mt3d/ui/ConceptModelTransportEditors.h"

#include <QApplication>
#include <algorithm>

#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelEditors.h"
#include "models/mt3d/Rt3dReactions.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/ui/CDlgMtDefineParameters.h"
#include "models/mt3d/ui/CDlgMtDefineSpecies.h"
#include "models/mt3d/ui/CDlgMtSeamDefineSpecies.h"

namespace {

std::vector<std::string> reactionNames() {
  std::vector<std::string> names;
  mtGetReactionModelNames(names);
  return names;
}

// The position of the model's reaction in the list, -1 for a name it does not hold.
int reactionIndex(const EConModKVX& model) {
  const std::vector<std::string> names = reactionNames();
  const auto at = std::find(names.begin(), names.end(), model.m_reaction);
  return at == names.end() ? -1 : static_cast<int>(at - names.begin());
}

// m_reaction must be set before this call, as the index comes from it. The parameters are marked
// as spatially varied last, because the loop has to run over the newly loaded defaults.
void applyReaction(EConModKVX& model) {
  const int index = reactionIndex(model);
  mtSetRT3DDefaultSpecies(model.m_species, index);
  mtSetRT3DDefaultParameters(model.m_parameters, index);
  for (EMtReactionParameter& p : model.m_parameters) p.spatiallyVaried = 1;
}

// A reaction name that is not in the list gives -1, which std::max raises to 0, so the dialog then
// starts from the first reaction.
bool editSpecies(EConModKVX& model) {
  QWidget* parent = QApplication::activeModalWidget();
  if (model.m_transportModel == "SEAM3D") {
    // Every package but the transport observations, so that every group of species is offered.
    bool packages[mtpkg::count];
    std::fill(std::begin(packages), std::end(packages), true);
    packages[mtpkg::tob] = false;
    CDlgMtSeamDefineSpecies dialog(model.m_seam3d, packages, model.m_species, parent);
    if (dialog.DoModal() != 1) return false;
    model.m_seam3d = dialog.definition;
    model.SetSpecies(dialog.species);
    return true;
  }
  // The dialog follows the model's own transport model and reaction, not the 3D grid's simulation.
  CDlgMtDefineSpecies dialog(model.m_species, mtFlavourOfModelName(model.m_transportModel),
                             std::max(0, reactionIndex(model)), parent);
  if (dialog.DoModal() != 1) return false;
  model.SetSpecies(dialog.species);
  return true;
}

bool editParameters(EConModKVX& model) {
  CDlgMtDefineParameters dialog(model.m_parameters, QApplication::activeModalWidget());
  if (dialog.DoModal() != 1) return false;
  model.SetParameters(dialog.parameters);
  return true;
}

}  // namespace

// The functions above have internal linkage, so the conceptual-model code can reach them only
// through these hooks.
void mtInstallConceptModelEditors() {
  fcSetConModEditor(CONMOD_EDIT_SPECIES, editSpecies);
  fcSetConModEditor(CONMOD_EDIT_PARAMETERS, editParameters);
  fcSetConModReactions({reactionNames, applyReaction});
}

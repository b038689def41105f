/*
 * Compares conceptual models, renames them and lists the names of their species, parameters and
 * chemicals. Two strengths of comparison exist: operator== also takes in identity, such as name,
 * tree item and GUID, while fcConceptModelsEquivalent looks only at the simulation setup. The name
 * getters share one helper that appends the records passing a test, so a caller's vector keeps
 * what it already held.
 */
#include "map/conmod/ConceptModel.h"

#include <algorithm>

#include "base/text/GuidText.h"
#include "data/tree/TreeNames.h"
#include "data/tree/TreeServices.h"
#include "map/conmod/ConceptModelTreeItem.h"

namespace {

template <typename Record, typename Wanted>
void appendNames(const std::vector<Record>& records, std::vector<std::string>& names, Wanted wanted) {
  for (const Record& r : records)
    if (wanted(r)) names.push_back(r.name);
}

auto every = [](const auto&) { return true; };

}  // namespace

// Both ends of each list are given, so lists of different length are unequal. Order counts too:
// the same species in another order do not match. Only name and mobility are compared, and other
// fields may differ.
bool fcSameSpecies(const std::vector<EMtSpecies>& a, const std::vector<EMtSpecies>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const EMtSpecies& x, const EMtSpecies& y) {
    return x.name == y.name && x.mobile == y.mobile;
  });
}

bool fcSameParameters(const std::vector<EMtReactionParameter>& a, const std::vector<EMtReactionParameter>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const EMtReactionParameter& x, const EMtReactionParameter& y) {
                      return x.name == y.name && x.spatiallyVaried == y.spatiallyVaried;
                    });
}

bool EConMod::operator==(const EConMod& other) const {
  return m_name == other.m_name && m_model == other.m_model && m_treeItem == other.m_treeItem;
}

// Each new model draws its own GUID, so two freshly made models are unequal under operator== even
// with identical settings.
EConModKVX::EConModKVX() : m_guidText(utGuidToText(newGuid())) {}

bool EConModKVX::operator==(const EConModKVX& other) const {
  return EConMod::operator==(other) && m_flowPackage == other.m_flowPackage &&
         m_transportModel == other.m_transportModel && m_reaction == other.m_reaction &&
         m_guidText == other.m_guidText && fcSameSpecies(m_species, other.m_species) && m_art3dSpecies == other.m_art3dSpecies &&
         fcSameParameters(m_parameters, other.m_parameters) && m_seam3d == other.m_seam3d && m_chemicals == other.m_chemicals &&
         m_transport3d == other.m_transport3d && m_flow3d == other.m_flow3d && m_flow2d == other.m_flow2d &&
         m_id == other.m_id;
}

void EConModKVX::SetName(const std::string& name) {
  m_name = name;
  // The check works on the stored name and comes before the rename, so the tree item receives the
  // same text that the model keeps. A model without a tree item only changes its name.
  ptValidateItemName(m_name);
  if (m_treeItem) ptRenameItem(m_treeItem, m_name);
}

void EConModKVX::GetSpeciesNames(std::vector<std::string>& names) const { appendNames(m_species, names, every); }

void EConModKVX::GetActiveParameterNames(std::vector<std::string>& names) const {
  // Lists only parameters that vary in space, whereas GetParameterNames lists them all.
  appendNames(m_parameters, names, [](const EMtReactionParameter& p) { return p.spatiallyVaried != 0; });
}

void EConModKVX::GetParameterNames(std::vector<std::string>& names) const { appendNames(m_parameters, names, every); }

void EConModKVX::GetArt3dSpeciesNames(std::vector<std::string>& names) const {
  appendNames(m_art3dSpecies, names, every);
}

void EConModKVX::GetChemNames(std::vector<std::string>& names) const { appendNames(m_chemicals, names, every); }

// Name, tree item, GUID and m_id are left out, so a model and its renamed copy can be equivalent.
// Parameters are compared with their own operator== here, not with fcSameParameters as in
// EConModKVX::operator==, so a change to either comparison does not carry over to the other.
bool fcConceptModelsEquivalent(const EConModKVX& a, const EConModKVX& b) {
  return a.m_model == b.m_model && a.m_transportModel == b.m_transportModel && a.m_flowPackage == b.m_flowPackage &&
         a.m_reaction == b.m_reaction && fcSameSpecies(a.m_species, b.m_species) && a.m_art3dSpecies == b.m_art3dSpecies &&
         a.m_parameters == b.m_parameters && a.m_chemicals == b.m_chemicals && a.m_flow2d == b.m_flow2d &&
         a.m_flow3d == b.m_flow3d && a.m_transport3d == b.m_transport3d && a.m_seam3d == b.m_seam3d;
}

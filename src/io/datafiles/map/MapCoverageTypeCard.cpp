// The COVATTS card of older map files: the coverage type names the simulator of the coverage's
// conceptual model and which boundary-condition and areal-property names the coverage offers.
#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "base/io/TokenReader.h"
#include "io/datafiles/map/MapReadState.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "models/mt3d/Rt3dReactions.h"

namespace {

// What a coverage type does to the model and the coverage's lists.
struct CoverageType {
  const char* model;  // null: the model keeps its simulator
  bool transport3d = false;
  bool copyTransport = false;
  enum { BCS_KEEP, BCS_ALL, BCS_NO_FLOW_OBSERVATIONS } bcs = BCS_KEEP;
  bool boundary = false;
  bool areal = false;
};

bool sameName(const std::string& a, const char* b) {
  const std::string other(b);
  return std::equal(a.begin(), a.end(), other.begin(), other.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

bool isOneOf(const std::string& type, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* name) { return sameName(type, name); });
}

CoverageType classify(const std::string& type) {
  using T = CoverageType;
  if (isOneOf(type, {"GENERAL", "0", "2DGRID", "1"})) return {CONMOD_NONE};
  if (isOneOf(type, {"seep2d", "2dmesh", "2"})) return {"SEEP2D", false, false, T::BCS_ALL, false, true};
  if (isOneOf(type, {"mflocal", "3"})) return {"MODFLOW", true, true, T::BCS_NO_FLOW_OBSERVATIONS, true, true};
  if (isOneOf(type, {"femwater", "4"})) return {"FEMWATER", true, false, T::BCS_NO_FLOW_OBSERVATIONS, false, true};
  if (isOneOf(type, {"mfareal", "MFLAYER", "5"})) return {"MODFLOW", true, true, T::BCS_KEEP, false, true};
  if (isOneOf(type, {"observe", "6"})) return {nullptr};
  return {CONMOD_NONE};
}

}  // namespace

void feiCopyTransportSettings(const maptransportrec& t, EConModKVX& model) {
  if (t.tranModel == 0) {
    model.m_transportModel = "MT3DMS";
  } else if (t.tranModel == 1) {
    model.m_transportModel = "RT3D";
    std::vector<std::string> reactions;
    mtGetReactionModelNames(reactions);
    // A type the list does not hold keeps the model's reaction rather than reading past the list.
    if (t.reactionType >= 0 && static_cast<std::size_t>(t.reactionType) < reactions.size())
      model.m_reaction = reactions[static_cast<std::size_t>(t.reactionType)];
    model.SetParameters(t.rt3dReactionParams);
  }
  model.SetSpecies(t.species);
}

void feiTakeAllArealNames(ECovAtts& atts) {
  std::set<std::string> names;
  atts.GetAllArealNames(names);
  atts.SetArealList(names);
}

void feiReadCoverageType(MapReadState& state, std::string& line) {
  ECovAtts* atts = fcGetCoverageAtts(state.curCoverage);
  EConModKVX* model = state.curConMod;
  if (!atts || !model) return;
  std::string text;
  ioReadToken(line, text);
  const CoverageType type = classify(text);
  if (type.model) model->m_model = type.model;
  if (type.transport3d) model->m_transport3d = 1;
  if (type.copyTransport) feiCopyTransportSettings(state.transport, *model);
  if (type.bcs != CoverageType::BCS_KEEP) {
    std::set<std::string> names;
    atts->GetAllBcsNames(names);
    if (type.bcs == CoverageType::BCS_NO_FLOW_OBSERVATIONS) {
      names.erase("Observed Flow");
      names.erase("Trans. Observed Flow");
    }
    atts->SetBcsList(names);
  }
  if (type.boundary) atts->m_defineBoundary = true;
  if (type.areal) feiTakeAllArealNames(*atts);
  atts->UpdateAllTables();
  const EAttTable arcs = *atts->GetTable(FK_ARC);
  atts->BuildNodeTable(state.nodeAtts, arcs);
  // The node view holds no conductance, but older files give it on nodes: the reader keeps it in a
  // column of its own, which hands it to the arcs at the block's end.
  if (!state.nodeAtts.HasColumn("Cond.")) state.nodeAtts.AddColumn(attColumn("Cond.", ATT_DOUBLE, ATT_EDIT_NONE));
}

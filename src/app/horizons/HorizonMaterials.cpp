/*
 * Settles on one material for each horizon from the materials its TINs and contacts carry. A
 * single candidate is taken directly, and several are put to the installed chooser.
 */
#include "app/horizons/Horizons.h"
#include "base/Messages.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"

namespace {

// The function-local static is created on first use, so a chooser can be installed at any point of
// start-up.
std::function<bool(int, const std::vector<std::string>&, int&)>& chooser() {
  static std::function<bool(int, const std::vector<std::string>&, int&)> instance;
  return instance;
}

}  // namespace

void bhSetHorizonMaterialChooser(std::function<bool(int, const std::vector<std::string>&, int&)> choose) {
  chooser() = std::move(choose);
}

bool EHorizons::AssignHorizonMaterials(const std::map<int, std::set<int>>& materials) {
  horizonMaterials.clear();
  for (const auto& [id, ids] : materials) {
    if (ids.empty()) {
      utMessage(MSG_WARNING, "No material associated with horizon " + std::to_string(id) + ". Aborting command");
      throw HorException(HorException::kAbort);
    }
    if (id == 0 || ids.size() == 1) {
      horizonMaterials[id] = *ids.begin();
      continue;
    }
    utMessage(MSG_WARNING, "More than one material is associated with horizon " + std::to_string(id) +
                               ". You must select which material you want associated with this horizon.");
    std::vector<int> choices(ids.begin(), ids.end());
    std::vector<std::string> names;
    for (int material : choices) {
      const materialrec* record = mlFindMaterialById(material);
      names.push_back(record ? record->name : std::to_string(material));
    }
    int chosen = -1;
    // A missing chooser, a refusal or an index outside the list all count as no choice. The caller
    // sees false, and horizonMaterials is then only partly filled.
    if (!chooser() || !chooser()(id, names, chosen) || chosen < 0 || chosen >= static_cast<int>(choices.size()))
      return false;
    horizonMaterials[id] = choices[chosen];
  }
  return true;
}

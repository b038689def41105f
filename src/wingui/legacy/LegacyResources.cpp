/*
 * Holds what dialogs supply in two maps: raw bytes keyed by type name and id, and pictures keyed
 * by id alone.
 */
#include "wingui/legacy/LegacyResources.h"

#include <map>
#include <utility>

#include "wingui/legacy/ControlBindings.h"

namespace {

std::map<std::pair<std::string, int>, std::vector<std::uint8_t>> resources;
std::map<int, std::shared_ptr<const ControlPicture>> pictures;

}  // namespace

void wnAddResource(const std::string& type, int id, std::vector<std::uint8_t> bytes) {
  resources[{type, id}] = std::move(bytes);
}

const std::vector<std::uint8_t>* wnFindResource(const std::string& type, int id) {
  const auto found = resources.find({type, id});
  return found == resources.end() ? nullptr : &found->second;
}

void wnAddPicture(int id, ControlPicture picture) {
  // Replacing a picture makes a new shared object, so a control holding the earlier one keeps it
  // unchanged.
  pictures[id] = std::make_shared<const ControlPicture>(std::move(picture));
}

std::shared_ptr<const ControlPicture> wnFindPicture(int id) {
  const auto found = pictures.find(id);
  return found == pictures.end() ? nullptr : found->second;
}

// Pictures still held elsewhere outlive this; pointers from wnFindResource do not.
void wnResetResources() {
  resources.clear();
  pictures.clear();
}

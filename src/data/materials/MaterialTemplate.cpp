#include "data/materials/MaterialTemplate.h"

#include "data/materials/Material.h"

namespace {
const materialrec* built = nullptr;

// Standard colour 1, and id 1, which a material made with id -1 at start-up would take.
constexpr int kTemplateId = 1;
constexpr int kTemplateColor = 1;
}  // namespace

materialrec& mlGetTemplateMaterial() {
  static materialrec templateMaterial(kTemplateId, nullptr, kTemplateColor);
  built = &templateMaterial;
  return templateMaterial;
}

const materialrec* mlTemplateMaterialIfBuilt() { return built; }

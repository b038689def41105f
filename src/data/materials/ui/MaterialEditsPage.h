#pragma once
// A materials-editor page that shows one model's properties of a material as labelled number edits
// in titled groups, each with its units beside it. The model gives its groups and where a material
// keeps each value (null when the material has no record of the model).
#include <functional>
#include <utility>
#include <vector>

#include "data/materials/ui/MaterialPage.h"

class CEditZELTFloat;

struct MaterialEditField {
  const char* label;
  int id;       // the edit's control id
  int unitsId;  // the units label id; 0 for none
  std::function<double*(materialrec& m)> value;
};

struct MaterialEditGroup {
  const char* title;
  std::vector<MaterialEditField> fields;
};

class CMaterialEditsPage : public CMaterialPage {
 public:
  CMaterialEditsPage(int templateId, const char* title, const std::vector<MaterialEditGroup>& groups);

  void LoadMaterial(const materialrec& m) override;
  void StoreMaterial(materialrec& m) override;

 private:
  std::vector<std::pair<CEditZELTFloat*, std::function<double*(materialrec& m)>>> m_edits;
};

#pragma once
// What the TIN code asks of the project's material list: making sure a material id exists (card
// files name materials by id) and the materials a TIN may take. The material list installs it;
// until then every id stands for itself and there is nothing to choose from.
#include <functional>
#include <string>
#include <vector>

struct TinMaterial {
  int id;
  std::string name;
};

struct TinMaterialAccess {
  std::function<int(int id)> ensure;  // the id of the material with this id, created when missing
  std::function<std::vector<TinMaterial>()> list;
};

void tnSetMaterialAccess(TinMaterialAccess access);
int tnEnsureMaterial(int id);
std::vector<TinMaterial> tnListMaterials();

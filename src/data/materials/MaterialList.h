#pragma once
// The project's one global material list, in the user's order, with a map from id to index. Model
// objects refer to materials by positive id; new objects take the default material. Pointers
// returned here stay valid only until the list next grows or is emptied.
#include <string>
#include <vector>

class materialrec;

int mlGetNumMaterials();
// The list in the user's order.
const std::vector<materialrec>& mlGetMaterials();
// Puts the given list in place of the whole list (the editor's OK) and rebuilds the id map.
void mlReplaceMaterials(std::vector<materialrec> list);
// Null or -1 outside 0..count-1.
materialrec* mlGetMaterialByIndex(int index);
int mlGetMaterialId(int index);
// -1 when no material has the id.
int mlGetMaterialIndex(int id);
materialrec* mlFindMaterialById(int id);
// The material with the id, appended with mlAddMaterial when missing; created tells which.
materialrec* mlGetMaterialById(int id, bool* created = nullptr);
int mlEnsureMaterial(int id, bool* created = nullptr);
// Appends a material with the id and the next counter colour; it becomes the default material.
materialrec* mlAddMaterial(int id);
// The smallest positive id that no material of the list (null: the global list) uses.
int mlNewMaterialId(const std::vector<materialrec>* list);
// Never -1: material 1 is ensured and made the default on first use.
int mlGetDefaultMaterialId();
void mlSetDefaultMaterialId(int id);
// Null when the default id has no material.
materialrec* mlGetDefaultMaterial();
// Appends every name in list order; returns the number of materials.
int mlGetMaterialNames(std::vector<std::string>& names);
// Nothing unless a and b differ and both are valid indices.
void mlSwapMaterials(int a, int b);
void mlRebuildMaterialIndex();
// Empties the list (loading the default settings); the colour counter keeps going.
void mlClearMaterials();
// Empties the list and restarts the colour counter (new project, before a project is read).
void mlDeleteAllMaterials();
// The colour number for a material created without one; advances the counter modulo 20.
int mlNextColorNumber();
// The counter itself: the colour number the next such material takes; the setter returns it.
int mlGetNextMaterialColorIndex();
int mlSetNextMaterialColorIndex(int index);

#pragma once
// Puts the 1D, 2D and 3D mesh pages into the display options while the project holds that mesh.
#include <functional>
#include <memory>
#include <string>

class DisplayOptionsPages;

void mdRegisterDisplayOptionsPages();
// The pages a model adds after the own page of the mesh of that module kind (11, 3, 6), after those
// of models of lower names; the maker gives null while the model has none to show. Their page codes
// open the dialog on them. An empty maker removes the model's pages.
void mdSetMeshModelPages(int moduleKind, const std::string& model,
                         std::function<std::unique_ptr<DisplayOptionsPages>()> make);

#pragma once
// Puts the 1D, 2D and 3D mesh pages into the display options while the project holds that mesh.
#include <functional>
#include <memory>

class DisplayOptionsPages;

void mdRegisterDisplayOptionsPages();
// The pages a model on the 2D mesh adds after the mesh's own page (null while it has none to show);
// their page codes open the dialog on them. An empty maker removes them.
void mdSet2DMeshModelPages(std::function<std::unique_ptr<DisplayOptionsPages>()> make);
// The same for a model on the 3D mesh.
void mdSet3DMeshModelPages(std::function<std::unique_ptr<DisplayOptionsPages>()> make);

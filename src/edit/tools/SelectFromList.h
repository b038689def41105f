#pragma once
// Edit > Select From List: the objects the current select tool picks, each with its name and whether
// it is selected, for a list with check boxes; applying the ticks selects and unselects them.
#include <functional>
#include <string>
#include <vector>

struct ListedObject {
  std::string name;
  bool selected = false;
  std::function<void()> toggle;  // flips the object's selection through its owner's routine
};

// TINs, boreholes, solids, 2D and 3D scatter sets and the material zones of the 3D mesh and the 3D
// grid, in list order, for their select tools; empty for any other tool or when there are none.
std::vector<ListedObject> edObjectsOfSelectTool(int tool);
// Whether the current tool is one of those tools, or one whose owner gave a lister.
bool edSelectToolHasList(int tool);
// A module above this layer lists the objects of its own select tool (the borehole cross sections);
// null takes the lister away.
void edSetSelectToolLister(int tool, std::function<std::vector<ListedObject>()> lister);
// Toggles each object whose tick differs from its selection; ticked holds one flag per object.
void edApplyTicks(const std::vector<ListedObject>& objects, const std::vector<unsigned char>& ticked);

#pragma once
// What the "Element Properties" dialog shows and changes for the selection of the current element
// tool: the 2D mesh's elements (33793), the 3D mesh's (34563), or the 2D grid's cells (the cell, i and
// j tools, 34048 to 34050). The first selected element or cell gives the id and material shown; OK
// gives every selected one the chosen material.
#include <string>

struct ElementAttributesTarget {
  bool valid = false;  // an element tool with something selected
  std::string title;
  std::string label;
  std::string idText;  // the first element's id followed by one blank
  int material = 0;
};

// The element and cell tools the dialog serves.
bool mdIsElementAttributesTool(int tool);
ElementAttributesTarget mdElementAttributesTarget(int tool);
// The selected elements or cells take the material, the material zones follow and the selection is
// cleared; the project is marked modified and the window redrawn.
void mdApplyElementMaterial(int tool, int material);

#pragma once
// What the "Element Properties" dialog shows and changes for the selection of the current element
// tool: the 2D mesh's elements (33793) or the 3D mesh's (34563). The first selected element gives
// the id and material shown; OK gives every selected element the chosen material.
#include <string>

struct ElementAttributesTarget {
  bool valid = false;  // an element tool with something selected
  std::string title;
  std::string label;
  std::string idText;  // the first element's id followed by one blank
  int material = 0;
};

ElementAttributesTarget mdElementAttributesTarget(int tool);
// The selected elements take the material, the mesh's material zones follow and the selection is
// cleared; the project is marked modified and the window redrawn.
void mdApplyElementMaterial(int tool, int material);

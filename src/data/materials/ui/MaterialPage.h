#pragma once
// A model page of the materials editor: it shows one material's values of its model and stores
// them back. Pages show their controls disabled while the editor is on its placeholder material.
#include "uikit/ui/PropertyPageZELT.h"

class materialrec;

class CMaterialPage : public CPropertyPageZELT {
 public:
  using CPropertyPageZELT::CPropertyPageZELT;
  // Loads the material into the controls.
  virtual void LoadMaterial(const materialrec& m) = 0;
  // Stores the controls into the material.
  virtual void StoreMaterial(materialrec& m) = 0;
};

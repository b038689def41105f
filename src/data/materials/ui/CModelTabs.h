#pragma once
// The tab control of the materials editor: one page per model that exists in the project (the
// registered material pages), each showing the current material.
#include <vector>

#include "uikit/ui/TabDialogZELT.h"

class CMaterialPage;
class materialrec;
struct MaterialPageEntry;

class CModelTabs : public CTabDialogZELT {
 public:
  // Makes the pages of the models shown now; request picks the page to open on (mlEditMaterials).
  CModelTabs(int request, QWidget* parent);

  void LoadMaterial(const materialrec& m);
  void StoreMaterial(materialrec& m);
  const std::vector<CMaterialPage*>& Pages() const { return m_modelPages; }

 private:
  CModelTabs(const std::vector<MaterialPageEntry>& pages, int request, QWidget* parent);

  std::vector<CMaterialPage*> m_modelPages;
};

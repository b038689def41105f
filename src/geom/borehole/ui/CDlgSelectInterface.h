#pragma once
// "Auto Select": extends the contact selection from the picked contact (the seed) to the matching
// contacts of the other visible boreholes, by the units above and below it, searching each hole
// from the top or from the bottom. The canvas shows the seed's two units.
#include <vector>

#include "geom/borehole/ContactSelection.h"
#include "uikit/ui/DialogZELT.h"

struct contactrec;

class CDlgSelectInterface : public CDialogZELT {
 public:
  CDlgSelectInterface(contactrec* seed, std::vector<contactrec*>& selection, QWidget* parent = nullptr);

  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  contactrec* m_seed;
  std::vector<contactrec*>& m_selection;
  bhAutoSelectOptions m_options;
};

// Runs the dialog with the first contact selected (the last of the list) as the seed.
void bhAutoSelectContacts(std::vector<contactrec*>& selection);

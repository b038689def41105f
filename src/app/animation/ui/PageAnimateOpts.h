#pragma once
// The wizard's first page: the film file, which kinds of animation (transient or steady, never both),
// a moving view, and the frame rate. A box describes the check box under the mouse.
#include "uikit/ui/PropertyPageZELT.h"

class CSheetAnimate;

class CPageAnimateOpts : public CPropertyPageZELT {
 public:
  explicit CPageAnimateOpts(CSheetAnimate* sheet);

  bool OnSetActive() override;
  int OnWizardNext() override;
  void ShowControlHint(int id) override;
  // The description of the control, or the initial text.
  void ShowDescription(int id);

 protected:
  void DoDataExchange(CDataExchange& dx) override;

 private:
  // Availability enables the kind boxes; a ticked box clears the kinds it cannot go with.
  void UpdateEnabling();
  void OnKindClicked(int id);

  CSheetAnimate* m_sheet;
};

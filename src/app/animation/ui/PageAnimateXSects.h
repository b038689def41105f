#pragma once
// The Cross Sections / Iso-surfaces page: the number of frames, the cutting planes swept over their
// axis ranges, and the iso value swept over its data range.
#include "app/animation/ui/PageAnimateStep.h"

class CPageAnimateXSects : public CPageAnimateStep {
 public:
  explicit CPageAnimateXSects(CSheetAnimate* sheet);

  // The axis boxes and edits follow the cutting-plane box, each axis's edits its axis box; the
  // iso-surface fields follow the iso-surface box.
  void UpdateEnabling();
  // "Cross Section Options...": the global cross-section display options.
  void OnDisplayOptions();

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
};

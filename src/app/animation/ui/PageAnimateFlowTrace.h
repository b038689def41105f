#pragma once
// The Flow Trace page: the number of frames and the flow-trace parameters of the film.
#include "app/animation/ui/PageAnimateStep.h"

class CPageAnimateFlowTrace : public CPageAnimateStep {
 public:
  explicit CPageAnimateFlowTrace(CSheetAnimate* sheet);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
};

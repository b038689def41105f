#pragma once
// The Particle Tracking page: the number of frames over which the pathlines grow, and the clock.
#include "app/animation/ui/PageAnimateStep.h"

class CPageAnimateParticles : public CPageAnimateStep {
 public:
  explicit CPageAnimateParticles(CSheetAnimate* sheet);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
};

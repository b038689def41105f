#pragma once
// The Data Sets page: the driving data set's time line, the film's time range (kept inside the
// range the options hold), how frames are spaced, and the clock.
#include "app/animation/ui/PageAnimateStep.h"

class CPageAnimateDataSets : public CPageAnimateStep {
 public:
  explicit CPageAnimateDataSets(CSheetAnimate* sheet);

  bool OnSetActive() override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

 protected:
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void UpdateEnabling();
  // A time edit left: its value clamped into the options' begin and end time.
  void ClampTime(int id);
};

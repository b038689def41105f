#pragma once
// The Views page's time line: ticks are the film's frames, markers its key views; every marker edit
// is passed on to the page after the line has made it.
#include "plots/animation/ui/TimeLineCtrl.h"

class CPageAnimateCamera;

class CTimeLineCtrlAnim : public CTimeLineCtrl {
 public:
  CTimeLineCtrlAnim(int id, CPageAnimateCamera* page, QWidget* parent);

  void SelectMarker(int index) override;
  void RemoveMarker(int index, double time) override;
  void AddMarker(int index, double time, int frame) override;
  void MoveMarker(int index, double time, int frame) override;

 private:
  CPageAnimateCamera* m_page;
};

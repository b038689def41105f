/*
 * Each override lets the base class make the edit and then gives the page the same index, so
 * markers and the page's views share one numbering and must stay in the same order.
 */
#include "app/animation/ui/TimeLineCtrlAnim.h"

#include "app/animation/ui/PageAnimateCamera.h"

// The page is kept as a plain pointer and used without a test, so it must not be null and must
// outlive marker edits.
CTimeLineCtrlAnim::CTimeLineCtrlAnim(int id, CPageAnimateCamera* page, QWidget* parent)
    : CTimeLineCtrl(id, parent), m_page(page) {}

void CTimeLineCtrlAnim::SelectMarker(int index) {
  CTimeLineCtrl::SelectMarker(index);
  m_page->SelectView(index);
}

void CTimeLineCtrlAnim::RemoveMarker(int index, double time) {
  CTimeLineCtrl::RemoveMarker(index, time);
  m_page->RemoveView(index);
}

void CTimeLineCtrlAnim::AddMarker(int index, double time, int frame) {
  CTimeLineCtrl::AddMarker(index, time, frame);
  m_page->AddView(index, frame);
}

void CTimeLineCtrlAnim::MoveMarker(int index, double time, int frame) {
  CTimeLineCtrl::MoveMarker(index, time, frame);
  m_page->MoveView(index, frame);
}

#pragma once
// The base of nearly every dialog: remembered position (and size), status-bar hints, the Help
// button, units labels, the commit protocol with tabbed children, canvas hooks and a thread guard.
#include <QDialog>
#include <vector>

#include "uikit/ControlHints.h"
#include "uikit/DialogPlacement.h"
#include "uikit/ui/CanvasHost.h"
#include "uikit/ui/DataExchange.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/KitNotices.h"

class CTabDialogZELT;
class CScrollBarDrag;

class CDialogZELT : public QDialog, public KitHintHost, public KitNoticeReceiver, public CanvasHost {
 public:
  // The dialog key is the template id; -1 (no template) turns position memory and hints off.
  explicit CDialogZELT(int templateId = -1, QWidget* parent = nullptr);

  // Runs the dialog modally: 1 OK, 2 Cancel (or the EndDialog value); 3 at once, showing nothing,
  // when called off the UI thread.
  virtual int DoModal();
  void EndDialog(int result) { done(result); }
  // Exchanges the dialog's data; false when a value did not save.
  bool UpdateData(bool save);

  virtual void OnOK();
  virtual void OnCancel();
  virtual void OnHelp();
  virtual void OnResize(int dx, int dy) {}
  // Fills text (256 bytes) with the units text of a units-label id; false when the id is none.
  virtual bool GetUnitsText(int id, char* text);
  virtual void ShowControlHint(int id);
  // Relabels the units labels (QLabel children with ids); again after the user changed the units.
  void UpdateUnitsLabels();
  void SetMinTrackSize(int cx, int cy);
  bool MoveControl(QWidget* control, int dx, int dy, int dw, int dh);
  void RegisterTabDialog(CTabDialogZELT* tab);

  void controlHovered(int controlId) override { ShowControlHint(m_nDialogKey < 0 ? -1 : controlId); }

  int m_nDialogKey;
  int m_nPosMemory = POS_MEMORY_POSITION_AND_SIZE;
  unsigned m_nFlags = 0;  // 0x1 resizable

 protected:
  // Runs once before the dialog is first shown (and again after it was closed and is shown anew).
  virtual bool OnInitDialog();
  // The base binds OK (1), Cancel (2) and Help (56565) when the dialog has them.
  virtual void DoDataExchange(CDataExchange& dx);

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void accept() override { OnOK(); }
  void reject() override { OnCancel(); }

 private:
  void bindButton(int id, void (CDialogZELT::*handler)());
  void createSizeGrip();
  void restorePlacement();
  bool enterTabDialog(bool backward);
  QWidget* neighbourTabStop(QWidget* from, bool forward) const;

  HintTracker m_hints;
  std::vector<CTabDialogZELT*> m_tabDialogs;
  std::vector<int> m_boundButtons;
  CScrollBarDrag* m_sizeGrip = nullptr;
  bool m_initialised = false;
  int m_cxLast = -1, m_cyLast = -1;
  int m_cxMinTrack = -1, m_cyMinTrack = -1;
};

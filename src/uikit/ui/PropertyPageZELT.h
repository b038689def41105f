#pragma once
// The page base of every property page and tab page: units labels, hover hints and canvas hooks,
// and the user's typed values kept when the page is shown again (data flows from the members to
// the controls on the first activation only, back in OnOK).
#include <QWidget>
#include <string>

#include "uikit/ControlHints.h"
#include "uikit/ui/CanvasHost.h"
#include "uikit/ui/DataExchange.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/KitNotices.h"

class CPropertyPageZELT : public QWidget, public KitHintHost, public KitNoticeReceiver, public CanvasHost {
 public:
  explicit CPropertyPageZELT(int templateId, QWidget* parent = nullptr);
  // The hints of the page's controls go with it.
  ~CPropertyPageZELT() override;

  virtual bool OnSetActive();
  // False keeps the page (its tab stays selected, a kit dialog stays open); the page says why.
  virtual bool OnKillActive() { return true; }
  virtual void OnOK();
  virtual void OnCancel() {}
  // Wizard pages: 0 lets the sheet move to the neighbouring page, -1 keeps the page (a handler
  // that shows another page itself answers -1 or 0 alike). Finish ends the wizard unless false.
  virtual int OnWizardBack() { return 0; }
  virtual int OnWizardNext() { return 0; }
  virtual bool OnWizardFinish() { return true; }
  virtual bool GetUnitsText(int id, char* text);
  virtual void ShowControlHint(int id);
  bool UpdateData(bool save);
  // Whether the page has been shown once: only then do its controls hold its data.
  bool WasActivated() const { return m_initialised; }
  // Sets the tab title; once the page has been shown it has no effect.
  void SetPageTitle(const std::string& title);

  void controlHovered(int controlId) override { ShowControlHint(m_nPageKey < 0 ? -1 : controlId); }

  int m_nPageKey;

 protected:
  virtual bool OnInitDialog();
  virtual void DoDataExchange(CDataExchange& dx) {}
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  HintTracker m_hints;
  bool m_initialised = false;
};

#pragma once
// The dialog a user meets at start-up: the program's picture, a Quick Tour of the help and a box to
// stop it coming again ("Preferences"/"Show Welcome Dialog").
#include "uikit/ui/DialogZELT.h"

class QCheckBox;

// The help topic of the Quick Tour.
constexpr int kQuickTourHelpTopic = 5000;

class CDlgWelcomeKVX : public CDialogZELT {
 public:
  explicit CDlgWelcomeKVX(QWidget* parent = nullptr);

  bool m_bShowAtStartup = true;
  QCheckBox* ShowAtStartupBox() const { return m_showBox; }

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

 private:
  QCheckBox* m_showBox;
};

// Shows the dialog modally unless the preference says not to; an unticked box writes the preference
// off, so the dialog stays away at the next start.
void ShowWelcomeDialog(QWidget* parent);

#pragma once
// The windows of legacy dialog records in the running program. A dialog with a template is a
// modeless dialog owned by the frame; a custom dialog is an MDI child of the frame's MDI area or a
// child embedded in the frame, placed and titled by its resource. A graphics window is made here
// only for a number the program has not attached a window of its own to.
#include "wingui/windows/WindowRecords.h"

class QMainWindow;
class QMdiArea;

class LegacyDialogFactory : public WindowFactory {
 public:
  LegacyDialogFactory(QMainWindow* frame, QMdiArea* area) : m_frame(frame), m_area(area) {}
  LegacyWindow* createGraphicsWindow(int number, const std::string& title) override;
  // Null when the number has neither a template nor a custom-dialog resource.
  LegacyWindow* createDialog(int number) override;

 private:
  LegacyWindow* createCustomDialog(int number);

  QMainWindow* m_frame;
  QMdiArea* m_area;
};

// Installs the factory and the desktop for the frame and its MDI area; call once both exist.
void wnInstallLegacyDialogs(QMainWindow* frame, QMdiArea* area);

#pragma once
// The FIELDGEN run dialog: FIELDGEN's output lines, its pause prompts answered, its crash lines and a
// non-zero exit detected, and the Abort/Close button.
#include <QListWidget>
#include <memory>

#include "core/launch/RedirectOwner.h"
#include "core/launch/RedirectPipe.h"
#include "uikit/ui/DialogZELT.h"

class CButtonZELT;

class CDlgGaussWrapper : public CDialogZELT, public CRedirectOwner {
 public:
  CDlgGaussWrapper(const std::string& executable, const std::string& workFolder, QWidget* parent = nullptr);
  ~CDlgGaussWrapper() override;
  void OnRedirectNotify(int message, ERedirectEvent event) override;
  void AddLine(const QString& text);

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  void handle(ERedirectEvent event);
  void abortOrClose();

  std::string m_executable, m_workFolder;
  std::unique_ptr<class FieldgenPipe> m_pipe;
  QListWidget* m_lines;
  CButtonZELT* m_abort;
  bool m_aborted = false, m_crashed = false, m_ended = false;
};

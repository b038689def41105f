#pragma once
// The MODAEM run dialog: runs the solver in the working folder, lists its output, answers its
// pause prompts, recognises a crash, says whether MODAEM finished and, if not, why, stops it on request
// and saves the input files elsewhere. OK (Close after a good run) tells the caller to read the results.
#include <memory>
#include <string>

#include "core/launch/RedirectOwner.h"
#include "uikit/ui/DialogZELT.h"

class CButtonZELT;
class CListBoxZELT;
class CStaticFileName;
class AemPipe;

class CDlgAemWrapper : public CDialogZELT, public CRedirectOwner {
 public:
  enum { IDD_AEM_WRAPPER = 4506, IDC_OUTPUT = 2268, IDC_ABORT_CLOSE = 2269, IDC_SAVE_FILES = 2270, IDC_PATH = 2271 };

  // The executable is MODAEM's entry of the model-executable table.
  explicit CDlgAemWrapper(QWidget* parent = nullptr);
  ~CDlgAemWrapper() override;
  // The folder holds the input files and becomes the solver's current folder; ends with a separator.
  void SetWorkingFolder(const std::string& folder) { m_folder = m_runFolder = folder; }
  void OnRedirectNotify(int message, ERedirectEvent event) override;
  void AddLine(const std::string& text);
  void OnAbortClose();
  void OnSaveInputFiles();

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  void OnRunMessage(ERedirectEvent event);
  void Finished();

  std::unique_ptr<AemPipe> m_pipe;
  std::string m_executable;
  std::string m_folder;     // where "Save Input Files" last copied to
  std::string m_runFolder;  // where MODAEM runs
  CListBoxZELT* m_output;
  CButtonZELT* m_abortClose;
  CButtonZELT* m_saveFiles;
  CStaticFileName* m_path;
  bool m_aborted = false;
  bool m_crashed = false;
  bool m_succeeded = false;  // the run ended with exit code 0 and its report written
};

// Shows the run dialog for the folder; true when it ended with OK.
bool aemRunModaem(const std::string& folder);

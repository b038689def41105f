#pragma once
// "Geometry File": whether the geometry file is written with each simulation or an existing one is
// used, and which. The choice of the radio buttons changes the simulation at once (so Cancel keeps
// the last choice); the chosen file waits for OK.
#include <string>

#include "uikit/ui/DialogZELT.h"

class CButtonZELT;
class CRadioButtonZELT;
class CStaticFileName;

class CDlgGeometryFile : public CDialogZELT {
 public:
  enum { IDD_GEOMETRY_FILE = 1373, IDC_SAVE_WITH_SIMULATION = 4, IDC_USE_EXISTING = 5, IDC_FILE_NAME = 6,
         IDC_CHOOSE_FILE = 7 };

  explicit CDlgGeometryFile(QWidget* parent = nullptr);

  const std::string& GetFileName() const { return m_fileName; }
  const std::string& GetFolder() const { return m_folder; }
  const std::string& GetFullPath() const { return m_fullPath; }

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  bool OnInitDialog() override;

 private:
  void OnSaveWithSimulation();
  void OnUseExisting();
  void OnChooseFile();
  void ShowFileChoice(bool enable);

  CButtonZELT* m_choose;
  CStaticFileName* m_path;
  CRadioButtonZELT* m_saveWithSimulation;
  CRadioButtonZELT* m_useExisting;
  std::string m_fileName, m_folder, m_fullPath;
};

// FEMWATER > Geometry File...
void fwGeometryFileCommand();

#pragma once
// "Interpolate -> Object": shows the settings an interpolation will use, lets them be changed through
// the options dialog, and takes the name of the new dataset.
#include <string>

#include "geom/scatter/interp/InterpOptions.h"
#include "uikit/ui/DialogZELT.h"

class CEditZELT;

class CDlgInterpToObject : public CDialogZELT {
 public:
  // Works on a copy of the options without their set and dataset names, so always on the active set
  // of the kind and its active dataset; the caption recognises the TIN command.
  CDlgInterpToObject(const std::string& caption, const EInterpOptions& options, int scatterKind,
                     QWidget* parent = nullptr);

  EInterpOptions GetOptions() const { return m_options; }
  std::string GetName() const { return m_name; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void showSettings();
  void editOptions();
  // Strips the characters a dataset name cannot hold, with a warning when any were there.
  void cleanName();

  EInterpOptions m_options;
  std::string m_caption;
  int m_scatterKind;
  std::string m_name;
  CEditZELT* m_nameEdit;
};

// The dialog on the options and proposed name; true on OK with both replaced.
bool scRunInterpToObjectDialog(const std::string& caption, EInterpOptions& options, int scatterKind,
                               std::string& name);

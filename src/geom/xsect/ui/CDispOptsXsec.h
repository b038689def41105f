#pragma once
// The cross-section display options on their own, in a sheet of one page: the animation wizard's
// cross-section page opens it.
#include "geom/xsect/ui/CDlgXSectionOpts.h"
#include "uikit/ui/PropertySheetZELT.h"

class CDispOptsXsec : public CPropertySheetZELT {
 public:
  CDispOptsXsec(const QString& caption, QWidget* parent);

  CDlgXSectionOpts* m_page;
};

// Runs the sheet "Cross Section Display Options" on a copy of the options; OK stores them, marks
// every section's lists stale and the project modified and redraws. False when cancelled.
bool xsRunXSectionOptionsSheet(QWidget* parent);

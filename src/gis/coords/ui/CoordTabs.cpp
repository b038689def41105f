/*
 * Builds one target-system page and adds it as a tab.
 */
#include "gis/coords/ui/CoordTabs.h"

#include "gis/coords/ui/DlgCoord.h"

CCoordTabs::CCoordTabs(QWidget* parent) : CTabDialogZELT(0, parent), m_page(new CDlgCoord(true)) { AddItem(m_page); }

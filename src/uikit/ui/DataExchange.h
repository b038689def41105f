#pragma once
// The data exchange context of kit dialogs and pages: one DoDataExchange describes both directions,
// loading members into controls and saving (and checking) them back.
class QWidget;

struct CDataExchange {
  QWidget* dialog = nullptr;
  bool m_bSaveAndValidate = false;
  bool failed = false;
  // A value did not save; the exchange function has told the user why.
  void Fail() { failed = true; }
};

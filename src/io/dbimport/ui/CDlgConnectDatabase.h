#pragma once
// "Connect to Database": the data sources of the driver manager and a connection-string field,
// with the password in a field of its own that never shows it.
#include <string>

#include "uikit/ui/DialogZELT.h"

class CEditZELT;
class CListCtrlZELT;

class CDlgConnectDatabase : public CDialogZELT {
 public:
  explicit CDlgConnectDatabase(QWidget* parent = nullptr);

  // After OK: the connection string to use. It is not kept once read.
  std::string TakeConnectionString();

  CListCtrlZELT* Sources() const { return m_sources; }
  CEditZELT* ConnectionString() const { return m_connection; }
  CEditZELT* Password() const { return m_password; }

 private:
  CListCtrlZELT* m_sources;
  CEditZELT* m_connection;
  CEditZELT* m_password;
};

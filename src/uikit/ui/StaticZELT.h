#pragma once
// The kit's static text: shows the whole of a text too wide for it in a hover tip. The file-name
// static shows a path shortened with an ellipsis and keeps the whole path.
#include <QLabel>
#include <string>

#include "uikit/ui/DataExchange.h"

class CToolTipZELT;
class HoverTipDriver;

class CStaticZELT : public QLabel {
 public:
  CStaticZELT(int id, QWidget* parent);
  // The text the tip shows (the file-name static keeps its whole path here).
  const QString& FullText() const { return m_strFullText; }
  void SetFullText(const QString& text) { m_strFullText = text; }
  CToolTipZELT* Tip() const;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

  QString m_strFullText;

 private:
  HoverTipDriver* m_tipDriver;  // child of this static
};

class CStaticFileName : public CStaticZELT {
 public:
  CStaticFileName(int id, QWidget* parent);
  // Keeps the path and shows it shortened to the width; an empty path only clears the kept one.
  void SetFileName(const std::string& path);
  std::string GetFileName() const { return m_strFullText.toStdString(); }

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Reshorten();
};

// Loading shows the text as a file name; saving reads the whole path of a file-name static, else
// the control's text.
void dlgDDXFileName(CDataExchange& dx, int id, std::string& value);

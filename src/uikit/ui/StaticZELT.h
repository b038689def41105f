#pragma once
// The kit's static text: shows the whole of a text too wide for it in a hover tip.
#include <QLabel>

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

// A static with its text, for dialogs laid out in code.
CStaticZELT* kitNewStatic(const QString& text, int id, QWidget* parent);

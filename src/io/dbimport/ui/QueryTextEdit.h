#pragma once
// A query's description or SQL statement: several lines of plain text, handed back when the edit
// loses the focus.
#include <QPlainTextEdit>
#include <functional>

class QueryTextEdit : public QPlainTextEdit {
 public:
  QueryTextEdit(int id, QWidget* parent);
  void SetOnKillFocus(std::function<void()> handler) { m_onKillFocus = std::move(handler); }
  std::string Text() const { return toPlainText().toStdString(); }
  void SetText(const std::string& text) { setPlainText(QString::fromStdString(text)); }

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::function<void()> m_onKillFocus;
};

#pragma once
// The desktop of the layer's operating-system routines on Qt. Qt offers no asynchronous key or
// button state, so the keys and buttons are tracked as their presses and releases pass through the
// application; Qt's left button is already the user's primary one (the display system applies a
// swapped-buttons setting before Qt sees the press), so button 1 honours that setting.
#include <QObject>
#include <atomic>

#include "wingui/os/Desktop.h"

class QWidget;

class QtDesktop final : public QObject, public Desktop {
 public:
  // Becomes the installed desktop and a child of the main window, which it minimises when asked.
  explicit QtDesktop(QWidget* mainWindow);
  ~QtDesktop() override;

  void setClipboardText(const std::string& text) override;
  bool clipboardText(std::string& text) override;
  void clearClipboard() override;
  bool isKeyDown(ouKey key) override;
  bool isMouseButtonDown(int button) override;
  void pumpMessages() override;
  int waitForClick(int& x, int& y) override;
  void minimiseMainWindow() override;

  QWidget* mainWindow() const { return mainWindow_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Follows the key and button states by the presses and releases passing.
  void trackInput(QEvent* event);

  QWidget* mainWindow_;
  std::atomic<unsigned> keys_{0};     // bit per ouKey
  std::atomic<unsigned> buttons_{0};  // Qt::MouseButtons
};

// Installs the desktop for the program's main window; it lives as long as the window.
void ouInstallQtDesktop(QWidget* mainWindow);
// The main window the desktop was installed for, or null.
QWidget* ouQtMainWindow();

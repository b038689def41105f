#include <QApplication>
#include <QMainWindow>
#include <clocale>

#include "base/Messages.h"
#include "platform/ui/QtUserInterface.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Numbers in files never depend on the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  QMainWindow frame;
  frame.setWindowTitle("ZELT");
  frame.resize(1024, 768);
  QtUserInterface ui(&frame);
  setUserInterface(&ui);
  utSetProgressWindow(&ui);
  frame.show();
  const int result = app.exec();
  utSetProgressWindow(nullptr);
  setUserInterface(nullptr);
  return result;
}

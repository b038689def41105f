#include "wingui/dialogs/ui/QtQuestionAsker.h"

#include <QApplication>

#include "wingui/dialogs/ui/DlgAskMe.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

bool QtQuestionAsker::askText(const std::string& title, const std::string& prompt, std::string& text) {
  return ouCallInGuiThread([&] {
           CDlgAskMe dialog(QApplication::activeWindow());
           QString answer = qt(text);
           if (!dialog.AskText(qt(title), qt(prompt), answer, nullptr)) return 0;
           text = answer.toStdString();
           return 1;
         }) == 1;
}

bool QtQuestionAsker::askInt(const std::string& title, const std::string& prompt, int& value, int minimum,
                             int maximum) {
  return ouCallInGuiThread([&] {
           CDlgAskMe dialog(QApplication::activeWindow());
           return dialog.AskInt(qt(title), qt(prompt), &value, minimum, maximum, nullptr) ? 1 : 0;
         }) == 1;
}

bool QtQuestionAsker::askReal(const std::string& title, const std::string& prompt, double& value, int digits,
                              double minimum, double maximum, int editFlags) {
  return ouCallInGuiThread([&] {
           CDlgAskMe dialog(QApplication::activeWindow());
           return dialog.AskReal(qt(title), qt(prompt), &value, minimum, maximum, digits, nullptr, editFlags) ? 1
                                                                                                               : 0;
         }) == 1;
}

#pragma once
// The buttons of the transformation wizard's dialogs: "< Back" (1310), OK and Cancel. In a second
// step OK reads "Finish"; a first step hides nothing but its "< Back" does nothing.
class CDialogZELT;
class QHBoxLayout;
class QWidget;

constexpr int IDC_WIZARD_BACK = 1310;

QHBoxLayout* csWizardButtonRow(QWidget* dialog, const char* okText);
// "< Back" sets the flag and closes the dialog as Cancel does.
void csBindWizardBack(CDialogZELT* dialog, unsigned char& backPressed);
// Second step: "< Back" shown and OK reading "Finish"; otherwise "< Back" hidden.
void csShowWizardStep2(QWidget* dialog, bool isStep2, const char* title, const char* step2Title);

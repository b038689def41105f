#pragma once
// The templates of legacy dialogs: for a dialog number, the routine that fills a new dialog window
// with its controls, as a dialog resource lays them out. A dialog that has a template is made from
// it; one without is made from its custom-dialog resource, if any.
#include <functional>

class LegacyDialogWindow;

using DialogTemplate = std::function<void(LegacyDialogWindow* dialog)>;

// Adds or replaces the template of a dialog number (n and n + 1000 are the same dialog).
void wnAddDialogTemplate(int number, DialogTemplate build);
// The template, or null.
const DialogTemplate* wnFindDialogTemplate(int number);
void wnResetDialogTemplates();

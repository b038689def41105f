#include "wingui/legacy/ControlItems.h"

#include <algorithm>

#include "wingui/legacy/ControlBindings.h"
#include "wingui/legacy/LegacyControl.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

constexpr std::size_t kTextLength = 255;

// The control of the item when it is of the class; null otherwise.
LegacyControl* controlOfClass(int number, int item, LegacyClass wanted) {
  LegacyControl* control = wnFindControl(number, item);
  return control && control->controlClass() == wanted ? control : nullptr;
}

// The variable of a control bound to an index; null for any other.
int* boundIndex(int number, int item) {
  ControlBinding* b = wnFindDialogBinding(number, item);
  if (!b || (b->binding & BIND_KIND_MASK) != BIND_INDEX) return nullptr;
  int* const* variable = std::get_if<int*>(&b->variable);
  return variable ? *variable : nullptr;
}

std::vector<std::string> slots(const std::vector<std::string>& texts) {
  std::vector<std::string> items;
  items.reserve(texts.size());
  for (const std::string& text : texts) items.push_back(text.substr(0, kTextLength));
  return items;
}

std::size_t longest(const std::vector<std::string>& texts) {
  std::size_t length = 0;
  for (const std::string& text : texts) length = std::max(length, text.size());
  return length;
}

}  // namespace

int wnSetComboBoxItems(int number, int item, const std::vector<std::string>& texts, bool fitWidth) {
  LegacyControl* combo = controlOfClass(number, item, LegacyClass::ComboBox);
  if (!combo) return 1;
  const std::vector<std::string> items = slots(texts);
  const int* index = boundIndex(number, item);
  ouRunInGuiThread([&] {
    combo->setItems(items);
    if (fitWidth) combo->setDropDownWidth(int(longest(items)) + 1);
    if (index) combo->selectPosition(std::min(*index, int(items.size()) - 1));
  });
  return 0;
}

int wnSetListBoxItems(int number, int item, const std::vector<std::string>& texts) {
  LegacyControl* list = controlOfClass(number, item, LegacyClass::ListBox);
  if (!list) return 1;
  const std::vector<std::string> items = slots(texts);
  const int* index = boundIndex(number, item);
  ouRunInGuiThread([&] {
    list->setItems(items);
    if (index) {
      list->setCaret(*index);
      list->selectPosition(*index);
    } else {
      list->setCaret(int(items.size()) - 1);
    }
  });
  return 0;
}

int wnGetListBoxTexts(int number, int item, std::vector<std::string>& texts) {
  texts.clear();
  LegacyControl* list = controlOfClass(number, item, LegacyClass::ListBox);
  if (!list) return 1;
  ouRunInGuiThread([&] { texts = list->itemTexts(); });
  return 0;
}

int wnEditControlText(int number, int item, std::string& text, bool get) {
  if (get) text.clear();
  LegacyControl* edit = controlOfClass(number, item, LegacyClass::Edit);
  if (!edit) return 1;
  ouRunInGuiThread([&] {
    if (get)
      text = edit->text();
    else
      edit->setText(text);
  });
  return 0;
}

int wnGetEditSelection(int number, int item, int* start, int* count) {
  LegacyControl* edit = controlOfClass(number, item, LegacyClass::Edit);
  if (!edit) return 1;
  int first = 0, length = 0;
  ouRunInGuiThread([&] { edit->selection(first, length); });
  if (start) *start = first;
  if (count) *count = length;
  return 0;
}

int wnSelectEditText(int number, int item, int start, int count) {
  LegacyControl* edit = controlOfClass(number, item, LegacyClass::Edit);
  if (!edit) return 1;
  ouRunInGuiThread([&] { edit->selectText(start, count); });
  return 0;
}

int wnSetSelection(int number, int item, int index) {
  LegacyControl* control = wnFindControl(number, item);
  if (!control) return 1;
  const LegacyClass kind = control->controlClass();
  if (kind != LegacyClass::ListBox && kind != LegacyClass::ComboBox && kind != LegacyClass::RadioGroup) return 1;
  const int chosen = ouCallInGuiThread([&] {
    const bool done = kind == LegacyClass::RadioGroup ? control->checkButton(index) : control->selectPosition(index);
    if (done) control->redraw();
    return done ? 1 : 0;
  });
  if (!chosen) return 1;
  if (int* variable = boundIndex(number, item)) *variable = index;
  return 0;
}

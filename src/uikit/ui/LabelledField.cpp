/*
 * Puts label and field in a new box without margins; the layout makes the field a child of that
 * box.
 */
#include "uikit/ui/LabelledField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

QWidget* kitLabelledField(QWidget* parent, const char* text, QWidget* field) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(new QLabel(text, box));
  row->addWidget(field);
  return box;
}

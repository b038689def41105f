#pragma once
// The tool-bar pictures of the program, drawn here: a tile in the colour of the command's palette
// with a short label taken from the command's text.
#include <QIcon>

// An empty icon for commands that are not on any tool bar.
QIcon toolIcon(int id, const QString& text);

#pragma once
// Status-line prompts of commands added to menus at run time: the layer records them when it
// appends the commands, the frame asks for them when the user moves over such an item.
#include <string>

void wnSetMenuItemPrompt(int command, const std::string& prompt);
// 1 with the prompt when the command has one, else 0 (always 0 once the layer is closed).
int wnGetMenuItemPrompt(int command, std::string* prompt);
// The layer is closing: no prompts are given from now on.
void wnCloseMenuPrompts();
// A new start: no prompts, the layer open.
void wnResetMenuPrompts();

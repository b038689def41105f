#pragma once
// The one path of every command: a menu item, tool-bar button, accelerator or right-click item
// reaches cmRunCommand with its id. The frame's gate comes first (commands run only while the
// application thread waits for them; at other times they are swallowed), then the command table
// says what the id does.
#include <functional>

// Registers the handler of a forwarded command (its owner does this when it starts); replaces an
// earlier one.
void cmSetCommandHandler(int id, std::function<void()> handler);
bool cmHasCommandHandler(int id);
// Forgets the handler and the rules of a command whose owner goes away.
void cmRemoveCommandHandler(int id);
// Forgets every handler; for tests.
void cmResetCommandHandlers();

// True when the table gives the command something to do here: a module or tool switch, or a
// forwarded command whose handler is registered. Other commands of a menu belong to the
// application thread (the frame passes them on as legacy menu events).
bool cmCommandIsHandled(int id);
// True for a forwarded command whose handler is not registered: it would do nothing, so every menu
// and bar shows it greyed.
bool cmCommandLacksHandler(int id);

// Runs the command if the frame lets commands through now; returns whether it was let through.
// Ids outside the table, ids without a command entry and forwarded ids without a handler do nothing.
bool cmRunCommand(int id);

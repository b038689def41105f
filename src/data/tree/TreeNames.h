#pragma once
// The naming rules of explorer nodes: no slash, backslash, !, *, ?, double quote, <, > or |; never
// empty; unique among siblings for nodes that do not allow duplicate names.
#include <string>

class ETreeItem;

// Removes every invalid character; how many were removed.
int ptRemoveInvalidNameChars(std::string& name);
// Cleans the name. True when something other than blanks is left (the cleaned, untrimmed name
// stays); otherwise the name becomes a new GUID text and the result is false.
bool ptValidateItemName(std::string& name);
// True, with the message, when another child of parent with the item's kind already has the name
// and the item does not allow duplicate names.
bool ptFindNameConflict(const ETreeItem* parent, const ETreeItem* item, const std::string& name, std::string& message);
// The message of a clash with a sibling.
std::string ptNameConflictText(const std::string& name);
// Makes the name unique among all the item's siblings (any kind) unless the item allows duplicate
// names; a changed name is stored through SetName.
void ptMakeNameUnique(ETreeItem* item, std::string& name);
// Gives same-named siblings below start (the whole tree for null) unique names, each group once.
void ptMakeNamesUnique(ETreeItem* start);

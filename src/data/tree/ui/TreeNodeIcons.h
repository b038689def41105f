#pragma once
// The explorer's image list: a picture of 16 x 18 pixels for each icon index that the nodes'
// GetIcons name. The explorer bar and the node chooser share it.
#include <QIcon>
#include <QPixmap>
#include <QSize>

class ETreeItem;

inline const QSize kTreeIconSize{16, 18};

// The picture of an icon index; a null pixmap for an index of 0 or less.
QPixmap treeIconPixmap(int index);
// An entry's icon: the normal picture, and the selected one while the entry is selected. Null when
// the normal index is 0 or less; a selected index of 0 or less keeps the normal picture.
QIcon treeEntryIcon(int normal, int selected);
// The icon of a node's entry, from the icon pair the node gives (GetIcons).
QIcon treeNodeIcon(const ETreeItem& node);

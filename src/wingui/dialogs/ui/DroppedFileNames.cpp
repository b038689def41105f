#include "wingui/dialogs/ui/DroppedFileNames.h"

#include <QMimeData>
#include <QUrl>

std::vector<std::string> wnDroppedFileNames(const QMimeData* data) {
  std::vector<std::string> names;
  if (!data) return names;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) names.push_back(url.toLocalFile().toStdString());
  return names;
}

#include "platform/Guid.h"

#include <QUuid>

Guid newGuid() {
  const QUuid uuid = QUuid::createUuid();
  Guid guid;
  guid.data1 = uuid.data1;
  guid.data2 = uuid.data2;
  guid.data3 = uuid.data3;
  for (std::size_t i = 0; i < guid.data4.size(); ++i) guid.data4[i] = uuid.data4[i];
  return guid;
}

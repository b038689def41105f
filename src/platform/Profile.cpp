#include "platform/Profile.h"

#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <memory>
#include <mutex>

namespace {

std::mutex profileMutex;
std::unique_ptr<QSettings> profile;
std::string profileFile;

QSettings& settings() {
  if (!profile) {
    if (profileFile.empty())
      profile = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "ZELT", "ZELT");
    else
      profile = std::make_unique<QSettings>(QString::fromStdString(profileFile), QSettings::IniFormat);
  }
  return *profile;
}

QString key(const std::string& section, const std::string& name) {
  return QString::fromStdString(section) + '/' + QString::fromStdString(name);
}

}  // namespace

bool ouWriteProfileString(const std::string& section, const std::string& name, const std::string& value) {
  std::lock_guard lock(profileMutex);
  QSettings& s = settings();
  s.setValue(key(section, name), QString::fromStdString(value));
  s.sync();
  return s.status() == QSettings::NoError;
}

std::string ouGetProfileString(const std::string& section, const std::string& name, const std::string& fallback) {
  std::lock_guard lock(profileMutex);
  const QVariant value = settings().value(key(section, name));
  return value.isValid() ? value.toString().toStdString() : fallback;
}

void ouSetProfileFile(const std::string& path) {
  std::lock_guard lock(profileMutex);
  profile.reset();
  profileFile = path;
}

std::string ouGetProfileFolder() {
  std::lock_guard lock(profileMutex);
  return QFileInfo(settings().fileName()).absolutePath().toStdString();
}

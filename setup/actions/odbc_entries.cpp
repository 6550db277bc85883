#include "setup/actions/odbc_entries.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <string>

#include "platform/base/inifile.h"

namespace setup {
namespace {

// A section or key name that the file keeps as given: one line, no brackets
// or "=", no comment mark in front.
bool odbcName(const QString& name) {
  static const QRegularExpression bad(QStringLiteral("[\\x00-\\x1f\\x7f\\[\\]=]"));
  const QString t = name.trimmed();
  return !t.isEmpty() && !t.startsWith(u';') && !t.startsWith(u'#') && !bad.match(t).hasMatch();
}

bool odbcValue(const QString& value) {
  static const QRegularExpression bad(QStringLiteral("[\\x00-\\x1f\\x7f]"));
  return !bad.match(value).hasMatch();
}

bool putOdbc(const QString& file, const QString& section, const QString& key, const QString* value,
             QString& why) {
  QDir().mkpath(QFileInfo(file).absolutePath());
  if (QFileInfo(file).isSymLink()) {
    why = QStringLiteral("%1 is a link and is not written through").arg(file);
    return false;
  }
  const std::string s = section.toStdString();
  const std::string k = key.toStdString();
  const std::string v = value ? value->toStdString() : std::string();
  if (platform::ini::writePrivateProfileString(s.c_str(), key.isNull() ? nullptr : k.c_str(),
                                               value ? v.c_str() : nullptr,
                                               QFile::encodeName(file).toStdString()))
    return true;
  why = QStringLiteral("%1 cannot be written").arg(file);
  return false;
}

bool hasOdbcSection(const QString& file, const QString& section) {
  std::string keys(65536, '\0');
  const auto n = platform::ini::getPrivateProfileString(
      section.toStdString().c_str(), nullptr, "", keys.data(),
      static_cast<std::uint32_t>(keys.size()), QFile::encodeName(file).toStdString());
  return n > 0;
}

bool checkOdbcNames(const QString& section, const QStringList& names, const QStringList& values,
                    QString& why) {
  if (!odbcName(section)) {
    why = QStringLiteral("\"%1\" cannot name a section of an ODBC file").arg(section);
    return false;
  }
  for (qsizetype i = 0; i < names.size(); ++i)
    if (!odbcName(names[i]) || !odbcValue(values.value(i))) {
      why = QStringLiteral("\"%1\" is no attribute an ODBC file can hold").arg(names[i]);
      return false;
    }
  return true;
}

}  // namespace

void SplitNameValueLines(const QString& text, QStringList& names, QStringList& values) {
  names.clear();
  values.clear();
  QString all = text;
  all.replace(QRegularExpression(QStringLiteral("\\$NEWLINE\\$"),
                                 QRegularExpression::CaseInsensitiveOption),
              QStringLiteral("\n"));
  for (QString line : all.split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    const qsizetype eq = line.indexOf(u'=');
    if (eq <= 0) continue;
    const QString name = line.left(eq).trimmed();
    if (name.isEmpty() || names.contains(name, Qt::CaseInsensitive)) continue;
    names << name;
    values << line.mid(eq + 1).trimmed();
  }
}

bool RegisterOdbcDriver(const QString& file, const QString& driver, const QStringList& names,
                        const QStringList& values, const QString& driverFile,
                        const QString& setupFile, QString& why) {
  if (!checkOdbcNames(driver, names, values, why) || !odbcValue(driverFile) ||
      !odbcValue(setupFile))
    return false;
  const std::string native = QFile::encodeName(file).toStdString();
  int count = 1;
  if (hasOdbcSection(file, driver)) {
    const int was =
        platform::ini::getPrivateProfileInt(driver.toStdString().c_str(), "UsageCount", -1, native);
    count = was >= 1 ? was + 1 : 2;
  }
  const QString usage = QString::number(count);
  if (!putOdbc(file, driver, QStringLiteral("UsageCount"), &usage, why)) return false;
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString value = values.value(i);
    if (!putOdbc(file, driver, names[i], &value, why)) return false;
  }
  if (!putOdbc(file, driver, QStringLiteral("Driver"), &driverFile, why)) return false;
  if (!setupFile.isEmpty() && !putOdbc(file, driver, QStringLiteral("Setup"), &setupFile, why))
    return false;
  return true;
}

namespace {

// A file the setup's entries were the last of goes with them.
bool removeOdbcFileWhenEmpty(const QString& file) {
  QFile f(file);
  if (f.open(QIODevice::ReadOnly) && f.readAll().trimmed().isEmpty()) {
    f.close();
    QFile::remove(file);
  }
  return true;
}

}  // namespace

bool UnregisterOdbcDriver(const QString& file, const QString& driver, QString& why) {
  if (!odbcName(driver) || !hasOdbcSection(file, driver)) return true;
  const int count = platform::ini::getPrivateProfileInt(driver.toStdString().c_str(), "UsageCount",
                                                        1, QFile::encodeName(file).toStdString());
  if (count > 1) {
    const QString usage = QString::number(count - 1);
    return putOdbc(file, driver, QStringLiteral("UsageCount"), &usage, why);
  }
  return putOdbc(file, driver, QString(), nullptr, why) && removeOdbcFileWhenEmpty(file);
}

bool AddOdbcDataSource(const QString& file, const QString& name, const QString& driver,
                       const QStringList& names, const QStringList& values, QString& why) {
  if (!checkOdbcNames(name, names, values, why)) return false;
  if (!odbcValue(driver) || driver.trimmed().isEmpty()) {
    why = QStringLiteral("the data source names no driver");
    return false;
  }
  if (hasOdbcSection(file, name) && !putOdbc(file, name, QString(), nullptr, why)) return false;
  if (!putOdbc(file, name, QStringLiteral("Driver"), &driver, why)) return false;
  for (qsizetype i = 0; i < names.size(); ++i) {
    if (names[i].compare(u"Driver", Qt::CaseInsensitive) == 0) continue;
    const QString value = values.value(i);
    if (!putOdbc(file, name, names[i], &value, why)) return false;
  }
  return true;
}

bool RemoveOdbcDataSource(const QString& file, const QString& name, QString& why) {
  if (!odbcName(name) || !hasOdbcSection(file, name)) return true;
  return putOdbc(file, name, QString(), nullptr, why) && removeOdbcFileWhenEmpty(file);
}

}  // namespace setup

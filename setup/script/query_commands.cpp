// Questions about folders, files and the environment: "Get Folder Location",
// "Get Environment", "Get File Version", "Check File Version", "Get Temporary
// File", "Does File/Folder Exist" and "Check Disk Space".
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <array>

#include "platform/base/shell_folders.h"
#include "setup/core/drive_space.h"
#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

// A folder of the user's own (through the desktop's standard locations) in
// Windows form, or a folder of the machine on drive C: as Windows lays it out.
QString userFolder(QStandardPaths::StandardLocation location, const char* below = nullptr) {
  QString native = QStandardPaths::writableLocation(location);
  if (native.isEmpty()) return {};
  if (below) native += u'/' + QLatin1String(below);
  return windowsForm(native + u'/');
}

QString machineFolder(const char* path) { return QLatin1String(path); }

// A shell folder where the desktop looks for it (the path service's freedesktop mapping).
QString desktopFolder(platform::paths::ShellFolder folder, bool allUsers, const char* below = "") {
  return windowsForm(QString::fromStdString(platform::paths::shellFolder(folder, allUsers)) +
                     QLatin1String(below));
}

using Version = std::array<quint32, 4>;

// ELF programs and libraries carry no version resource: every file reads as
// 0.0.0.0, as a Windows file without version information does.
Version fileVersion(const QString&) { return {0, 0, 0, 0}; }

Version versionText(const QString& text) {
  Version v{0, 0, 0, 0};
  const QStringList parts = text.split(u'.');
  for (qsizetype i = 0; i < parts.size() && i < 4; ++i)
    v[static_cast<std::size_t>(i)] = static_cast<quint32>(StrToInt(parts[i]));
  return v;
}

}  // namespace

QString FolderLocation(int id, bool allUsers) {
  using SP = QStandardPaths;
  using platform::paths::ShellFolder;
  switch (id) {
    case 0:
      return userFolder(SP::GenericCacheLocation);
    case 1:
      return userFolder(SP::GenericCacheLocation, "cookies");
    case 2:
      return allUsers ? machineFolder("C:\\Users\\Public\\Documents\\")
                      : userFolder(SP::DocumentsLocation);
    case 3:
      return allUsers ? machineFolder("C:\\Users\\Public\\Favorites\\")
                      : userFolder(SP::HomeLocation, "Favorites");
    case 4:
      return allUsers ? machineFolder("C:\\Users\\Public\\Music\\") : userFolder(SP::MusicLocation);
    case 5:
      return allUsers ? machineFolder("C:\\Users\\Public\\Pictures\\")
                      : userFolder(SP::PicturesLocation);
    case 6:
      return allUsers ? machineFolder("C:\\Users\\Public\\Videos\\")
                      : userFolder(SP::MoviesLocation);
    case 7:
      return userFolder(SP::GenericDataLocation, "network-shortcuts");
    case 8:
      return userFolder(SP::GenericDataLocation, "printer-shortcuts");
    case 9:
      return machineFolder("C:\\");
    case 10:
      return {};
    case 11:
      return desktopFolder(ShellFolder::ProgramsMenu, allUsers, "Administrative Tools/");
    case 12:
      return desktopFolder(ShellFolder::StartMenu, allUsers);
    case 13:
      return desktopFolder(ShellFolder::Startup, allUsers);
    case 14:
      return desktopFolder(ShellFolder::ProgramsMenu, allUsers);
    case 15:
      return allUsers ? machineFolder("C:\\ProgramData\\") : userFolder(SP::GenericDataLocation);
    case 16:
      return userFolder(SP::GenericCacheLocation, "cd-burning");
    case 17:
      return desktopFolder(ShellFolder::Desktop, allUsers);
    case 18:
      return userFolder(SP::FontsLocation);
    case 19:
      return allUsers ? machineFolder("C:\\Users\\") : userFolder(SP::HomeLocation);
    case 20:
      // Program files for all users when the user may write there, else the user's own.
      return allUsers ? desktopFolder(ShellFolder::CommonFiles, true)
                      : desktopFolder(ShellFolder::ProgramFiles, true);
    case 21:
      return userFolder(SP::GenericDataLocation, "recent");
    case 22:
      return userFolder(SP::GenericDataLocation, "sendto");
    case 23:
      return machineFolder("C:\\Windows\\System32\\");
    case 24:
      return userFolder(SP::TemplatesLocation);
    case 25:
      return machineFolder("C:\\Windows\\");
    case 26:
      return userFolder(SP::GenericDataLocation, "quick-launch");
    case 27:
      return machineFolder("C:\\inetpub\\wwwroot\\");
    case 28:
      return userFolder(SP::GenericConfigLocation);
    default:
      return {};
  }
}

void Interpreter::cmdGetFolderLocation() {
  vars_.EnsureDefined(f(1), writer());
  const bool allUsers = TextToBool(f(3));
  const QString folder = FolderLocation(StrToInt(f(2)), allUsers);
  vars_.SetVariable(f(1), folder.isEmpty() ? QString() : IncludeBackslash(folder), writer());
}

void Interpreter::cmdGetEnvironment() {
  const QString variable = vars_.ExpandVariables(f(1));
  QString value;
  if (!variable.isEmpty()) {
    const QByteArray key = variable.toLocal8Bit();
    value = qEnvironmentVariableIsSet(key.constData()) ? qEnvironmentVariable(key.constData())
                                                       : u'%' + variable + u'%';
  } else {
    value =
        QProcessEnvironment::systemEnvironment().toStringList().join(QLatin1String("$NEWLINE$"));
  }
  vars_.EnsureDefined(ResultVariableName(f(2)), writer());
  vars_.SetVariable(ResultVariableName(f(2)), value, writer());
}

void Interpreter::cmdGetFileVersion() {
  const Version v = fileVersion(nativeFile(vars_.NormalizePath(vars_.ExpandVariables(f(1)))));
  vars_.EnsureDefined(ResultVariableName(f(2)), writer());
  vars_.SetVariable(ResultVariableName(f(2)),
                    QStringLiteral("%1.%2.%3.%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]),
                    writer());
}

void Interpreter::cmdCheckFileVersion() {
  vars_.EnsureDefined(f(1), writer());
  const Version file = fileVersion(nativeFile(vars_.NormalizePath(vars_.ExpandVariables(f(2)))));
  const Version reference =
      TextToBool(f(3)) ? fileVersion(nativeFile(vars_.NormalizePath(vars_.ExpandVariables(f(4)))))
                       : versionText(vars_.ExpandVariables(f(5)));
  vars_.SetVariable(f(1), BoolToText(file > reference), writer());
}

void Interpreter::cmdGetTemporaryFile() {
  QTemporaryFile file(nativeFile(state_.tempRoot) + QStringLiteral("kelXXXX.tmp"));
  file.setAutoRemove(false);
  const QString path =
      file.open() ? windowsForm(QFileInfo(file.fileName()).absoluteFilePath()) : QString();
  vars_.EnsureDefined(ResultVariableName(f(1)), writer());
  vars_.SetVariable(ResultVariableName(f(1)), path, writer());
}

void Interpreter::cmdFileFolderExists() {
  vars_.EnsureDefined(f(1), writer());
  const QFileInfo info(nativeFile(vars_.NormalizePath(vars_.ExpandVariables(f(2)))));
  const bool found = TextToBool(f(3)) ? info.isFile() : info.isDir();
  vars_.SetVariable(f(1), BoolToText(found), writer());
}

void Interpreter::cmdCheckDiskSpace() {
  const DriveSpace space = GetDriveSpace(nativeFile(vars_.NormalizePath(f(2))));
  const qint64 bytes = TextToBool(f(3)) ? space.available : space.total;
  vars_.EnsureDefined(ResultVariableName(f(1)), writer());
  vars_.SetVariable(ResultVariableName(f(1)), QString::number(bytes), writer());
}

}  // namespace setup::script

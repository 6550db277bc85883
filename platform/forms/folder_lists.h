#pragma once
// The file-system lists: a folder list (the folders from the root down to
// the current one, then the current one's sub-folders; a click on one makes
// it current), a file list (the files of its folder that match its
// pattern), a drive list (the drives of the path service that are there,
// after the file system's own root) and a folder combo (the current folder
// with the folders above it, then the user's places: the home folder, the
// desktop and the drives; each shown by its whole path). Paths are native,
// UTF-8, except the drive list's roots, which are in Windows form ("C:\",
// "\" for the root). Change follows a new folder, drive or selected file,
// whether the user or the program chose it.

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "platform/forms/control.h"

namespace forms {

class DirListBox : public Control {
 public:
  DirListBox(Form& form, std::string name, int index = -1);

  // The current folder; setting one that is not a folder changes nothing.
  QString Path() const;
  bool Path(const QString& folder);
  // The rows as shown: the folders above and the current one, then its sub-folders.
  QStringList Rows() const;
  int ListIndex() const;  // the current folder's row
  // A row chosen as a click does: its folder becomes current.
  void ChooseRow(int row);

  std::function<void()> onChange;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void widgetCreated() override;
  void applyCaption() override {}

 private:
  void refill();
  QString path_;
  QStringList rows_;  // native folders
  int current_ = -1;
  bool syncing_ = false;
};

class FileListBox : public Control {
 public:
  FileListBox(Form& form, std::string name, int index = -1);

  // The folder listed; setting one that is not a folder changes nothing.
  QString Path() const;
  bool Path(const QString& folder);
  // The names shown: blank-separated patterns as in file names ("*.txt *.htm").
  QString Pattern() const;
  void Pattern(const QString& patterns);
  QStringList Files() const;  // the names listed, in name order
  // The selected file's name ("" for none), and the file chosen by name (any
  // case); false when the folder has no such file.
  QString FileName() const;
  bool FileName(const QString& name);
  int ListIndex() const;
  void ListIndex(int v);

  std::function<void()> onChange;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void widgetCreated() override;
  void applyCaption() override {}

 private:
  void refill();
  QString path_;
  QString pattern_ = QStringLiteral("*");
  QStringList files_;
  int selected_ = -1;
  bool syncing_ = false;
};

class DriveListBox : public Control {
 public:
  DriveListBox(Form& form, std::string name, int index = -1);

  // The roots listed: "\" (the file system's root), then "C:\" and the
  // other drives that are there, looked at anew by Refresh.
  QStringList Drives() const;
  void RefreshDrives();
  // The chosen drive's root ("C:\", "\"); "" when none.
  QString Drive() const;
  // Chooses the drive of a Windows path's first character: a letter, or "\"
  // (and "/") for the root. False when that drive is not listed.
  bool Drive(const QString& path);
  int ListIndex() const;
  void ListIndex(int v);
  // The chosen drive's folder, natively ("/" for the root).
  QString DriveFolder() const;

  std::function<void()> onChange;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void widgetCreated() override;
  void applyCaption() override {}

 private:
  void refill();
  QStringList drives_;
  int selected_ = -1;
  bool syncing_ = false;
};

class FolderComboBox : public Control {
 public:
  FolderComboBox(Form& form, std::string name, int index = -1);

  // The chosen folder; setting one that is not a folder changes nothing.
  QString Path() const;
  bool Path(const QString& folder);
  // The rows as listed: the folders from the root down to the chosen one,
  // then the places that are not among them.
  QStringList Rows() const;
  int ListIndex() const;  // the chosen folder's row
  // A row chosen as the user does: its folder becomes the chosen one.
  void ChooseRow(int row);

  std::function<void()> onChange;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void widgetCreated() override;
  void applyCaption() override {}

 private:
  void refill();
  QString path_;
  QStringList rows_;
  int depth_ = 0;  // the rows before this one are the chosen folder and those above it
  int current_ = -1;
  bool syncing_ = false;
};

}  // namespace forms

#pragma once
// The file-system lists: a folder list (the folders from the root down to
// the current one, then the current one's sub-folders; a click on one makes
// it current) and a file list (the files of its folder that match its
// pattern). Paths are native, UTF-8. Change follows a new folder or a new
// selected file, whether the user or the program chose it.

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

}  // namespace forms

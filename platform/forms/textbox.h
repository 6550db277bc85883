#pragma once
// Text box: single or multi-line text with selection, maximum length, a
// password character and a Change event.

#include <QStringList>

#include "platform/forms/control.h"

namespace forms {

class TextBox : public Control {
 public:
  TextBox(Form& form, std::string name, int index = -1);

  std::string Text() const;
  void Text(const std::string& v);
  std::string Caption() const override { return Text(); }
  void Caption(const std::string& v) override { Text(v); }

  bool MultiLine() const;  // design time
  void MultiLine(bool v);
  int ScrollBars() const;  // 0 none, 1 horizontal, 2 vertical, 3 both (design time)
  void ScrollBars(int v);
  int MaxLength() const;  // 0: no limit
  void MaxLength(int v);
  std::string PasswordChar() const;
  void PasswordChar(const std::string& v);
  bool Locked() const;
  void Locked(bool v);
  int Alignment() const;
  void Alignment(int v);
  int BorderStyle() const;
  void BorderStyle(int v);
  int SelStart() const;
  void SelStart(int v);
  int SelLength() const;
  void SelLength(int v);
  std::string SelText() const;
  void SelText(const std::string& v);

  // A multi-line box: whether the end of its text is in view (nothing is
  // left to scroll down to), and onScroll after its text moved in it or its
  // length changed. A click on the scroll bar's trough or arrows moves it
  // without telling: its mouse release (onMouseUp) follows.
  bool ScrolledToEnd() const;
  std::function<void()> onScroll;

  // A single-line box that offers the folders whose native paths begin with
  // what the user has typed, as the user types.
  bool AutoCompleteFolders() const;
  void AutoCompleteFolders(bool v);
  // The folders it would offer for a text: the sub-folders of the text's
  // folder part whose names begin with the rest (any case), in name order.
  static QStringList FolderCompletions(const QString& typed);

  std::function<void()> onChange;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void applyCaption() override;
  void applyColors() override;
  void widgetCreated() override;
  void setArrayChangeHook(std::function<void()> hook) override { onChange = std::move(hook); }

 private:
  void textEdited();
  struct Props {
    std::string text;
    bool multiLine = false;
    int scrollBars = 0;
    int maxLength = 0;
    std::string passwordChar;
    bool locked = false;
    int alignment = vbLeftJustify;
    int borderStyle = 1;
    int selStart = 0;
    int selLength = 0;
    bool completeFolders = false;
  } p_;
  void applyCompletion();
  bool syncing_ = false;
};

}  // namespace forms

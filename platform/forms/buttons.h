#pragma once
// Command buttons ("&" marks the access key; Default answers Enter, Cancel
// answers Escape), check boxes (Value 0, 1, 2) and option buttons (one of a
// container's option buttons is on at a time).

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace forms {

class CommandButton : public Control {
 public:
  CommandButton(Form& form, std::string name, int index = -1);

  bool Default() const;
  void Default(bool v);
  bool Cancel() const;
  void Cancel(bool v);
  // Value = true presses the button from code (raises Click).
  void Value(bool v);
  Picture picture() const;
  void picture(const Picture& p);

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void applyCaption() override;
  void widgetCreated() override;

 private:
  struct Props {
    bool isDefault = false;
    bool isCancel = false;
    Picture picture;
  } p_;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& form, std::string name, int index = -1);

  int Value() const;  // vbUnchecked, vbChecked, vbGrayed
  void Value(int v);  // a change raises Click
  int Alignment() const;
  void Alignment(int v);

 protected:
  CheckBox(Form& form, ControlKind kind, std::string name, int index);
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void applyCaption() override;
  void widgetCreated() override;

 private:
  struct Props {
    int value = vbUnchecked;
    int alignment = vbLeftJustify;
  } p_;
  bool syncing_ = false;
};

class OptionButton : public Control {
 public:
  OptionButton(Form& form, std::string name, int index = -1);

  bool Value() const;
  // Setting true turns the container's other option buttons off and raises Click.
  void Value(bool v);
  int Alignment() const;
  void Alignment(int v);

 protected:
  OptionButton(Form& form, ControlKind kind, std::string name, int index);
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void applyCaption() override;
  void widgetCreated() override;

 private:
  void turnOthersOff();
  struct Props {
    bool value = false;
    int alignment = vbLeftJustify;
  } p_;
  bool syncing_ = false;
};

}  // namespace forms

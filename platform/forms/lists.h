#pragma once
// List box and combo box: lists of 8-bit texts with ItemData, the selected
// index (ListIndex, -1 for none) and Click when the selection changes.

#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

class ListBox : public Control {
 public:
  ListBox(Form& form, std::string name, int index = -1);

  // AddItem text, [index]; a negative index appends (sorted lists insert in order).
  void AddItem(const std::string& text, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  std::string List(int index) const;
  void List(int index, const std::string& text);
  int ListIndex() const;
  void ListIndex(int v);  // raises Click when it changes
  long ItemData(int index) const;
  void ItemData(int index, long v);
  bool Selected(int index) const;
  void Selected(int index, bool v);
  int SelCount() const;
  int MultiSelect() const;  // 0 none, 1 simple, 2 extended (design time)
  void MultiSelect(int v);
  bool Sorted() const;  // design time
  void Sorted(bool v);
  int TopIndex() const;
  void TopIndex(int v);
  int NewIndex() const;
  // The text of the selected item ("" for none).
  std::string Text() const;
  std::string Caption() const override { return Text(); }

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void widgetCreated() override;
  void applyCaption() override {}

 private:
  void refill();
  void selectionFromWidget();
  struct Item {
    std::string text;
    long data = 0;
    bool selected = false;
  };
  struct Props {
    std::vector<Item> items;
    int listIndex = -1;
    int multiSelect = 0;
    bool sorted = false;
    int topIndex = 0;
    int newIndex = -1;
  } p_;
  bool syncing_ = false;
};

class ComboBox : public Control {
 public:
  ComboBox(Form& form, std::string name, int index = -1);

  // 0 drop-down combo, 1 simple combo, 2 drop-down list (design time).
  int Style() const;
  void Style(int v);
  void AddItem(const std::string& text, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  std::string List(int index) const;
  void List(int index, const std::string& text);
  int ListIndex() const;
  void ListIndex(int v);  // raises Click when it changes
  long ItemData(int index) const;
  void ItemData(int index, long v);
  bool Sorted() const;
  void Sorted(bool v);
  int NewIndex() const;
  std::string Text() const;
  void Text(const std::string& v);
  std::string Caption() const override { return Text(); }
  void Caption(const std::string& v) override { Text(v); }

  std::function<void()> onChange;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void widgetCreated() override;
  void applyCaption() override;
  void setArrayChangeHook(std::function<void()> hook) override { onChange = std::move(hook); }

 private:
  void refill();
  struct Item {
    std::string text;
    long data = 0;
  };
  struct Props {
    std::vector<Item> items;
    int style = 0;
    int listIndex = -1;
    bool sorted = false;
    int newIndex = -1;
    std::string text;
  } p_;
  bool syncing_ = false;
};

}  // namespace forms

#pragma once
// Control arrays: controls of one name told apart by Index, sharing their
// event handlers (which receive the index). Elements made in design() exist
// from each load; Load(i) adds an element at run time as a hidden copy of the
// lowest one, Unload(i) removes a run-time element.
//
//   ControlArray<Label> Label1{*this, "Label1"};
//   ... in design():  Label1.add(0).Caption("out of 5");
//   ... anywhere:     Label1[0].Caption();  Label1.onClick = [](int i) {...};

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace forms {

class ControlArrayBase {
 public:
  ControlArrayBase(Form& form, std::string name);
  virtual ~ControlArrayBase();
  ControlArrayBase(const ControlArrayBase&) = delete;
  ControlArrayBase& operator=(const ControlArrayBase&) = delete;

  const std::string& Name() const { return name_; }
  Form& parentForm() const { return form_; }
  int Count() const;
  int LBound() const;  // throws RuntimeError 340 when empty
  int UBound() const;
  bool exists(int index) const;
  std::vector<int> indexes() const;
  // The element (nullptr when missing) and all elements, as they are now
  // (these two do not load the form).
  Control* element(int index) const;
  std::vector<Control*> elements() const;

  // Shared event handlers, given the element's index.
  std::function<void(int index)> onClick;
  std::function<void(int index)> onDblClick;
  std::function<void(int index)> onGotFocus;
  std::function<void(int index)> onLostFocus;
  std::function<void(int index)> onChange;
  std::function<void(int index, int button, int shift, float x, float y)> onMouseDown;
  std::function<void(int index, int button, int shift, float x, float y)> onMouseUp;
  std::function<void(int index, int button, int shift, float x, float y)> onMouseMove;
  std::function<void(int index, int& keyCode, int shift)> onKeyDown;
  std::function<void(int index, int& keyCode, int shift)> onKeyUp;
  std::function<void(int index, int& keyAscii)> onKeyPress;
  std::function<void(int index)> onTimer;

  // Layer internals.
  void clearAll();  // on unload
  bool hasRuntimeElements() const;

 protected:
  Control& insert(int index, std::unique_ptr<Control> element, bool runtime);
  void remove(int index);
  void wire(Control& c);
  Control& requireElement(int index) const;

 private:
  Form& form_;
  std::string name_;
  std::map<int, std::unique_ptr<Control>> elements_;
  std::map<int, bool> runtime_;
};

// Copies an element's properties (all but Index, Visible and TabIndex) from another.
void copyControlProperties(Control& to, const Control& from);

template <class T>
class ControlArray : public ControlArrayBase {
 public:
  ControlArray(Form& form, std::string name) : ControlArrayBase(form, std::move(name)) {}

  // Design time: adds element `index` (raises 360 when it exists).
  T& add(int index) {
    detail::nextControlIsArrayElement();
    auto e = std::unique_ptr<T>(new T(parentForm(), Name(), index));
    return static_cast<T&>(insert(index, std::move(e), false));
  }
  // Run time: Load Name(index), a hidden copy of the lowest element.
  T& Load(int index) {
    parentForm().ensureLoaded();
    Control& first = requireElement(LBound());
    detail::nextControlIsArrayElement();
    auto e = std::unique_ptr<T>(new T(parentForm(), Name(), index));
    copyControlProperties(*e, first);
    return static_cast<T&>(insert(index, std::move(e), true));
  }
  // Run time: Unload Name(index) (only elements loaded at run time; else 362).
  void Unload(int index) { remove(index); }

  // Name(index); raises 340 when the element does not exist.
  T& operator[](int index) const {
    parentForm().ensureLoaded();
    return static_cast<T&>(requireElement(index));
  }
  T* get(int index) const { return static_cast<T*>(element(index)); }
};

}  // namespace forms

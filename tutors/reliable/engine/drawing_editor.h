#pragma once
// The drawing tools of the work area without their windows: choosing a tool,
// the gestures of Move, Component, BackUp, Switch, Line, Edit and Erase by
// mouse or keyboard, the one-step Undo, Clear, and which tools may be used.
// Values are asked through the host (the input dialog), refusals told
// through it.

#include <string>

#include "tutors/reliable/engine/drawing.h"

namespace reliable {

enum Tool { kNoTool = -1, kMove = 0, kComponent, kBackUp, kSwitch, kLine, kEdit, kErase, kUndo };

class EditorHost {
 public:
  virtual ~EditorHost() = default;
  // The input dialog for a request ("1" component, "2" backup, "3" switch
  // ends, "4" line ends, "5<id>" edit an object, "6" switch, "7<id>" edit a
  // switch); empty when cancelled.
  virtual std::string Input(const std::string& request) = 0;
  virtual int Message(const std::string& text, int flags) = 0;
  virtual void Beep() = 0;
  // The box of a new object drawn where it goes, before its reliability is asked.
  virtual void Provisional(double x, double y, bool component) = 0;
};

struct ToolStates {
  bool enabled[8] = {};
  bool clear = false;
};

class DrawingEditor {
 public:
  explicit DrawingEditor(EditorHost& host) : host_(host) {}

  Drawing objects;
  Drawing undoObjects;
  bool undoAvailable = false;  // the Undo button's tag "1"
  int tool = kNoTool;
  int previousTool = kNoTool;
  int editSwitchSlot = -1;

  // The drag state: what is being shown while a gesture goes on.
  bool dragging = false;
  Point start, pointer;
  int linkFrom = 0, linkTo = 0, selected = 0;
  int tooCloseCount = 0;
  // The keyboard cross-hair (the axes' crossing).
  Point cross{2025, 585};

  // A new problem: nothing drawn, nothing to undo.
  void Reset();
  void ChooseTool(int t);
  void Press(int button, double x, double y);
  void Drag(double x, double y);
  void Release(int button, double x, double y);
  void Key(int key);  // 13 Enter, 27 Esc, 37..40 the arrows
  void Undo();
  void Clear();
  ToolStates States() const;
  // The width of a text in work-area units, for the switch labels.
  std::function<double(const std::string&)> textWidth = [](const std::string& t) {
    return 60.0 * static_cast<double>(t.size());
  };
  double textHeight = 200;

 private:
  void clearDrag();
  void snapshot();
  void startGesture(double x, double y);
  void finish();
  void finishMove();
  void finishPlace();
  void finishLink();
  void finishEdit();
  void finishErase();
  bool readReliability(const std::string& answer, Single& value, bool notNumberText);
  EditorHost& host_;
};

}  // namespace reliable

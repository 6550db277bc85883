#pragma once
// Tree view: nodes of 8-bit texts under one another, each with a check mark
// (unchecked, checked or partly checked), an icon and a note shown in a
// column beside its text; one node is selected. NodeCheck raises
// onNodeCheck when the user changes a mark (a program setting it raises
// nothing); onNodeClick follows the selection; onNodeMenu asks for a node's
// pop-up menu.

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace forms {

class TreeView : public Control {
 public:
  enum Check { Unchecked = 0, Checked = 1, Partly = 2 };

  TreeView(Form& form, std::string name, int index = -1);

  // A node under parent (-1: a root), after its last child; gives its index,
  // which stays the node's (nodes are numbered as they were added).
  int AddNode(int parent, const std::string& text);
  void Clear();
  int NodeCount() const;
  std::string NodeText(int node) const;
  void NodeText(int node, const std::string& text);
  int NodeParent(int node) const;
  std::vector<int> NodeChildren(int node) const;  // -1: the roots
  // The texts from the root to the node joined by "\".
  std::string NodePath(int node) const;
  // The node of that path (any case), -1 when none.
  int FindPath(const std::string& path) const;
  int NodeCheck(int node) const;
  void NodeCheck(int node, int check);
  Picture NodeIcon(int node) const;
  void NodeIcon(int node, const Picture& icon);
  std::string NodeNote(int node) const;
  void NodeNote(int node, const std::string& note);
  bool Expanded(int node) const;
  void Expanded(int node, bool v);
  int SelectedNode() const;  // -1 for none
  void SelectedNode(int node);
  bool CheckBoxes() const;
  void CheckBoxes(bool v);
  // A mark as the user would set it: as a click does, raising onNodeCheck.
  void UserCheck(int node, int check);

  std::function<void(int)> onNodeCheck;
  std::function<void(int)> onNodeClick;
  // The right mouse button or the menu key on a node (its index).
  std::function<void(int)> onNodeMenu;

 protected:
  QWidget* createWidget(QWidget* parent) override;
  void resetProperties() override;
  void copyOwnProperties(const Control& from) override;
  void widgetCreated() override;
  void applyCaption() override {}

 private:
  void refill();
  void applyNode(int node);
  void checkNode(int node) const;
  struct Node {
    std::string text;
    int parent = -1;
    int check = Unchecked;
    Picture icon;
    std::string note;
    bool expanded = true;
  };
  struct Props {
    std::vector<Node> nodes;
    int selected = -1;
    bool checkBoxes = true;
  } p_;
  bool syncing_ = false;
};

}  // namespace forms

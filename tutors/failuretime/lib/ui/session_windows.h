#pragma once
// The windows of a practice or certification session: the Data window with
// the problem, the Answer window with the question of the part, the answer
// box and its buttons, and the Question window that counts the problems in
// practice. They show what the session leaves; the Answer window filters
// what the student types and hands the text to the session.

#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"

namespace failuretime::ui {

class FailureTutor;

// frmProblem, "Data".
class DataWindow : public forms::Form {
 public:
  DataWindow();
  forms::Label Label2{*this, "Label2"};
  forms::Label lblProblem{*this, "lblProblem"};

 protected:
  void design() override;
};

// frmQuestion, "Question": the problem's number of the practice session.
class QuestionWindow : public forms::Form {
 public:
  QuestionWindow();
  void ShowNumber(int number, int of);

 protected:
  void design() override;
};

// frmAnswer, captioned with what the part asks for.
class AnswerWindow : public forms::Form {
 public:
  explicit AnswerWindow(FailureTutor& app);

  forms::Label lblStep{*this, "lblStep"};
  forms::Label lblQuestion{*this, "lblQuestion"};
  forms::Label Label1{*this, "Label1"};
  forms::TextBox txtAns{*this, "txtAns"};
  forms::Label Label2{*this, "Label2"};
  forms::Label lblAns{*this, "lblAns"};
  forms::CommandButton cmdHelp{*this, "cmdHelp"};
  forms::CommandButton cmdSubmit{*this, "cmdSubmit"};
  forms::CommandButton cmdTutor{*this, "cmdTutor"};
  forms::CommandButton cmdExit{*this, "cmdExit"};

  // Types text into the answer box key by key through the key filter, as the
  // student would (the window script).
  void TypeKeys(const std::string& text);
  // Empties the answer box.
  void ClearEntry();

  std::string LastGoodAnswerText;

 protected:
  void design() override;

 private:
  void loaded();
  void keyPressed(int& key);
  void keyDown(int& key, int shift);
  void changed();
  bool pasteRefused();
  FailureTutor& app_;
  bool restoring_ = false;
};

}  // namespace failuretime::ui

#pragma once
// The small session windows of the decision tutors: the practice counters
// of problems and steps (a number in blue and " of " the total), and the
// certification's score board (question, step, strikes allowed, strikes).

#include <string>

#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace payoff::ui {

class CounterWindow : public forms::Form {
 public:
  CounterWindow(std::string name, std::string caption, double top);
  // Clears the window and prints "  " and `number` in blue, then " of " and `total`.
  void ShowCount(int number, int total);
  int number() const { return number_; }
  int total() const { return total_; }

 protected:
  void design() override;

 private:
  std::string caption_;
  double top_;
  int number_ = 0, total_ = 0;
};

class ScoreBoardWindow : public forms::Form {
 public:
  explicit ScoreBoardWindow(std::string name = "ScoreBoard");

  forms::Label question{*this, "question"};
  forms::Label currentQnum{*this, "currentQnum"};
  forms::Label outof{*this, "outof"};
  forms::Label No_questions{*this, "No_questions"};
  forms::Label label1{*this, "label1"};
  forms::Label lblstep{*this, "lblstep"};
  forms::Label Label2{*this, "Label2"};
  forms::Label Label4{*this, "Label4"};
  forms::Label strikesallowed{*this, "strikesallowed"};
  forms::Label MaxStrikes{*this, "MaxStrikes"};
  forms::Label Strikes{*this, "Strikes"};
  forms::Label Nostrikes{*this, "Nostrikes"};

  // The board's rows as it shows them (the transcript's score board).
  std::vector<std::vector<std::string>> rows() const;

 protected:
  void design() override;
};

}  // namespace payoff::ui

#pragma once
// Explain Error's printing on threepoint's Tutor window: the explanation's
// sink over the window's page surface, its drawing box and its curves.

#include <functional>
#include <string>

#include "tutors/threepoint/content/explain.h"

namespace threepoint::content {

class TutorWindow;

class WindowExplainSink final : public explain::ExplainSink {
 public:
  // Draws a picture of the explanation into the window's drawing box (the
  // program knows the drawings); the sink places and shows the box.
  using PictureHook = std::function<void(explain::Picture picture, const std::string& letters)>;
  WindowExplainSink(TutorWindow& window, PictureHook picture);

  void ClearText() override;
  void Part(int column, const std::string& text, forms::Color colour) override;
  void PartAtX(double x, const std::string& text, forms::Color colour) override;
  void SymbolPart(int column, const std::string& font, int code, forms::Color colour) override;
  void UnderlinedPart(const std::string& text) override;
  void EndLine() override;
  void Bold(bool on) override;
  double CurrentX() const override;
  double CurrentY() const override;
  void SetY(double y) override;
  void Down(double pixels) override;
  double TextWidth(const std::string& text) const override;
  void HideDrawArea() override;
  void ShowPicture(explain::Picture picture, int left, int top,
                   const std::string& letters) override;
  void Curve(double x, forms::Color left, forms::Color middle, forms::Color right, float z1,
             float z2, const std::string& leftLabel, const std::string& middleLabel,
             const std::string& rightLabel) override;
  float XFactor() const override;
  float YFactor() const override;

 private:
  TutorWindow& w_;
  PictureHook picture_;
};

}  // namespace threepoint::content

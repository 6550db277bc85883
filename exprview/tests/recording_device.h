#pragma once
// A Device with fixed metrics that records what is drawn: for tests and the
// fuzzer. A font's cell height is what was asked for, its ascent four fifths
// of it and its average width half of it; character widths come from a small
// fixed table. Every created, selected and deleted font and pen is counted.

#include <map>
#include <string>
#include <vector>

#include "exprview/device.h"

namespace exprview::testing {

class RecordingDevice : public Device {
 public:
  explicit RecordingDevice(int height = 16, std::string face = "MS Sans Serif", int weight = 400);

  TextMetrics textMetrics() const override;
  std::string textFace() const override;
  std::optional<int> charWidth(unsigned char ch) const override;
  FontHandle createFont(const FontRequest& request) override;
  FontHandle selectFont(FontHandle font) override;
  void deleteFont(FontHandle font) override;
  PenHandle createPen(Colour colour) override;
  PenHandle selectPen(PenHandle pen) override;
  void deletePen(PenHandle pen) override;
  Colour textColour() const override { return textColour_; }
  void setTextColour(Colour colour) override { textColour_ = colour; }
  bool textAlignRight() const override { return alignRight_; }
  void setTextAlignRight(bool right) override { alignRight_ = right; }
  void moveTo(int x, int y) override;
  void lineTo(int x, int y) override;
  void arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
           int yEnd) override;
  void textOut(int x, int y, std::string_view bytes) override;
  int pixelsPerInchX() const override { return dpi_; }
  int pixelsPerInchY() const override { return dpi_; }
  void invalidateWindow() override { ++invalidations; }

  // The width a character has in a font of this height.
  static int widthOf(unsigned char ch, int height);

  void setDpi(int dpi) { dpi_ = dpi; }
  // The font selected now (the entry font is handle 0).
  FontHandle selectedFont() const { return selectedFont_; }
  const FontRequest& selectedRequest() const;

  // What was drawn, one line a call: "line 3,4-10,4 #0000ff",
  // "arc ... #..", "text 3,4 'V' #000000 16/MS Sans Serif/400/i".
  std::vector<std::string> calls;
  int invalidations = 0;
  int liveFonts = 0, maxLiveFonts = 0, livePens = 0, maxLivePens = 0;
  // Faults of the caller: deleting a selected or unknown object.
  int faults = 0;

 private:
  std::string penText() const;
  std::map<FontHandle, FontRequest> fonts_;
  std::map<PenHandle, Colour> pens_;
  FontHandle selectedFont_ = 0;
  PenHandle selectedPen_ = 0;
  int next_ = 1;
  Colour textColour_ = 0;
  bool alignRight_ = false;
  int dpi_ = 96;
  int x_ = 0, y_ = 0;
};

// "#rrggbb" of a colour reference.
std::string colourText(Colour colour);

}  // namespace exprview::testing

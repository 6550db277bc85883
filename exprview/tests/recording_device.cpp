/*
 * Answers metrics from the selected font's request and turns each line, arc and text into one
 * string in calls, so tests can compare drawings as text. Fonts and pens live in maps under their
 * handles, and the counters follow their creation and deletion. Handle 0 is special in both: the
 * entry font, stored by the constructor, and the default pen, which has no map entry. A caller
 * creates, selects, draws, selects something else and then deletes; deleting what is still
 * selected counts as a fault.
 */
#include "exprview/tests/recording_device.h"

#include <cstdio>
#include <string_view>

namespace exprview::testing {

std::string colourText(Colour colour) {
  // Tested first, as the marker for "no colour" would otherwise be printed as if it were one.
  if (colour == kNoColour) return "none";
  const auto c = std::uint32_t(colour);
  char text[16];
  // Red sits in the lowest byte: 0x0000ff becomes "#ff0000".
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
  return text;
}

RecordingDevice::RecordingDevice(int height, std::string face, int weight) {
  FontRequest entry;
  entry.height = height;
  entry.face = std::move(face);
  entry.weight = weight;
  // Stored without raising liveFonts, so a caller that cleans up ends at 0. Created handles start
  // at 1 and cannot replace it.
  fonts_[0] = entry;
}

// at() would throw for an unknown handle, but selectFont accepts only known ones and deleteFont
// refuses the selected one, so the lookup succeeds.
const FontRequest& RecordingDevice::selectedRequest() const { return fonts_.at(selectedFont_); }

TextMetrics RecordingDevice::textMetrics() const {
  const FontRequest& f = selectedRequest();
  TextMetrics m;
  m.height = f.height;
  m.descent = f.height / 5;
  // Taken as the remainder, so ascent and descent add up to the height despite integer division:
  // 16 gives 3 and 13.
  m.ascent = f.height - m.descent;
  m.averageWidth = f.height / 2 > 0 ? f.height / 2 : 1;
  m.weight = f.weight;
  m.italic = f.italic;
  m.underline = f.underline;
  m.strikeOut = f.strikeOut;
  return m;
}

std::string RecordingDevice::textFace() const { return selectedRequest().face; }

int RecordingDevice::widthOf(unsigned char ch, int height) {
  static constexpr std::string_view narrow = "il.,;:'|!1";
  static constexpr std::string_view wide = "mwMW";
  int units = 8;
  // The order matters: M and W are capitals too and would get 10 units if the range test came
  // first.
  if (narrow.find(char(ch)) != std::string_view::npos)
    units = 4;
  else if (wide.find(char(ch)) != std::string_view::npos)
    units = 12;
  else if (ch >= 'A' && ch <= 'Z')
    units = 10;
  // Units are sixteenths of the height: 'a' is 8 pixels wide at height 16 and 11 * 8 / 16 = 5 at
  // height 11. Tiny fonts still get 1 pixel.
  const int width = height * units / 16;
  return width > 0 ? width : 1;
}

std::optional<int> RecordingDevice::charWidth(unsigned char ch) const {
  if (ch == 0x7f) return std::nullopt;  // a code the font does not answer for
  return widthOf(ch, selectedRequest().height);
}

FontHandle RecordingDevice::createFont(const FontRequest& request) {
  // Fonts and pens draw from one counter, so a pen handle passed as a font is unknown and shows up
  // as a fault.
  const FontHandle handle = next_++;
  fonts_[handle] = request;
  ++liveFonts;
  if (liveFonts > maxLiveFonts) maxLiveFonts = liveFonts;
  return handle;
}

FontHandle RecordingDevice::selectFont(FontHandle font) {
  if (!fonts_.count(font)) {
    ++faults;
    return selectedFont_;
  }
  const FontHandle previous = selectedFont_;
  selectedFont_ = font;
  return previous;
}

void RecordingDevice::deleteFont(FontHandle font) {
  // A refused deletion changes nothing, so the font stays in liveFonts and the mistake shows in
  // both counters.
  if (font == 0 || font == selectedFont_ || !fonts_.count(font)) {
    ++faults;
    return;
  }
  fonts_.erase(font);
  --liveFonts;
}

PenHandle RecordingDevice::createPen(Colour colour) {
  const PenHandle handle = next_++;
  pens_[handle] = colour;
  ++livePens;
  if (livePens > maxLivePens) maxLivePens = livePens;
  return handle;
}

PenHandle RecordingDevice::selectPen(PenHandle pen) {
  // Unlike a font, pen 0 is valid without a map entry; selecting it goes back to the default pen.
  if (pen != 0 && !pens_.count(pen)) {
    ++faults;
    return selectedPen_;
  }
  const PenHandle previous = selectedPen_;
  selectedPen_ = pen;
  return previous;
}

void RecordingDevice::deletePen(PenHandle pen) {
  if (pen == 0 || pen == selectedPen_ || !pens_.count(pen)) {
    ++faults;
    return;
  }
  pens_.erase(pen);
  --livePens;
}

std::string RecordingDevice::penText() const {
  const auto it = pens_.find(selectedPen_);
  return it == pens_.end() ? "default" : colourText(it->second);
}

void RecordingDevice::moveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void RecordingDevice::lineTo(int x, int y) {
  calls.push_back("line " + std::to_string(x_) + "," + std::to_string(y_) + "-" +
                  std::to_string(x) + "," + std::to_string(y) + " " + penText());
  // The end becomes the current position, so a following lineTo continues from there. An arc
  // leaves the position alone.
  x_ = x;
  y_ = y;
}

void RecordingDevice::arc(int left, int top, int right, int bottom, int xStart, int yStart,
                          int xEnd, int yEnd) {
  calls.push_back("arc " + std::to_string(left) + "," + std::to_string(top) + "," +
                  std::to_string(right) + "," + std::to_string(bottom) + " from " +
                  std::to_string(xStart) + "," + std::to_string(yStart) + " to " +
                  std::to_string(xEnd) + "," + std::to_string(yEnd) + " " + penText());
}

void RecordingDevice::textOut(int x, int y, std::string_view bytes) {
  const FontRequest& f = selectedRequest();
  // x is recorded as passed, even with right alignment; the trailing " right" is what tells the
  // two cases apart.
  calls.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " '" +
                  std::string(bytes) + "' " + colourText(textColour_) + " " +
                  std::to_string(f.height) + "/" + f.face + "/" + std::to_string(f.weight) +
                  (f.italic ? "/i" : "") + (alignRight_ ? " right" : ""));
}

}  // namespace exprview::testing

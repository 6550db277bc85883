#pragma once
// The expression display: lays out and draws formulas written in the caret
// markup ("^[^SVariance^Q^]" is the square root of the word Variance) on a
// Device. The ten members keep the names and meaning they have for the
// programs that use them; the settings they change are process-wide
// (settings.h). A failing DisplayText shows exactly one message box titled
// "DisplayText DLL" and returns false; no error leaves the call.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "exprview/device.h"
#include "exprview/settings.h"

namespace exprview {

// Title of every message box of the expression display.
inline constexpr std::string_view kMessageTitle = "DisplayText DLL";

// Where failure messages go: by default a modal message box of the layer with
// an error icon and an OK button; tests install a recording sink.
using MessageSink = std::function<void(std::string_view text)>;
void setMessageSink(MessageSink sink);
// The layer's message box (the default sink).
void showLayerMessage(std::string_view text);

// The markup is limited to this many bytes; longer texts fail with a message.
inline constexpr std::size_t kMaxMarkupBytes = 4096;

// Optional arguments of DisplayText, as the callers pass them.
struct DisplayOptions {
  std::int16_t isItalic = 0;           // non-zero: letters are plain, no italics
  std::int16_t scaledExpFontSize = 0;  // accepted; no effect
  bool avoidPrint = false;             // measure and place only
};

class ExprView {
 public:
  bool SetExpoColorPalette(std::int32_t lngColorVal);
  // True when the characters were added; nullopt (Empty) when refused.
  std::optional<bool> SetCharColorPalette(std::string_view strCharString, std::int32_t lngColorVal,
                                          std::int16_t intExpFlag);
  bool AddSpeclChar(std::string_view strFontName, std::string_view strCharCode,
                    std::int32_t lngIndex);
  void SetItalicCharacters(std::string_view strItalicChars);
  bool SetNthRootIndexColorPalette(std::int32_t lngColorVal);
  void SetResolutionFactor(float sngFontFactor);
  bool FreeColorPalette();
  std::int16_t AddColor(std::int32_t lngColorVal, double lngIndex);
  // Lays out and (unless options.avoidPrint) draws one expression on `dc`.
  // Width, height and (when given) top are written only on success.
  bool DisplayText(Device& dc, std::string_view strTextString, float sngXCord, float sngYCord,
                   std::int16_t lngExponentSize, float& sngTextWidth, float& sngTextHeight,
                   std::int16_t intTextAlign, std::int16_t intMapModeVal,
                   const DisplayOptions& options = {}, float* sngTopYvalue = nullptr);
  void SetStrikeColor(std::int32_t lngColor);
};

}  // namespace exprview

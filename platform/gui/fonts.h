#pragma once
// The suite's font faces mapped onto installed fonts, sizes in points, and the
// byte -> Unicode tables of the faces whose byte codes are not Windows-1252
// ("Symbol" with the Adobe Symbol encoding, and private faces that a program
// registers).

#include <QFont>
#include <QString>
#include <array>
#include <string>
#include <string_view>

namespace platform::gui {

struct FontSpec {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;

  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// Installed family for a suite face, case-insensitively: "MS Sans Serif",
// "Small Fonts", "Arial" -> Liberation Sans; "Times New Roman" -> Liberation
// Serif; "Courier New" -> Liberation Mono; "Symbol" -> DejaVu Serif; a face
// registered with setFaceFamily -> its family; an installed family of the same
// name -> itself; anything else -> Liberation Sans.
QString installedFamily(std::string_view face);

// Whether a face is one the old system has only as a bitmap font at fixed
// sizes ("MS Sans Serif", "MS Serif", "System", "Small Fonts", "Courier",
// "Fixedsys", "Terminal", "Helv", "Tms Rmn"), case-insensitively. The library
// dialogs draw the other, scalable faces ("Microsoft Sans Serif", "Arial",
// ...) smoothed, as the old system draws its outline fonts.
bool isBitmapFace(std::string_view face);

// Maps a face (e.g. the suite's custom face) to an installed family.
void setFaceFamily(std::string_view face, const QString& family);

// A font for a device of the given dots per inch: pixel size = size * dpi / 72
// rounded, as the old system rounds; never anti-aliased, so drawings are exact.
QFont makeFont(const FontSpec& spec, double dpi);
// The same at the screen's logical DPI (screenMetrics()).
QFont makeFont(const FontSpec& spec);

// A font's average character width in whole pixels as the old system's text
// metrics give it and count print columns and tab stops by: the width of the
// letter "x". (The substitute faces' own average, taken over all their glyphs
// with capitals and wide signs, is about a seventh wider, and sets every
// column too far right.) Never below 1.
int averageCharWidth(const QFont& font);

// Byte -> Unicode table of a face; 0 marks a byte that draws nothing.
using GlyphTable = std::array<char32_t, 256>;

// The Adobe Symbol encoding (Greek letters at the Latin positions, math signs).
const GlyphTable& symbolGlyphs();

// The suite's private face "custom" that the lesson programs draw their
// relation signs and marker arrows with: ASCII and Latin-1 at their own
// codes, 0xC0 "at least", 0xC1 "at most", 0x82 "not equal", and the arrow
// parts 0xD6 (head), 0xD7 (stem), 0xD8 (corner) and 0xD9 (tail).
const GlyphTable& customFaceGlyphs();

// Registers a private face's table (and the family that draws it). A later
// registration of the same face replaces the earlier one.
void registerPrivateFont(std::string_view face, const GlyphTable& table,
                         const QString& family = {});

// True for faces whose bytes go through a table rather than Windows-1252.
bool faceHasGlyphTable(std::string_view face);

// Unicode for 8-bit text printed in a face: through the face's table, or as
// Windows-1252 for ordinary faces. Bytes that draw nothing are dropped.
QString decodeForFace(std::string_view face, std::string_view bytes);

// 8-bit text of a face from Unicode, the way back of decodeForFace: a
// character the face's table holds gives its byte, any other is written as
// Windows-1252.
std::string encodeForFace(std::string_view face, const QString& text);

// Loads a font file (TrueType/OpenType) for this process, as adding a font
// resource does. Returns the number of families added (0 when unreadable).
int addFontResource(const QString& path);

}  // namespace platform::gui

/*
 * Maps the suite's face names to font families, builds fonts from them and converts text between
 * Unicode and a face's 8-bit codes. Names pass through one normalising function before a lookup,
 * so registration and queries agree on case and outer blanks. Registered families and glyph tables
 * live in one process-wide map behind a mutex, while the Symbol table is chosen by name ahead of
 * that map. Faces without a table are converted as Windows-1252.
 */
#include "platform/gui/fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <cmath>
#include <map>
#include <mutex>

#include "platform/base/text.h"
#include "platform/gui/screen.h"

namespace platform::gui {
namespace {

// The family may be empty: the face then has a glyph table, but its family is looked for further
// along the search in installedFamily.
struct PrivateFace {
  GlyphTable table{};
  QString family;
};

// The process's font map: face substitutes and private glyph tables, keyed by
// the face name in lower case.
struct FontMap {
  std::mutex mutex;
  std::map<std::string, QString> families;
  std::map<std::string, PrivateFace> privateFaces;
};

// Created on first use, so a registration made during static initialisation finds it ready.
// Callers must hold the mutex for as long as they use an iterator or reference into the maps.
FontMap& fontMap() {
  static FontMap map;
  return map;
}

// " Arial " and "ARIAL" both become "arial". Map entries must be stored and looked up under this
// form, or they will not be found.
std::string key(std::string_view face) {
  std::string k = platform::text::toLowerCp1252(face);
  while (!k.empty() && k.back() == ' ') k.pop_back();
  while (!k.empty() && k.front() == ' ') k.erase(k.begin());
  return k;
}

// Expects a name already normalised by key(); null means there is no fixed substitute and the
// search goes on.
const char* builtInFamily(const std::string& k) {
  if (k == "ms sans serif" || k == "microsoft sans serif" || k == "ms shell dlg" ||
      k == "small fonts" || k == "arial" || k == "ms serif" || k == "system" || k == "helv" ||
      k == "helvetica" || k == "tahoma" || k == "verdana")
    return "Liberation Sans";
  if (k == "times new roman" || k == "times" || k == "tms rmn") return "Liberation Serif";
  if (k == "courier new" || k == "courier" || k == "fixedsys" || k == "terminal")
    return "Liberation Mono";
  if (k == "symbol") return "DejaVu Serif";
  return nullptr;
}

// False before the application object exists and in a program without a GUI; the font database
// must not be asked then.
bool guiRunning() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

void setFaceFamily(std::string_view face, const QString& family) {
  FontMap& m = fontMap();
  std::lock_guard lock(m.mutex);
  m.families[key(face)] = family;
}

bool isBitmapFace(std::string_view face) {
  const std::string k = key(face);
  for (const char* bitmap : {"ms sans serif", "ms serif", "system", "small fonts", "courier",
                             "fixedsys", "terminal", "helv", "tms rmn"})
    if (k == bitmap) return true;
  return false;
}

// The order decides: a family set by setFaceFamily wins over a private face's, then come the fixed
// substitutes, then an installed font of that name. "Arial" therefore gives Liberation Sans even
// where Arial itself is installed. The inner block releases the lock before the font database is
// asked.
QString installedFamily(std::string_view face) {
  const std::string k = key(face);
  {
    FontMap& m = fontMap();
    std::lock_guard lock(m.mutex);
    if (auto it = m.families.find(k); it != m.families.end()) return it->second;
    if (auto it = m.privateFaces.find(k);
        it != m.privateFaces.end() && !it->second.family.isEmpty())
      return it->second.family;
  }
  if (const char* family = builtInFamily(k)) return QString::fromLatin1(family);
  const QString name = platform::text::fromCp1252(face).trimmed();
  if (!name.isEmpty() && guiRunning() && QFontDatabase::hasFamily(name)) return name;
  return QStringLiteral("Liberation Sans");
}

QFont makeFont(const FontSpec& spec, double dpi) {
  QFont font(installedFamily(spec.name));
  // A size of zero or less means the default 8.25 points, which at 96 dpi is 8.25 * 96 / 72 = 11
  // pixels.
  const double points = spec.size > 0 ? spec.size : 8.25;
  const long pixels = std::lround(points * dpi / 72.0);
  // Qt refuses a pixel size of zero or less, so tiny sizes stop at 1.
  font.setPixelSize(pixels < 1 ? 1 : int(pixels));
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  font.setStrikeOut(spec.strikeout);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  // Without kerning a text's width is the sum of its letters' advances; layout_check.cpp counts on
  // this when it places letters one by one.
  font.setKerning(false);
  return font;
}

QFont makeFont(const FontSpec& spec) { return makeFont(spec, screenMetrics().dpiY()); }

int averageCharWidth(const QFont& font) {
  const int width = QFontMetrics(font).horizontalAdvance(QLatin1Char('x'));
  return width < 1 ? 1 : width;
}

void registerPrivateFont(std::string_view face, const GlyphTable& table, const QString& family) {
  FontMap& m = fontMap();
  std::lock_guard lock(m.mutex);
  m.privateFaces[key(face)] = PrivateFace{table, family};
}

bool faceHasGlyphTable(std::string_view face) {
  const std::string k = key(face);
  if (k == "symbol") return true;
  FontMap& m = fontMap();
  std::lock_guard lock(m.mutex);
  return m.privateFaces.count(k) != 0;
}

// Searches the face's table backwards, from character to byte. The table is copied under the lock,
// so the conversion itself runs without it.
std::string encodeForFace(std::string_view face, const QString& text) {
  const std::string k = key(face);
  GlyphTable table{};
  bool found = false;
  if (k == "symbol") {
    table = symbolGlyphs();
    found = true;
  } else {
    FontMap& m = fontMap();
    std::lock_guard lock(m.mutex);
    if (auto it = m.privateFaces.find(k); it != m.privateFaces.end()) {
      table = it->second.table;
      found = true;
    }
  }
  if (!found) return platform::text::toCp1252(text);
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) {
    const char32_t u = c.unicode();
    int byte = -1;
    // The character's own code first, so that ASCII stays as it is.
    if (u < 256 && table[u] == u) byte = static_cast<int>(u);
    // The lowest byte that holds the character wins: with U+2260 at 0x82 alone, that sign becomes
    // byte 0x82. The test for u != 0 keeps a NUL from matching the 0 that marks an undrawn byte.
    for (int b = 0; b < 256 && byte < 0; ++b)
      if (table[static_cast<std::size_t>(b)] == u && u != 0) byte = b;
    if (byte >= 0)
      out.push_back(static_cast<char>(byte));
    else
      out += platform::text::toCp1252(QString(c));
  }
  return out;
}

QString decodeForFace(std::string_view face, std::string_view bytes) {
  const std::string k = key(face);
  const GlyphTable* table = nullptr;
  // Holds a copy, because the map's own table may be replaced by a new registration once the lock
  // is released.
  GlyphTable privateTable;
  if (k == "symbol") {
    table = &symbolGlyphs();
  } else {
    FontMap& m = fontMap();
    std::lock_guard lock(m.mutex);
    if (auto it = m.privateFaces.find(k); it != m.privateFaces.end()) {
      privateTable = it->second.table;
      table = &privateTable;
    }
  }
  if (table == nullptr) return platform::text::fromCp1252(bytes);
  QString out;
  out.reserve(qsizetype(bytes.size()));
  // The unsigned type matters: byte 0xC0 must index entry 192, not a negative one.
  for (unsigned char byte : bytes) {
    const char32_t code = (*table)[byte];
    if (code == 0) continue;
    out.append(QString::fromUcs4(&code, 1));
  }
  return out;
}

// Returns 0 as well when no GUI application runs, since fonts cannot be added then.
int addFontResource(const QString& path) {
  if (!guiRunning()) return 0;
  const int id = QFontDatabase::addApplicationFont(path);
  if (id < 0) return 0;
  return int(QFontDatabase::applicationFontFamilies(id).size());
}

}  // namespace platform::gui

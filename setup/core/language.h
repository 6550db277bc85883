#pragma once
// The language file of the engine's message texts and the language names
// the engine knows. The file holds a default block of 126 lines, then
// sections: a heading with a language name and a block of 126 lines. Every
// block read replaces the texts; the section of the user's language ends the
// reading, so without one the last block stays in force.

#include <QDateTime>
#include <QLocale>
#include <QString>

#include "setup/core/message_table.h"

namespace setup {

// "German" for 1031; empty for an identifier that names no language here.
QString LCIDToLanguageName(int lcid);
// The decimal identifier of a name (any case, "PORTUGESE (BRAZIL)" too);
// "1033" when no name matches.
QString LanguageNameToLCID(const QString& name);
// The identifier of a locale's language (German in Germany: 1031); 0 when the
// locale is none of the languages named here.
int LocaleLanguageID(const QLocale& locale);

// A date and time as the locale writes them for the user: its short date and
// its long time ("c" of the system's formats).
QString LocaleDateTimeText(const QDateTime& when, const QLocale& locale);

// Reads the language file (UTF-8, CR LF lines, an optional byte order mark)
// into the table for a user of the given language. False when the file cannot
// be read (the texts stay).
bool LoadLanguageFile(MessageTable& table, const QString& nativePath, int userLcid);

}  // namespace setup

#pragma once
// Lists held in one text, as the engine's class library writes and reads them:
// the comma text (items separated by commas or blanks) and the delimited text
// (items separated by one delimiter character). In both, an item that holds
// a blank, a control character, a double quote or the delimiter is written in
// double quotes with its inner quotes doubled, and a quoted item is read back
// whole. An unquoted blank also ends an item when read.

#include <QChar>
#include <QString>
#include <QStringList>

namespace setup {

// The items of a delimited text. Blanks around items are skipped; two
// delimiters in a row give an empty item between them.
QStringList SplitDelimitedText(const QString& text, QChar delimiter);
// The items of a comma text: a comma or a run of blanks ends an item.
QStringList SplitCommaText(const QString& text);

// The delimited text of the items. A list of one empty item is written as two
// double quotes; an empty list is the empty text.
QString JoinDelimitedText(const QStringList& items, QChar delimiter);
QString JoinCommaText(const QStringList& items);

}  // namespace setup

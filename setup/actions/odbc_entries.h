#pragma once
// ODBC drivers and data sources as unixODBC keeps them: a driver is a section
// of odbcinst.ini with its attributes, its Driver and Setup files and a usage
// count that each setup installing it raises; a data source is a section of
// odbc.ini (the machine's or the user's) naming its driver. The files are
// those of setup/actions/system_places.h.

#include <QString>
#include <QStringList>

namespace setup {

// The names and values of NAME=VALUE lines (separated by "$NEWLINE$" in any
// case, CR LF or LF); a name given twice keeps its first value.
void SplitNameValueLines(const QString& text, QStringList& names, QStringList& values);

// Adds the driver, or raises its usage count when it is there; false with the
// reason when a name cannot be one of the file's or the file cannot be written.
bool RegisterOdbcDriver(const QString& file, const QString& driver, const QStringList& names,
                        const QStringList& values, const QString& driverFile,
                        const QString& setupFile, QString& why);
// Lowers the driver's usage count; at none its section goes.
bool UnregisterOdbcDriver(const QString& file, const QString& driver, QString& why);

// Writes the data source's section, replacing one of that name.
bool AddOdbcDataSource(const QString& file, const QString& name, const QString& driver,
                       const QStringList& names, const QStringList& values, QString& why);
bool RemoveOdbcDataSource(const QString& file, const QString& name, QString& why);

}  // namespace setup

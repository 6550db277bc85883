#pragma once
// Fetching a web package block archive over HTTP(S): resume of a partial
// file (its last 2 KB are fetched again), proxy settings, a receive time-out
// and progress texts. Runs on the calling thread (a worker), with an event
// loop of its own.

#include <QString>
#include <functional>

namespace setup {

struct ProxySettings {
  QString server;
  QString port;
  QString user;
  QString password;
};

// Told the percentage and the progress text; false stops the transfer.
using DownloadProgress = std::function<bool(int, const QString&)>;

struct DownloadRequest {
  QString url;
  QString target;  // native file; empty: a temporary file removed afterwards
  ProxySettings proxy;
  bool resume = true;
  int timeoutSeconds = 10;  // without data for this long the transfer fails
  QString bytesReceived = QStringLiteral("bytes received");  // message-table texts
  QString percentComplete = QStringLiteral("% complete");
  DownloadProgress progress;
};

// True when the server answered the download with a status below 400 and the
// file was written whole.
bool DownloadUrl(const DownloadRequest& request);

// The digits of the value with "," between every group of groupSize digits
// counted from the right.
QString FormatThousands(qint64 value, int groupSize);

// A URL "http(s)://user:password@host/..." loses its user and password, which
// are given back; any other URL stays as it is.
void ExtractUrlCredentials(QString& url, QString& user, QString& password);

// The progress text of a transfer: the bytes received, and the percentage
// when the total is known.
QString TransferText(qint64 received, qint64 expected, const QString& bytesReceived,
                     const QString& percentComplete);
int TransferPercent(qint64 received, qint64 expected);

}  // namespace setup

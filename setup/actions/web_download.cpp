#include "setup/actions/web_download.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "setup/actions/beside_library.h"
#include "setup/actions/web_transfer.h"

namespace setup {

bool DownloadUrl(const DownloadRequest& request) {
  static BesideLibrary library(kWebModuleFile);
  static std::once_flag once;
  static decltype(&MarlowickSetupTransferUrl) transfer = nullptr;
  std::call_once(once, [] {
    QString why;
    if (!library.bind(transfer, "MarlowickSetupTransferUrl", &why))
      std::fprintf(stderr, "setupwizard: no web transfer can be made: %s\n",
                   why.toLocal8Bit().constData());
  });
  return transfer && transfer(request);
}

QString FormatThousands(qint64 value, int groupSize) {
  const bool negative = value < 0;
  QString digits = QString::number(negative ? -value : value);
  if (groupSize > 0)
    for (qsizetype at = digits.size() - groupSize; at > 0; at -= groupSize) digits.insert(at, u',');
  return negative ? u'-' + digits : digits;
}

void ExtractUrlCredentials(QString& url, QString& user, QString& password) {
  user.clear();
  password.clear();
  qsizetype start = -1;
  for (const char* scheme : {"http://", "https://"})
    if (url.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
      start = static_cast<qsizetype>(strlen(scheme));
  if (start < 0) return;
  const QString rest = url.mid(start);
  const qsizetype colon = rest.indexOf(u':');
  const qsizetype at = rest.indexOf(u'@');
  const qsizetype slash = rest.indexOf(u'/');
  if (colon < 0 || at < 0 || slash < 0 || !(colon < at && at < slash)) return;
  user = rest.left(colon);
  password = rest.mid(colon + 1, at - colon - 1);
  url = url.left(start) + rest.mid(at + 1);
}

int TransferPercent(qint64 received, qint64 expected) {
  if (expected <= 0) return 1;
  return static_cast<int>(std::min<qint64>(received * 100 / expected + 1, 100));
}

QString TransferText(qint64 received, qint64 expected, const QString& bytesReceived,
                     const QString& percentComplete) {
  QString text = FormatThousands(received, 3) + u' ' + bytesReceived;
  if (expected > 0)
    text += QStringLiteral(", ") + QString::number(TransferPercent(received, expected)) +
            percentComplete;
  return text;
}

}  // namespace setup

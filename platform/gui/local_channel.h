#pragma once
// A process's local request channel: a Unix stream socket in a private folder
// that answers one request line with one reply line. The window registry uses
// it to pass commands to another process's windows.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace platform::gui {

class LocalServer : public QObject {
 public:
  explicit LocalServer(QObject* parent = nullptr);
  ~LocalServer() override;

  // Listens at a socket path (a stale socket there is replaced).
  bool listen(const QString& path);
  QString path() const { return path_; }
  void close();

  // Reply for a request line (without its line end).
  std::function<QByteArray(const QByteArray&)> handler;

 private:
  struct Client {
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray buffer;
  };
  void acceptClients();
  void readClient(int fd);
  void dropClient(int fd);

  int fd_ = -1;
  QString path_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::map<int, Client> clients_;
};

// Sends one line and waits for the reply line; nullopt when nobody listens or
// no reply came within the time.
std::optional<QByteArray> localRequest(const QString& path, const QByteArray& line, int timeoutMs);

// Longest socket path the system accepts.
int maxLocalPathLength();

}  // namespace platform::gui

/*
 * Carries one-line requests between processes over a Unix stream socket, with the server and
 * client ends side by side. On the server, the listening socket's notifier leads to accepting, and
 * each client then gets its own notifier and buffer, keyed by descriptor. Bytes collect there
 * until a line is complete, the handler's reply is written back, and the client is dropped. The
 * server end runs from Qt's event loop on non-blocking sockets, whereas the client function blocks
 * its caller until it has a result.
 */
#include "platform/gui/local_channel.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

namespace platform::gui {
namespace {

constexpr qsizetype kMaxRequest = 4096;

bool fillAddress(const QString& path, sockaddr_un& address) {
  const QByteArray native = QFile::encodeName(path);
  // The strict bound keeps a byte for the terminating zero: a 108-byte field takes at most 107
  // encoded bytes.
  if (native.isEmpty() || native.size() >= int(sizeof(address.sun_path))) return false;
  std::memset(&address, 0, sizeof(address));
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, native.constData(), std::size_t(native.size()));
  return true;
}

// Writes everything or fails; the peer may have gone (no SIGPIPE).
bool writeAll(int fd, const QByteArray& data) {
  qsizetype done = 0;
  while (done < data.size()) {
    const ssize_t n =
        ::send(fd, data.constData() + done, std::size_t(data.size() - done), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

}  // namespace

int maxLocalPathLength() { return int(sizeof(sockaddr_un::sun_path)) - 1; }

LocalServer::LocalServer(QObject* parent) : QObject(parent) {}

LocalServer::~LocalServer() { close(); }

bool LocalServer::listen(const QString& path) {
  // Even when the new path is then refused, the former socket is already gone.
  close();
  sockaddr_un address{};
  if (!fillAddress(path, address)) return false;
  fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd_ < 0) return false;
  ::unlink(address.sun_path);
  // The mask must be set before bind, which creates the socket file; being process-wide, it is
  // restored straight afterwards.
  const mode_t previous = ::umask(0077);  // only this user may connect
  const bool bound = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::umask(previous);
  if (!bound || ::listen(fd_, 16) != 0) {
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  path_ = path;
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { acceptClients(); });
  return true;
}

void LocalServer::close() {
  clients_.clear();  // notifiers first, then the descriptors
  notifier_.reset();
  // A failed listen leaves fd_ at -1, so no file is unlinked for it. path_ is still needed here
  // and is cleared last.
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
    ::unlink(QFile::encodeName(path_).constData());
  }
  path_.clear();
}

void LocalServer::acceptClients() {
  for (;;) {
    const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) return;
    Client& c = clients_[client];
    c.notifier = std::make_unique<QSocketNotifier>(client, QSocketNotifier::Read);
    connect(c.notifier.get(), &QSocketNotifier::activated, this,
            [this, client] { readClient(client); });
  }
}

void LocalServer::readClient(int fd) {
  auto it = clients_.find(fd);
  if (it == clients_.end()) return;
  char chunk[512];
  for (;;) {
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n > 0) {
      it->second.buffer.append(chunk, qsizetype(n));
      // Reading stops at most 512 bytes past the limit; without a line end by then, the client is
      // dropped unanswered.
      if (it->second.buffer.size() > kMaxRequest) break;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Nothing more to read for now: a partial line stays buffered until the next activation, a
    // complete one goes on to be answered.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!it->second.buffer.contains('\n')) return;  // wait for the rest
    }
    break;
  }
  const QByteArray buffer = it->second.buffer;
  // Only the first line counts: from "a\nb\n" the handler gets "a", and the rest is discarded.
  const qsizetype nl = buffer.indexOf('\n');
  if (nl >= 0 && handler) {
    QByteArray reply = handler(buffer.left(nl));
    if (!reply.endsWith('\n')) reply += '\n';
    writeAll(fd, reply);
  }
  dropClient(fd);
}

void LocalServer::dropClient(int fd) {
  auto it = clients_.find(fd);
  if (it == clients_.end()) return;
  // The notifier goes before the descriptor closes, since the system may reuse that number for the
  // next client.
  it->second.notifier.reset();
  clients_.erase(it);
  ::close(fd);
}

std::optional<QByteArray> localRequest(const QString& path, const QByteArray& line, int timeoutMs) {
  sockaddr_un address{};
  if (!fillAddress(path, address)) return std::nullopt;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  std::optional<QByteArray> reply;
  // Split into seconds and microseconds: 1500 ms becomes 1 and 500000.
  timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      writeAll(fd, line.endsWith('\n') ? line : line + '\n')) {
    QByteArray received;
    pollfd p{fd, POLLIN, 0};
    while (!received.contains('\n') && received.size() < kMaxRequest) {
      const int ready = ::poll(&p, 1, timeoutMs);
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) break;
      char chunk[256];
      const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
      if (n <= 0) break;
      received.append(chunk, qsizetype(n));
    }
    const qsizetype nl = received.indexOf('\n');
    // An empty reply line gives an empty array, distinct from nullopt; a reply cut off before its
    // line end counts as none.
    if (nl >= 0) reply = received.left(nl);
  }
  ::close(fd);
  return reply;
}

}  // namespace platform::gui

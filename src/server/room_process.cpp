// The room's child process: fork and exec, the link's frames, its output and its end.
#include "server/room_process.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>

#include "platform/backends/room/room_wire.h"

namespace asio = boost::asio;

namespace {
// Runs one game as a child process, exchanging length-prefixed frames with it over a socket pair
// and collecting its output from a pipe. Start forks, registers the pid and begins two read loops;
// SendInput queues frames the other way. The end is reported once, after three events in any
// order: the exit collected by ReapChildren, the link closed and the output closed. Pending
// operations hold a shared pointer to the object, so it must be owned by a shared_ptr before
// Start.
constexpr std::size_t MaxOutputKept = 2048;  // the end of the game's output is its message
// Lets ReapChildren find the object that belongs to a pid. The pointers are weak, so an entry here
// does not keep a process object alive.
std::map<pid_t, std::weak_ptr<RoomProcess>>& Children() {
  static std::map<pid_t, std::weak_ptr<RoomProcess>> children;
  return children;
}

// The last lines of the output, without trailing blank lines.
std::string Message(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  return text;
}
}  // namespace

RoomProcess::RoomProcess(asio::io_context& io, Handlers handlers)
    : handlers_(std::move(handlers)), link_(io), output_(io) {}

RoomProcess::~RoomProcess() {
  // The child is killed but not waited for here; ReapChildren collects it later and finds no entry
  // for it.
  if (pid_ > 0 && !exited_) {
    ::kill(pid_, SIGKILL);
    Children().erase(pid_);
  }
}

bool RoomProcess::Start(const std::filesystem::path& program, const std::filesystem::path& folder,
                        uint32_t seed, std::string& error) {
  int pair[2], pipe[2];
  // Close-on-exec keeps these descriptors out of other games started later. The copies dup2 makes
  // for this child do not carry the flag.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
    error = std::string("socketpair: ") + std::strerror(errno);
    return false;
  }
  if (::pipe2(pipe, O_CLOEXEC) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    ::close(pair[0]);
    ::close(pair[1]);
    return false;
  }
  // These strings are built before the fork because allocating memory in the child is not
  // async-signal-safe.
  const std::string programText = program.string(), folderText = folder.string();
  const std::string seedText = std::to_string(seed);
  const pid_t pid = ::fork();
  if (pid < 0) {
    error = std::string("fork: ") + std::strerror(errno);
    for (int fd : {pair[0], pair[1], pipe[0], pipe[1]}) ::close(fd);
    return false;
  }
  if (pid == 0) {
    // The child: only async-signal-safe calls until exec.
    sigset_t none;
    // The signal mask survives fork and exec, so a signal blocked in the server would stay blocked
    // in the game, SIGTERM from Terminate included.
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // A terminal's Ctrl+C reaches the server alone, which then ends every room in order.
    ::setpgid(0, 0);
    const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    // FinishIfDone reads exit status 127 without output as a game that could not be started.
    if (::chdir(folderText.c_str()) != 0) ::_exit(127);
    int link = pair[1];
    // dup2 onto the same number does nothing and would leave close-on-exec set, so here the flag
    // is cleared directly.
    if (link == room_wire::LinkFd) {
      ::fcntl(link, F_SETFD, 0);
    } else {
      if (::dup2(link, room_wire::LinkFd) < 0) ::_exit(127);
    }
    if (::dup2(pipe[1], STDOUT_FILENO) < 0) ::_exit(127);
    if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
    ::close_range(room_wire::LinkFd + 1, ~0U, 0);
    const char* argv[] = {programText.c_str(), "--seed", seedText.c_str(),
                          "--record",          "replay", nullptr};
    ::execv(programText.c_str(), const_cast<char* const*>(argv));
    ::_exit(127);
  }
  ::close(pair[1]);
  ::close(pipe[1]);
  // The parent's copies of the child's ends are closed by now; left open, they would keep the link
  // and the pipe from ever reporting their end.
  pid_ = pid;
  Children()[pid] = weak_from_this();
  link_.assign(asio::local::stream_protocol(), pair[0]);
  output_.assign(pipe[0]);
  ReadHeader();
  ReadOutput();
  return true;
}

void RoomProcess::ReadHeader() {
  asio::async_read(link_, asio::buffer(header_),
                   [self = shared_from_this()](boost::system::error_code ec, std::size_t) {
                     if (ec) {
                       self->linkClosed_ = true;
                       return self->FinishIfDone();
                     }
                     // Low byte first: 11 0 0 0 announces 11 bytes, the kind byte included and
                     // these four not.
                     const uint32_t length = self->header_[0] | self->header_[1] << 8 |
                                             self->header_[2] << 16 |
                                             static_cast<uint32_t>(self->header_[3]) << 24;
                     // Zero is refused because the frame handler reads the first byte; the upper
                     // bound keeps ReadBody from allocating whatever size the header claims.
                     if (length == 0 || length > room_wire::MaxFrameBytes) {
                       self->Kill();  // not our game speaking
                       self->linkClosed_ = true;
                       return self->FinishIfDone();
                     }
                     self->ReadBody(length);
                   });
}

// The next header is read only after the handler returns, so body_ does not change under it and
// frames are handled in order.
void RoomProcess::ReadBody(uint32_t length) {
  body_.resize(length);
  asio::async_read(link_, asio::buffer(body_),
                   [self = shared_from_this()](boost::system::error_code ec, std::size_t) {
                     if (ec) {
                       self->linkClosed_ = true;
                       return self->FinishIfDone();
                     }
                     if (self->handlers_.frame) self->handlers_.frame(self->body_);
                     self->ReadHeader();
                   });
}

void RoomProcess::ReadOutput() {
  output_.async_read_some(
      asio::buffer(outputChunk_),
      [self = shared_from_this()](boost::system::error_code ec, std::size_t got) {
        if (ec) {
          self->outputClosed_ = true;
          return self->FinishIfDone();
        }
        self->outputText_.append(self->outputChunk_.data(), got);
        // Keeps the newest part: with 2000 bytes held and 100 more read, the first 52 go.
        if (self->outputText_.size() > MaxOutputKept)
          self->outputText_.erase(0, self->outputText_.size() - MaxOutputKept);
        self->ReadOutput();
      });
}

void RoomProcess::SendInput(const std::vector<std::array<int32_t, 4>>& events) {
  if (!Running() || events.empty()) return;
  std::string frame;
  // The kind byte plus four 4-byte values an event: two events give 33.
  const uint32_t length = static_cast<uint32_t>(1 + events.size() * 16);
  for (int i = 0; i < 4; ++i) frame += static_cast<char>(length >> (8 * i));
  frame += static_cast<char>(room_wire::Input);
  for (const auto& event : events)
    for (int32_t value : event)
      for (int i = 0; i < 4; ++i)
        frame += static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
  writes_.push_back(std::move(frame));
  // A size of 1 means no write was under way. Otherwise the handler of the current write goes on
  // to this frame.
  if (writes_.size() == 1) WriteNext();
}

// Only one write runs at a time, since overlapping ones could mix their bytes. The frame stays at
// the front until it is written because the buffer points into it.
void RoomProcess::WriteNext() {
  asio::async_write(link_, asio::buffer(writes_.front()),
                    [self = shared_from_this()](boost::system::error_code ec, std::size_t) {
                      if (ec) {
                        self->writes_.clear();
                        return;
                      }
                      self->writes_.pop_front();
                      if (!self->writes_.empty()) self->WriteNext();
                    });
}

// Only asks the game to end; the end itself arrives through the ended handler. Running keeps the
// signal from a pid that was already collected and may belong to another process.
void RoomProcess::Terminate() {
  if (Running()) ::kill(pid_, SIGTERM);
}

void RoomProcess::Kill() {
  if (Running()) ::kill(pid_, SIGKILL);
}

void RoomProcess::Exited(int status) {
  exited_ = true;
  status_ = status;
  Children().erase(pid_);
  FinishIfDone();
}

// Called after each of the three events, and only the last one gets past this test. Waiting for
// both streams lets the final frames and output arrive before ended is called.
void RoomProcess::FinishIfDone() {
  if (finished_ || !exited_ || !linkClosed_ || !outputClosed_) return;
  finished_ = true;
  boost::system::error_code ignored;
  link_.close(ignored);
  output_.close(ignored);
  std::string message = Message(outputText_);
  if (message.empty()) {
    if (WIFSIGNALED(status_))
      message = "The room's game stopped (signal " + std::to_string(WTERMSIG(status_)) + ").";
    else if (WIFEXITED(status_) && WEXITSTATUS(status_) == 127)
      message = "The room's game could not be started.";
  }
  if (handlers_.ended) handlers_.ended(message);
}

void RoomProcess::ReapChildren() {
  // Signals of the same kind can merge, so one SIGCHLD may stand for several children; the loop
  // goes on until waitpid has none to give.
  for (;;) {
    int status = 0;
    const pid_t pid = ::waitpid(-1, &status, WNOHANG);
    if (pid <= 0) return;
    const auto found = Children().find(pid);
    if (found == Children().end()) continue;
    if (auto process = found->second.lock())
      process->Exited(status);
    else
      Children().erase(found);
  }
}

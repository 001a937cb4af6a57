#include "ExternalPlayer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>

namespace {

// More than any think prints; a program that goes on is not answering.
constexpr std::size_t MaxOutput = std::size_t{1} << 20;

// Whatever the program printed, shortened and made one line, for the record.
std::string Quoted(std::string text) {
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    for (char& c : text)
        if (static_cast<unsigned char>(c) < ' ' || c == '#' || c == '"' || c == '\\') c = ' ';
    return "'" + text + "'";
}

std::string LastLine(const std::string& out) {
    const std::size_t end = out.find_last_not_of(" \t\r\n");
    if (end == std::string::npos) return {};
    const std::size_t newline = out.find_last_of('\n', end);
    const std::size_t start = newline == std::string::npos ? 0 : newline + 1;
    const std::size_t first = out.find_first_not_of(" \t", start);
    return out.substr(first, end + 1 - first);
}

std::string StatusText(int status) {
    if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
    return "ended with status " + std::to_string(WEXITSTATUS(status));
}

// Starts the command with its output on a pipe and, when in is given, its input on another;
// returns the pid and our ends of the pipes.
bool Spawn(const std::vector<std::string>& command, pid_t& pid, int& out, int* in = nullptr) {
    int p[2];
    int q[2] = {-1, -1};
    if (::pipe2(p, O_CLOEXEC) != 0) return false;
    if (in && ::pipe2(q, O_CLOEXEC) != 0) {
        ::close(p[0]);
        ::close(p[1]);
        return false;
    }
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid = ::fork();
    if (pid < 0) {
        for (int fd : {p[0], p[1], q[0], q[1]})
            if (fd >= 0) ::close(fd);
        return false;
    }
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(in ? q[0] : null, 0);
        ::dup2(p[1], 1);
        ::dup2(null, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(p[1]);
    out = p[0];
    if (in) {
        ::close(q[0]);
        *in = q[1];
    }
    return true;
}

int WaitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Reads until the program closes its output or, when `last` is given, prints a line that is
// exactly it; out gets what came before. False when the time is up, the program printed too
// much, or it closed its output before the line.
bool ReadAnswer(int fd, const char* last, double timeoutSeconds, std::string& out) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(timeoutSeconds));
    std::string marker(1, '\n');
    if (last) marker.append(last).push_back('\n');
    std::string seen = "\n";  // so that the line may be the first
    for (;;) {
        if (last)
            if (const auto at = seen.find(marker); at != std::string::npos) {
                out = seen.substr(1, at);
                return true;
            }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd poll{fd, POLLIN, 0};
        if (::poll(&poll, 1, static_cast<int>(std::min<long long>(left, 1000))) <= 0) continue;
        char buf[4096];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0 && !last) {
            out = seen.substr(1);
            return true;
        }
        if (n <= 0) return false;
        seen.append(buf, static_cast<std::size_t>(n));
        if (seen.size() > MaxOutput) return false;
    }
}

// The think's last line of output is its move; anything else is the failure, quoted.
void ReadMove(const std::string& out, ExternalAnswer& answer) {
    if (const std::string line = LastLine(out); !(answer.move = ParseMoveText(line)))
        answer.failure = "answered " + Quoted(line);
}

// A served request is the think's arguments without the program and its "think".
std::string ServedLine(const std::vector<std::string>& thinkArguments) {
    std::string line;
    for (std::size_t i = 2; i < thinkArguments.size(); ++i) {
        if (i > 2) line += ' ';
        line += thinkArguments[i];
    }
    return line;
}

}  // namespace

std::vector<std::string> ExternalThinkArguments(const std::string& exe, const Position& position,
                                                int level, std::optional<double> seconds,
                                                GameType type) {
    std::vector<std::string> args{exe, "think", PositionText(position), "--level",
                                  std::to_string(level)};
    if (seconds) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", *seconds);
        args.insert(args.end(), {"--time", text});
    }
    if (!IsNormal(type)) args.push_back("--reverse");
    return args;
}

ExternalAnswer RunExternalThink(const std::vector<std::string>& command, double timeoutSeconds) {
    ExternalAnswer answer;
    pid_t pid = -1;
    int fd = -1;
    if (!Spawn(command, pid, fd)) {
        answer.failure = "cannot start " + command[0];
        return answer;
    }
    std::string out;
    const bool ended = ReadAnswer(fd, nullptr, timeoutSeconds, out);
    ::close(fd);
    if (!ended) ::kill(pid, SIGKILL);
    const int status = WaitFor(pid);
    if (!ended) {
        answer.failure = "no answer in time";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        answer.failure = StatusText(status);
    } else {
        ReadMove(out, answer);
    }
    return answer;
}

ServedThinks::ServedThinks(std::string exe) : m_exe(std::move(exe)) {}

ServedThinks::~ServedThinks() {
    Stop(false);
}

int ServedThinks::Stop(bool hard) {
    if (m_pid < 0) return 0;
    ::close(m_in);  // the end of its input ends a server that is waiting for the next line
    ::close(m_out);
    if (hard) ::kill(m_pid, SIGKILL);
    const int status = WaitFor(m_pid);
    m_pid = -1;
    return status;
}

ExternalAnswer ServedThinks::Think(const std::vector<std::string>& thinkArguments,
                                   double timeoutSeconds) {
    ExternalAnswer answer;
    if (m_pid < 0) {
        // A server that has gone would otherwise end us with SIGPIPE at the next request.
        ::signal(SIGPIPE, SIG_IGN);
        if (!Spawn({m_exe, "serve"}, m_pid, m_out, &m_in)) {
            m_pid = -1;
            answer.failure = "cannot start " + m_exe;
            return answer;
        }
    }
    const std::string request = ServedLine(thinkArguments) + '\n';
    std::string out;
    const bool sent =
        ::write(m_in, request.data(), request.size()) == static_cast<ssize_t>(request.size());
    const bool answered = sent && ReadAnswer(m_out, "end", timeoutSeconds, out);
    if (!answered) {
        // No answer, or the server ended: what it says of itself is the reason.
        pollfd poll{m_out, POLLIN, 0};
        const bool ended = ::poll(&poll, 1, 0) > 0;
        const int status = Stop(!ended);
        answer.failure = ended ? StatusText(status) : "no answer in time";
        return answer;
    }
    ReadMove(out, answer);
    return answer;
}

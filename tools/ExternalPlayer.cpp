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

// Starts the command with its output on a pipe; returns the pid and the pipe's reading end.
bool Spawn(const std::vector<std::string>& command, pid_t& pid, int& out) {
    int p[2];
    if (::pipe2(p, O_CLOEXEC) != 0) return false;
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid = ::fork();
    if (pid < 0) {
        ::close(p[0]);
        ::close(p[1]);
        return false;
    }
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(p[1], 1);
        ::dup2(null, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(p[1]);
    out = p[0];
    return true;
}

// Reads until the program closes its output, the time is up or it prints too much.
bool ReadUntilEnd(int fd, double timeoutSeconds, std::string& out) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(timeoutSeconds));
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd poll{fd, POLLIN, 0};
        if (::poll(&poll, 1, static_cast<int>(std::min<long long>(left, 1000))) <= 0) continue;
        char buf[4096];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) return true;
        if (n < 0) return false;
        out.append(buf, static_cast<std::size_t>(n));
        if (out.size() > MaxOutput) return false;
    }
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
    const bool ended = ReadUntilEnd(fd, timeoutSeconds, out);
    ::close(fd);
    if (!ended) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!ended) {
        answer.failure = "no answer in time";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        answer.failure = StatusText(status);
    } else if (const std::string line = LastLine(out); !(answer.move = ParseMoveText(line))) {
        answer.failure = "answered " + Quoted(line);
    }
    return answer;
}

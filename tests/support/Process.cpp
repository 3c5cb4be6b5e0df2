/*
 * Starts a program with its output sent to a file in a temporary folder, and collects its exit
 * code once. After that m_exitCode is set, and the other calls neither signal nor wait again.
 */
#include "support/Process.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

constexpr int kNotStartedExitCode = 127;
constexpr int kSignalExitBase = 128;

} // namespace

Process::Process(const Command& command) {
    std::vector<char*> words;
    for (const std::string& word : command)
        words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string output = m_folder.getPath() / "output";
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    // Comes after the open, so that both streams share one file and one write position.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // With the code already set, a failed start is never signalled or waited for; m_pid names no
    // child then.
    if (posix_spawnp(&m_pid, words[0], &files, nullptr, words.data(), environ) != 0)
        m_exitCode = kNotStartedExitCode;
    posix_spawn_file_actions_destroy(&files);
}

Process::~Process() {
    terminate();
}

int Process::wait() {
    if (!m_exitCode) {
        int status = 0;
        // A signal to this process can interrupt the wait, which is then taken up again.
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        // An end by SIGTERM gives 128 + 15 = 143.
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
    }
    return *m_exitCode;
}

int Process::terminate() {
    if (!m_exitCode)
        ::kill(m_pid, SIGTERM);
    return wait();
}

int Process::kill() {
    if (!m_exitCode)
        ::kill(m_pid, SIGKILL);
    return wait();
}

std::string Process::getOutput() const {
    std::ostringstream text;
    text << std::ifstream(m_folder.getPath() / "output").rdbuf();
    return text.str();
}

} // namespace support

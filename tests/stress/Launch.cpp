/*
 * Runs each launch of the game in a forked child and tells the parent how it ended. The child
 * plays, and reports trouble by exiting through fail; the parent polls it, watches its memory and
 * reads its exit status. Hangs are caught by a processor timer in the child, which noteProgress
 * winds up again.
 */
#include "stress/Launch.h"

#include "Base/Config/OVUserDefault.h"
#include "support/Login.h"
#include "support/SceneQuery.h"

#include <fmt/format.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/prctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace stress {
namespace {

/// Processor time, which a busy machine does not stretch. Enough to halve every picture under the sanitizers.
constexpr int kHangSeconds = 120;
/// Watched from outside, since the sanitizers and Java reserve too much address space for a limit on that.
constexpr long kMostResidentBytes = 3L << 30;
constexpr std::chrono::milliseconds kWatchPeriod(20);

// The second number in statm is the resident part, counted in pages. If the file cannot be read,
// the result is 0.
long residentBytes(pid_t process) {
    long pages = 0;
    long residentPages = 0;
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> pages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

} // namespace

// Leaves without running destructors or exit handlers, since the game may be in any state here.
void fail(const std::string& reason) {
    fmt::print(stderr, "FAILED: {}. On screen:\n{}", reason, support::describeScene());
    std::_Exit(EXIT_FAILURE);
}

void requireNoProblems(support::Harness& game) {
    if (const std::vector<std::string> problems = game.takeProblems(); !problems.empty())
        fail(fmt::to_string(fmt::join(problems, "; ")));
}

void requireLogin(support::Harness& game) {
    if (!support::logIn(game))
        fail("the player cannot log in");
}

void keepHighResolution() {
    ov::OVUserDefault::sharedUserDefault()->removeObjectForKey("b.isResolutionHigh");
}

// Each call starts the full time anew. If it runs out, SIGVTALRM ends the process, which wait
// reports as a hang.
void noteProgress() {
    const itimerval timer{.it_value = {.tv_sec = kHangSeconds}};
    setitimer(ITIMER_VIRTUAL, &timer, nullptr);
}

Launch::Launch(const support::Harness::Setup& setup, const std::function<void(support::Harness&)>& play) {
    // Text still in the buffer would be copied by the fork and printed twice.
    std::fflush(stdout);
    m_child = fork();
    if (m_child < 0) {
        std::perror("fork");
        std::abort();
    }
    // Only the parent returns from the constructor; the child ends inside it.
    if (m_child > 0)
        return;

    // The child must not outlive a parent that dies early.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A fork does not inherit timers, so the child sets its own.
    noteProgress();
    std::string error;
    auto game = support::Harness::start(setup, error);
    if (!game)
        fail(error);
    play(*game);
    // The harness goes before the exit handlers and static destructors run.
    game.reset();
    std::exit(EXIT_SUCCESS);
}

void Launch::kill() const {
    ::kill(m_child, SIGKILL);
}

// Call it once, as it reaps the child.
Launch::End Launch::wait() const {
    int status = 0;
    while (waitpid(m_child, &status, WNOHANG) == 0) {
        if (residentBytes(m_child) > kMostResidentBytes) {
            fmt::print(stderr, "FAILED: the game takes all the memory there is\n");
            // Killed here, yet reported as Failed, so that the caller does not take it for a
            // planned kill.
            kill();
            waitpid(m_child, &status, 0);
            return End::Failed;
        }
        std::this_thread::sleep_for(kWatchPeriod);
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == EXIT_SUCCESS ? End::Closed : End::Failed;
    if (WTERMSIG(status) == SIGKILL)
        return End::Killed;
    fmt::print(stderr, "FAILED: {}\n", WTERMSIG(status) == SIGVTALRM ? "the game hangs" : strsignal(WTERMSIG(status)));
    return End::Failed;
}

} // namespace stress

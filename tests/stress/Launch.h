#pragma once

#include "support/Harness.h"

#include <sys/mman.h>
#include <sys/types.h>

namespace stress {

/// Ends the launch as failed, telling what is on screen.
[[noreturn]] void fail(const std::string& reason);
/// Fails on an assertion or a missing resource.
void requireNoProblems(support::Harness& game);
/// Fails unless the player gets to the home scene.
void requireLogin(support::Harness& game);
/// Call before the launch. Undoes the choice of the low resolution mode, which begins by halving every picture.
void keepHighResolution();
/// A launch that burns much processor time without calling this is taken to hang, and is ended.
void noteProgress();

/// A value that launches share with the process that starts them, and that outlives their crashes.
template <class Plain>
Plain& makeShared() {
    static_assert(std::is_trivially_copyable_v<Plain>);
    return *new (mmap(nullptr, sizeof(Plain), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Plain{};
}

/// One launch of the game, in a child process: a process gets only one Java VM, and a crash should not end the hunt.
class Launch {
public:
    enum class End { Closed, Killed, Failed };

    /// `play` gets a harness whose game is not launched yet.
    Launch(const support::Harness::Setup& setup, const std::function<void(support::Harness&)>& play);

    void kill() const;
    End wait() const;

private:
    pid_t m_child;
};

} // namespace stress

/*
 * Runs several selected tests by starting this same program once for each, with a filter that
 * names a single test. The listener does this at the start of the test program and exits before
 * GoogleTest runs anything in the parent. Results are collected oldest first, which keeps the
 * report in the order of starting.
 */
#include "support/Process.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <deque>

namespace {

/// A process gets one Java VM and one set of the game's singletons. ctest asks for one test at a time; when a person
/// asks for several, this gives each a process of its own.
class OneProcessEach : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        // This also ends the recursion: a child has one test selected, so it returns here and runs
        // that test itself.
        if (tests.test_to_run_count() <= 1)
            return;
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t)
                if (suite.GetTestInfo(t)->should_run())
                    start(fmt::format("{}.{}", suite.name(), suite.GetTestInfo(t)->name()));
        }
        while (!m_running.empty())
            finishOldest();
        fmt::print("{} passed, {} failed, {} skipped\n", m_passes, m_failures, m_skips);
        std::exit(m_failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

private:
    static constexpr std::size_t kSideBySide = 3;

    struct Run {
        explicit Run(const std::string& test)
            : name(test),
              process({std::filesystem::read_symlink("/proc/self/exe"), "--gtest_filter=" + test, "--gtest_brief=1"}) {}

        std::string name;
        support::Process process;
    };

    void start(const std::string& test) {
        // Makes room by waiting for the oldest run, even if a newer one is done already. At most
        // three children exist at a time.
        if (m_running.size() == kSideBySide)
            finishOldest();
        m_running.emplace_back(test);
    }

    void finishOldest() {
        Run& run = m_running.front();
        if (const int exitCode = run.process.wait(); exitCode == 0) {
            // A skipped test exits with 0 like a passed one, so the output has to tell them apart.
            const bool skipped = run.process.getOutput().find("[  SKIPPED ]") != std::string::npos;
            fmt::print("{:<8}{}\n", skipped ? "skipped" : "ok", run.name);
            ++(skipped ? m_skips : m_passes);
        } else {
            fmt::print("FAILED  {} (exit code {})\n{}\n", run.name, exitCode, run.process.getOutput());
            ++m_failures;
        }
        std::fflush(stdout);
        m_running.pop_front();
    }

    // Runs are built in place and taken from the front, so a Run need not be movable.
    std::deque<Run> m_running;
    int m_passes = 0;
    int m_failures = 0;
    int m_skips = 0;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
    return RUN_ALL_TESTS();
}

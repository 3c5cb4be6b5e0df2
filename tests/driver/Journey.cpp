/*
 * Plays a script against the game, cut into launches that each run in a forked child. play checks
 * the whole script, mounts a disk and starts a server if a line asks for them, then hands
 * playInChild one stretch of steps at a time, up to the next step that ends a launch. The parent
 * holds what must outlast a launch: the setup with its data folder and seed, the disk and the
 * server. The child reports back by its exit status and, through a shared page, by the line it has
 * reached. Some commands here do nothing when run, since play and its helpers act on their names.
 */
#include "driver/Journey.h"

#include "driver/Command.h"
#include "engine/files/Files.h"

#include <fmt/format.h>

#include <charconv>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace driver {
namespace {

// The action is empty because the step only has to be the last of its launch: the child then exits
// normally and play starts the next one.
const Command restart("restart", "closes the game and launches it again on the same data", [](Call&) {});

const Command switchDevice("switch-device NAME",
                           "closes the game and launches it on another player's device; the first is called main",
                           [](Call& call) {
                               // The name becomes part of a folder's name in play, so it may hold
                               // no separator and no dot.
                               require(call.word(0).find_first_of("/.") == std::string::npos,
                                       "a device's name is a plain word");
                           });

// Never returns. The clock is saved and stdout flushed first, because SIGKILL leaves the process
// no chance to do either; the parent takes this signal for a success when the step is one that
// killsTheGame knows.
[[noreturn]] void killNow(Call& call) {
    call.game.getClock().save();
    std::fflush(stdout);
    std::raise(SIGKILL);
    std::abort();
}

const Command killGame("kill", "ends the game as kill -9 does and launches it again", killNow);

/// What `keep-copy` and `damage` read: the stores of settings, which are all that they are used on.
constexpr std::size_t kMostKeptBytes = engine::file_limit::kSettingsBytes;

/// Where `keep-copy` puts a file of the data folder, beside it, under a name that the game never reads.
std::filesystem::path keptCopyOf(Call& call, const std::string& name) {
    require(name.find('/') == std::string::npos, "a file of the data folder is a plain name");
    return call.game.getPhone().getDataFolder() / (".kept-" + name);
}

/// Two neighbouring characters near the middle change, as a slip of the finger or a bad bit would change them: a
/// scrambled text may hide one character in filler, but never two in a row. Quotes and escapes stay, so that the file
/// still reads and only what it says is wrong.
std::string retyped(std::string content) {
    // The range ends before ~, since flipping its lowest bit would give the control character 127.
    const auto isPlain = [](char letter) { return letter >= ' ' && letter < '~' && letter != '"' && letter != '\\'; };
    // Flips the lowest bit, so a becomes `. Where that would make a quote or a backslash it flips
    // the next bit instead: # would become a quote and becomes !, and ] would become a backslash
    // and becomes _.
    const auto changed = [](char letter) {
        const char neighbour = static_cast<char>(letter ^ 1);
        return neighbour == '"' || neighbour == '\\' ? static_cast<char>(letter ^ 2) : neighbour;
    };
    bool isInText = false;
    bool isEscaped = false;
    // Walks from the start even though only the second half may change, because whether a
    // character lies inside quotes depends on all the quotes before it. Writing the bound as at +
    // 1 also keeps an empty text from wrapping around.
    for (std::size_t at = 0; at + 1 < content.size(); ++at) {
        // Judged before the two flags move on, so it describes the state in front of this
        // character: an opening quote is not yet in text, and the character after a backslash
        // still counts as escaped.
        const bool isFree = isInText && !isEscaped && isPlain(content[at]) && isPlain(content[at + 1]);
        isInText = isInText != (!isEscaped && content[at] == '"');
        isEscaped = !isEscaped && content[at] == '\\';
        if (isFree && at >= content.size() / 2) {
            content[at] = changed(content[at]);
            content[at + 1] = changed(content[at + 1]);
            return content;
        }
    }
    fail("the second half of the file holds no text with two plain characters in a row");
}

const Command keepCopy("keep-copy FILE", "keeps a copy of a file of the data folder as it is now, for damage older",
                       [](Call& call) {
                           const std::filesystem::path file = call.game.getPhone().getDataFolder() / call.word(0);
                           const std::optional<std::string> content = engine::readFile(file, kMostKeptBytes);
                           require(content.has_value(), "there is no such file");
                           require(engine::writeFileAtomically(keptCopyOf(call, call.word(0)), *content),
                                   "the copy cannot be written");
                       });

const Command
    lose("lose FILE...", "ends the game as kill does, after deleting these files of its data folder", [](Call& call) {
        // A file that is not there is no failure: remove then returns false but sets no error.
        for (std::size_t i = 0; call.has(i); ++i) {
            require(call.word(i).find('/') == std::string::npos, "a file of the data folder is a plain name");
            std::error_code error;
            std::filesystem::remove(call.game.getPhone().getDataFolder() / call.word(i), error);
            require(!error, call.word(i) + " cannot be deleted");
        }
        killNow(call);
    });

/// A member of a kind that no setting holds, put first in the file's outer object.
std::string withMember(std::string content, std::string_view member) {
    // With the member "i.mistyped": [] the text {"a": 1} becomes {"i.mistyped": [], "a": 1}.
    const std::size_t brace = content.find('{');
    require(brace != std::string::npos, "the file holds no object");
    return content.insert(brace + 1, fmt::format("{}, ", member));
}

/// What a full disk, a flaky card or a hand-edited file leaves behind. The game dies first, so that it cannot mend
/// the file before the next launch reads it.
const Command damage("damage FILE HOW",
                     "ends the game as kill does, after damaging a file of its data folder: cut keeps two thirds of "
                     "it, mistype adds a key that holds a list to its outer object, overflow one that holds a number "
                     "past 32 bits, retype changes two in its middle, older puts back the copy that keep-copy took",
                     [](Call& call) {
                         const std::string& name = call.word(0);
                         require(name.find('/') == std::string::npos, "a file of the data folder is a plain name");
                         const std::filesystem::path file = call.game.getPhone().getDataFolder() / name;
                         // A file that cannot be read becomes an empty text here, so both cases
                         // end in the one message below.
                         std::string content = engine::readFile(file, kMostKeptBytes).value_or("");
                         require(!content.empty(), "there is no such file, or it is empty");
                         const std::string& how = call.word(1);
                         if (how == "cut") {
                             // Of 300 bytes the first 200 stay, so the text breaks off wherever
                             // that happens to fall.
                             content.resize(content.size() * 2 / 3);
                         } else if (how == "mistype") {
                             content = withMember(content, R"("i.mistyped": [])");
                         } else if (how == "overflow") {
                             // The number is 2 to the power of 32, one more than the largest
                             // unsigned 32-bit value.
                             content = withMember(content, R"("i.overflow": 4294967296)");
                         } else if (how == "retype") {
                             content = retyped(content);
                         } else {
                             // Any other word fails here, before the file is written, so a
                             // misspelt HOW leaves it untouched.
                             require(how == "older", "damage it by cut, mistype, overflow, retype or older");
                             const std::optional<std::string> kept =
                                 engine::readFile(keptCopyOf(call, name), kMostKeptBytes);
                             require(kept.has_value(), "keep-copy took no copy of it");
                             content = *kept;
                         }
                         require(engine::writeFileAtomically(file, content), "the file cannot be written");
                         killNow(call);
                     });

// The usage is a single word, so it is also the command's name, and startServerIfAsked searches
// for it as such. An argument added to the usage would break that search. The action is empty
// because the server is up before the first launch.
const Command standAloneServer("stand-alone-server",
                               "the whole journey plays on one quenfall-server program, which cannot be steered",
                               [](Call&) {});

// mountSmallDiskIfAsked finds this line before the first launch and checks its arguments; when the
// step is reached nothing is left to do.
const Command smallDisk("small-disk KILOBYTES [full]",
                        "the main device's data folder lies on a disk of that size of its own, which holds 256 files, "
                        "from the first line to the last; full: filled up before the game first launches (see "
                        "fill-disk); the journey is skipped where no such disk can be mounted",
                        [](Call&) {});

// A command whose action ends in killNow must be named here, or playInChild would report its
// SIGKILL as a crash and play would not begin a new launch after it.
bool killsTheGame(const Step& step) {
    return step.command == "kill" || step.command == "damage" || step.command == "lose";
}

bool endsLaunch(const Step& step) {
    return step.command == "restart" || step.command == "switch-device" || killsTheGame(step);
}

/// The line being played, where the parent can still read it after a crash.
volatile int& currentLine() {
    // The mapping is made on the first call and must exist before the first fork: playInChild
    // calls this in the parent beforehand, so parent and child see the same page. A plain static
    // would be copied by fork, and the child's writes would be lost to the parent.
    static void* const page = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return *static_cast<int*>(page);
}

void requireNoProblems(support::Harness& game) {
    // Called after the launch and after each step, so that a problem is reported at the line
    // during which it arose.
    const std::vector<std::string> problems = game.takeProblems();
    require(problems.empty(), fmt::to_string(fmt::join(problems, "; ")));
}

} // namespace

Journey::Journey(std::filesystem::path file, support::Harness::Setup setup, std::filesystem::path shotFolder)
    : m_file(std::move(file)), m_setup(std::move(setup)), m_shotFolder(std::move(shotFolder)) {
    // The three start out equal and part later: switch-device changes dataDir, small-disk moves
    // the main device as well, and the world folder stays as the place where the devices and the
    // server's database lie.
    m_setup.worldFolder = m_mainDevice = m_setup.options.dataDir;
}

Journey::Outcome Journey::play() {
    if (!read())
        return Outcome::Failed;
    if (const Outcome disk = mountSmallDiskIfAsked(); disk != Outcome::Passed)
        return disk;
    if (!startServerIfAsked())
        return Outcome::Failed;
    for (Steps rest = m_steps; !rest.empty();) {
        // The ending step belongs to the launch that it ends. The steps wait, restart, wait give
        // two launches, of two steps and of one. A script whose last step is restart gets no
        // further launch, as nothing is left to play in it.
        const auto end = std::ranges::find_if(rest, endsLaunch);
        const Steps launch(rest.begin(), end == rest.end() ? end : end + 1);
        if (!playInChild(launch))
            return Outcome::Failed;

        // A launch has at least one step, as rest is not empty. The switch is made here and not in
        // the command's action, because that runs in the child, whose changes to m_setup end with
        // it.
        if (const Step& last = launch.back(); last.command == "switch-device") {
            const std::string& name = last.arguments.front();
            m_setup.options.dataDir = name == "main" ? m_mainDevice : m_setup.worldFolder / ("device-" + name);
        }
        ++m_setup.seed; // Or every launch would play the same run.
        rest = rest.subspan(launch.size());
    }
    return Outcome::Passed;
}

/// A slip in the last line should not wait for the whole journey to show.
bool Journey::read() {
    std::ifstream text(m_file);
    if (!text) {
        fmt::print(stderr, "{}: cannot be read\n", m_file.string());
        return false;
    }
    m_steps = readScript(text);
    // all_of stops at the first false, so only the first wrong line is reported. Later code relies
    // on this check: it takes arguments by front and looks commands up by at without testing
    // again.
    return std::ranges::all_of(m_steps, [this](const Step& step) {
        const auto found = Command::all().find(step.command);
        if (found == Command::all().end())
            report(step.line, fmt::format("there is no command \"{}\" (see --help)", step.command));
        else if (!found->second->accepts(step.arguments.size()))
            report(step.line, "write it as: " + found->second->getUsage());
        else
            return true;
        return false;
    });
}

// Before the server and the game start, while this process still has one thread, as a new namespace wants.
Journey::Outcome Journey::mountSmallDiskIfAsked() {
    // Only the first such line counts.
    const auto asking = std::ranges::find(m_steps, "small-disk", &Step::command);
    if (asking == m_steps.end())
        return Outcome::Passed;
    const std::string& size = asking->arguments.front();
    const bool isFull = asking->arguments.size() > 1;
    std::uintmax_t kilobytes = 0;
    // The whole word must be digits: 64k stops at k. A number too large for the type leaves
    // kilobytes at 0 and is refused by that.
    if (std::from_chars(size.data(), size.data() + size.size(), kilobytes).ptr != size.data() + size.size() ||
        kilobytes == 0 || (isFull && asking->arguments[1] != "full")) {
        report(asking->line, "write it as: " + smallDisk.getUsage());
        return Outcome::Failed;
    }
    // The kernel refuses a namespace to a process of several threads as it does to a user who may have none: that must
    // fail the journey, not skip it.
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
    if (threads != 1) {
        report(asking->line, fmt::format("the driver has {} threads before its disk is mounted, not one", threads));
        return Outcome::Failed;
    }
    constexpr std::uintmax_t kKilobyte = 1024;
    std::string whyNot;
    // Only the main device moves onto the disk; folders of other devices are still made in the
    // world folder, beside it.
    m_mainDevice = m_setup.options.dataDir = m_setup.worldFolder / "small-disk";
    m_smallDisk = SmallDisk::mount(m_mainDevice, kilobytes * kKilobyte, whyNot);
    if (!m_smallDisk) {
        fmt::print("{}: skipped, since it needs a small disk of its own and {}\n", m_file.string(), whyNot);
        return Outcome::Skipped;
    }
    // What the data folder held already, such as the settings of the low resolution mode, moves onto the disk.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(m_setup.worldFolder)) {
        constexpr auto kWhole = std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks;
        // The mount point lies inside the folder being read and must be passed over, or the disk
        // would be copied into itself.
        if (std::error_code error; entry.path() != m_mainDevice) {
            std::filesystem::copy(entry.path(), m_mainDevice / entry.path().filename(), kWhole, error);
            if (error) {
                report(asking->line,
                       fmt::format("{} cannot be copied onto the disk: {}", entry.path().string(), error.message()));
                return Outcome::Failed;
            }
        }
    }
    // Only after the copying, which would find no room on a full disk.
    if (isFull && !SmallDisk::fill(m_mainDevice, SmallDisk::Room::Bytes, 0, whyNot)) {
        report(asking->line, whyNot);
        return Outcome::Failed;
    }
    return Outcome::Passed;
}

bool Journey::startServerIfAsked() {
    const auto asking = std::ranges::find(m_steps, standAloneServer.getUsage(), &Step::command);
    // A server address already given in the options wins, and no server is started.
    if (asking == m_steps.end() || !m_setup.options.serverUrl.empty())
        return true;
    std::error_code ignored;
    std::filesystem::create_directories(m_setup.worldFolder, ignored);
    // The server is a member so that it runs on across the launches. Setting the address in
    // m_setup before the first fork lets every child inherit it.
    m_setup.options.serverUrl = m_server.emplace(m_setup.worldFolder / "server.db").getUrl();
    if (m_setup.options.serverUrl.empty())
        report(asking->line, "the server did not start: " + m_server->getOutput());
    return !m_setup.options.serverUrl.empty();
}

bool Journey::playInChild(Steps steps) {
    // A crash while the game is still starting, before any step has run, is thus reported at the
    // launch's first line.
    currentLine() = steps.front().line;
    // Text still buffered would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        // The child is killed when its parent dies, so an interrupted journey leaves no game
        // running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // exit ends the child on the spot; were it to return, it would go on with the loop in play
        // beside its parent.
        std::exit(playLaunch(steps) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) {
        report(currentLine(), std::strerror(errno));
        return false;
    }
    // A child that exits by itself with a failure has already reported the reason in playLaunch.
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == EXIT_SUCCESS;
    if (WTERMSIG(status) == SIGKILL && killsTheGame(steps.back()) && currentLine() == steps.back().line)
        return true;
    report(currentLine(), fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
    return false;
}

bool Journey::playLaunch(Steps steps) {
    std::string error;
    const auto game = support::Harness::start(m_setup, error);
    try {
        // Checked inside the try block, so that a game that did not start is reported like a
        // failed step.
        require(game != nullptr, error);
        game->launch();
        game->step();
        requireNoProblems(*game);
        for (const Step& step : steps) {
            // Set before the command runs, so that a crash or a kill inside it is put down to this
            // line.
            currentLine() = step.line;
            Call call(*game, step.arguments, m_shotFolder);
            Command::all().at(step.command)->run(call);
            requireNoProblems(*game);
        }
        return true;
    } catch (const Failure& failure) {
        report(currentLine(), failure.reason);
        return false;
    }
}

void Journey::report(int line, const std::string& message) const {
    fmt::print(stderr, "{}:{}: {}\n", m_file.string(), line, message);
}

} // namespace driver

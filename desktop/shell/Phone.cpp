/*
 * Brings up what the game needs in order of dependence: the data folder, then a server whose
 * database lies in it, then Java, which is told the address of that server. The engine starts
 * separately, once the phone is on, and draws the spinner that Java was given. Closing runs
 * through stopEngine, which gives Java's jobs a limited time before the engine shuts down.
 */
#include "shell/Phone.h"

#include "Android/JavaVm.h"
#include "engine/platform/Host.h"
#include "engine/scene/Director.h"
#include "shell/DataFolder.h"
#include "shell/JavaPart.h"
#include "shell/SpinnerView.h"

#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <limits>
#include <thread>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// How long closing waits for a request under way, such as the result of the last run.
constexpr auto kClosingPatience = 2s;

/// Asked of the dynamic loader, since Java must load the very file that this program is linked to.
fs::path getGameLibrary() {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&ov::getJavaVm), &info);
    std::error_code ignored;
    // Resolves symbolic links, so that the install folder is where the library really lies. On
    // failure the path is empty instead of an exception.
    return fs::canonical(info.dli_fname, ignored);
}

} // namespace

fs::path getInstallFolder() {
    return getGameLibrary().parent_path();
}

Phone::Phone() : m_spinner(engine::makeRef<SpinnerView>()) {}

// Defined here, where DataFolder and SpinnerView are complete types. Members are destroyed in
// reverse order, so the Java part, declared last, stops its VM while the spinner and the server
// still exist.
Phone::~Phone() = default;

std::unique_ptr<Phone> Phone::switchOn(const Options& options, const Tuning& tuning, Device& device, std::string& error,
                                       const JavaPart::Company& company) {
    std::unique_ptr<Phone> phone(new Phone);
    phone->m_dataFolder =
        DataFolder::open(options.dataDir.empty() ? DataFolder::getDefaultPath() : options.dataDir, error);
    if (!phone->m_dataFolder)
        return nullptr;

    if (options.serverUrl.empty() && !phone->startServer(tuning.server, error))
        return nullptr;
    const std::string serverUrl = phone->m_server ? phone->m_server->baseUrl() : options.serverUrl;
    // Must stay ahead of JavaPart::start, which runs the VM's start on another thread: the
    // environment must not change beside it.
    setenv("QUENFALL_SERVER_URL", serverUrl.c_str(), 1);

    phone->m_java = JavaPart::start(getInstallFolder() / "quenfall.jar", getGameLibrary(),
                                    {{"quenfall.server", serverUrl},
                                     {"quenfall.dataDir", phone->getDataFolder()},
                                     {"quenfall.stepped", tuning.steppedJava ? "true" : "false"}},
                                    device, *phone->m_spinner, company, error);
    return phone->m_java ? std::move(phone) : nullptr;
}

bool Phone::startServer(server::Options options, std::string& error) {
    if (options.databaseFile.empty())
        options.databaseFile = getDataFolder() / "server.db";
    if (options.configFile.empty())
        options.configFile = getInstallFolder() / "content/config.json";
    if (options.resourceFolder.empty())
        options.resourceFolder = getInstallFolder() / "resources";
    // Kept with the usual places filled in, so that a restart opens the same database.
    m_serverOptions = options;
    m_server = server::Server::start(options, &error);
    if (!m_server)
        error = "the local server would not start: " + error;
    return m_server != nullptr;
}

bool Phone::restartServer(std::string& error) {
    // Read before the server goes. Java was given the address once, in switchOn, so the new server
    // has to answer on the same port. If it fails to start, m_server stays null.
    m_serverOptions.port = m_server->port();
    m_server.reset();
    return startServer(m_serverOptions, error);
}

void Phone::startEngine(bool drawing, bool sound) {
    engine::host::start({.resourceRoot = getInstallFolder() / "resources",
                         .writableFolder = getDataFolder(),
                         .drawing = drawing,
                         .sound = sound});
    // The highest order keeps the spinner above its siblings in the notification node.
    engine::Director::instance().getNotificationNode()->addChild(m_spinner, std::numeric_limits<int>::max());
}

void Phone::createSurface(PixelSize size) {
    m_java->onSurfaceCreated(size.width, size.height);
}

void Phone::stopEngine() {
    // The order matters: going to the background can give Java new work, and awaitJava must see
    // that work before the engine is gone.
    engine::host::enterBackground();
    awaitJava();
    engine::host::shutDown();
}

void Phone::awaitJava() {
    // Stepped jobs run only here, so without this call they would stay pending until the deadline.
    // It does not count against the two seconds, which start afterwards.
    m_java->settle();
    const auto deadline = std::chrono::steady_clock::now() + kClosingPatience;
    while (m_java->getPendingJobCount() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
}

const fs::path& Phone::getDataFolder() const {
    return m_dataFolder->getPath();
}

} // namespace desktop

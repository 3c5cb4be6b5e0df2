#pragma once

#include "engine/core/Ref.h"
#include "server/Server.h"
#include "shell/JavaPart.h"
#include "shell/Options.h"

#include <memory>

namespace desktop {

class DataFolder;
class Device;
class SpinnerView;

/// The folder that holds the game's library, and beside it the jar, the resources and the configuration.
std::filesystem::path getInstallFolder();

/// Everything around the game but a screen: its data folder, the Java part and, unless the player named another, a
/// server. The window and the test harness each put one together, and then feed the engine's host time and input.
/// A process gets one, ever, as it gets one Java VM.
class Phone {
public:
    /// What only tests change.
    struct Tuning {
        /// Java's background jobs wait for `JavaPart::settle`.
        bool steppedJava = false;
        /// For the server in this process; a file or folder left empty gets its usual place.
        server::Options server;
    };

    /// Null, with the reason in one line, when something is missing or a step of the company failed. The company is
    /// what this thread does around the start of Java, such as the opening of a window. The device must outlive the
    /// phone.
    static std::unique_ptr<Phone> switchOn(const Options& options, const Tuning& tuning, Device& device,
                                           std::string& error, const JavaPart::Company& company = {});
    ~Phone();

    /// Opens the engine on the data folder. To draw it needs a current GL context.
    void startEngine(bool drawing, bool sound);
    /// Starts the game at the first call; later calls tell it that its GL context was made anew.
    void createSurface(PixelSize size);
    /// Has the game save, lets the requests under way finish and closes the engine.
    void stopEngine();

    const std::filesystem::path& getDataFolder() const;
    JavaPart& getJava() { return *m_java; }
    /// Null when the game plays on a server elsewhere.
    server::Server* getServer() { return m_server.get(); }
    /// Replaces that server by a new one on the same port and database, which remembers only what was stored.
    bool restartServer(std::string& error);

private:
    Phone();

    bool startServer(server::Options options, std::string& error);
    void awaitJava();

    std::unique_ptr<DataFolder> m_dataFolder;
    server::Options m_serverOptions;
    std::unique_ptr<server::Server> m_server;
    engine::Ref<SpinnerView> m_spinner;
    std::unique_ptr<JavaPart> m_java;
};

} // namespace desktop

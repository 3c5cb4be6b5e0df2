#pragma once

#include <jni.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace desktop {

class Device;
class SpinnerView;

/// The app's Java part, running in this process with the game's library loaded into it. What it asks of the shell goes
/// to the device and the spinner, which must outlive it. There is one for each process, ever.
class JavaPart {
public:
    /// Null, with the reason, when Java cannot start or cannot load the library.
    static std::unique_ptr<JavaPart> start(const std::filesystem::path& jar, const std::filesystem::path& library,
                                           const std::map<std::string, std::string>& properties, Device& device,
                                           SpinnerView& spinner, std::string& error);

    /// Stops the VM, so that none of its threads runs on while the process takes itself apart.
    ~JavaPart();

    /// The renderer entry: its first call starts the game.
    void onSurfaceCreated(int width, int height);

    /// How many of its background jobs have not finished.
    int getPendingJobCount() const;
    /// When jobs are stepped: runs those that wait.
    void settle();

private:
    JavaPart() = default;

    bool bind(const std::filesystem::path& library);
    jclass findClass(const char* name);
    bool succeeded() const;

    JNIEnv* m_env = nullptr;
    jclass m_renderer = nullptr;
    jclass m_background = nullptr;
    jmethodID m_pending = nullptr;
};

} // namespace desktop

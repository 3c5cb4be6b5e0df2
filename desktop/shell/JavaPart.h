#pragma once

#include <jni.h>

#include <filesystem>
#include <functional>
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
    /// What the calling thread does around the start of Java, such as the opening of a window. Each step is false,
    /// with the reason, when it failed.
    struct Company {
        using Step = std::function<bool(std::string& error)>;
        /// Once Java is found, before it starts: a step that sets the process's locale, if only for a moment.
        Step before;
        /// While Java starts on another thread: a step that neither sets the locale nor changes the environment.
        Step meanwhile;
    };

    /// Null, with the reason, when Java cannot start or cannot load the library, or a step of the company failed. The
    /// VM starts on a thread of its own, and the part is then bound to the calling thread.
    static std::unique_ptr<JavaPart> start(const std::filesystem::path& jar, const std::filesystem::path& library,
                                           const std::map<std::string, std::string>& properties, Device& device,
                                           SpinnerView& spinner, const Company& company, std::string& error);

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
    bool attach(JavaVM* vm);
    jclass findClass(const char* name);
    bool succeeded() const;

    JNIEnv* m_env = nullptr;
    jclass m_renderer = nullptr;
    jclass m_background = nullptr;
    jmethodID m_pending = nullptr;
};

} // namespace desktop

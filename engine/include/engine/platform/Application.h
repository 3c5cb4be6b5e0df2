#pragma once

namespace engine {

/// The kind of device whose conventions the host follows.
enum class TargetPlatform { Android, IPhone, IPad };

/// The device languages that the engine tells apart.
enum class Language { English = 0, Korean = 7 };

/// The program as the engine sees it. The game derives one class from this, creates it once and calls `run`.
class Application {
public:
    virtual ~Application();

    /// The one that runs; null before `run`.
    static Application* current();

    /// Makes this the current application and launches it. The Host drives the frames from then on.
    bool run();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static TargetPlatform getTargetPlatform() { return TargetPlatform::Android; }
    static Language getCurrentLanguage();
};

} // namespace engine

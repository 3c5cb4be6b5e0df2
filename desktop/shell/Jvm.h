#pragma once

#include <jni.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace desktop {

/// A starting VM adopts the environment's locale for the whole process. Under the player's, it might be unable to name
/// a folder with an accent in it, and the game's printf might write decimal commas. So while one of these lives, the
/// environment and the process name UTF-8 and nothing else, so that the VM's own choice changes nothing that another
/// thread reads; afterwards the process is back to "C". Its start and its end change the environment, so they must not
/// overlap work on other threads.
class Utf8LocaleForJava {
public:
    Utf8LocaleForJava();
    ~Utf8LocaleForJava();
    Utf8LocaleForJava(const Utf8LocaleForJava&) = delete;
    Utf8LocaleForJava& operator=(const Utf8LocaleForJava&) = delete;

private:
    std::optional<std::string> m_before;
};

/// Whether there is a Java VM to start; if not, false with the reason.
bool findJvm(std::string& error);

/// Starts the process's Java VM on the calling thread, with the jar on its class path and the given system properties.
/// Call it under a `Utf8LocaleForJava`. A process gets one VM, ever. Null, with the reason, when there is no Java to
/// run.
///
/// The VM is that of the JDK the game was built with, or of the one that QUENFALL_JAVA_HOME names.
JNIEnv* startJvm(const std::filesystem::path& jar, const std::map<std::string, std::string>& properties,
                 std::string& error);

} // namespace desktop

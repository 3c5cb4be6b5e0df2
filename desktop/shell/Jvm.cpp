#include "shell/Jvm.h"

#include <fmt/format.h>

#include <clocale>
#include <cstdlib>
#include <dlfcn.h>
#include <optional>
#include <vector>

namespace desktop {
namespace {

using CreateVm = decltype(&JNI_CreateJavaVM);

/// The VM is opened by hand rather than linked, so that a missing one can be explained.
CreateVm findVm(std::string& error) {
    const char* chosen = std::getenv("QUENFALL_JAVA_HOME");
    const std::filesystem::path home = chosen ? chosen : QUENFALL_JAVA_HOME;
    void* library = dlopen((home / "lib/server/libjvm.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
    void* entry = library ? dlsym(library, "JNI_CreateJavaVM") : nullptr;
    if (!entry)
        error = fmt::format("found no Java in {}; install openjdk-17-jdk-headless", home.string());
    return reinterpret_cast<CreateVm>(entry);
}

/// A starting VM adopts the environment's locale for the whole process. Under the player's, it might be unable to name
/// a folder with an accent in it, and the game's printf might write decimal commas.
class Utf8LocaleForJava {
public:
    Utf8LocaleForJava() {
        if (const char* value = std::getenv("LC_ALL"))
            m_before = value;
        setenv("LC_ALL", "C.UTF-8", 1);
    }

    ~Utf8LocaleForJava() {
        if (m_before)
            setenv("LC_ALL", m_before->c_str(), 1);
        else
            unsetenv("LC_ALL");
        std::setlocale(LC_ALL, "C");
    }

private:
    std::optional<std::string> m_before;
};

} // namespace

JNIEnv* startJvm(const std::filesystem::path& jar, const std::map<std::string, std::string>& properties,
                 std::string& error) {
    const CreateVm createVm = findVm(error);
    if (!createVm)
        return nullptr;

    std::vector<std::string> texts = {
        "-XX:+UseSerialGC", // The Java part is small and mostly idle: a quick start matters more than speed.
        "-XX:TieredStopAtLevel=1",
        "-XX:-UsePerfData",
        "-XX:+DisableAttachMechanism",
        "-Xms8m",
        "-Xmx192m", // Room to halve the largest sprite sheet.
        "-Xss8m",   // The VM caps the stack of the thread that starts it, which is the engine's.
        "-Xrs",     // Ctrl-C and SIGTERM belong to the shell.
        "-Djava.awt.headless=true",
        "-Djava.class.path=" + jar.string(),
#ifdef QUENFALL_CHECK_JNI
        "-Xcheck:jni",
#endif
    };
    for (const auto& [name, value] : properties)
        texts.push_back(fmt::format("-D{}={}", name, value));
    std::vector<JavaVMOption> options;
    for (std::string& text : texts)
        options.push_back({.optionString = text.data()});

    JavaVMInitArgs arguments{
        .version = JNI_VERSION_1_8, .nOptions = static_cast<jint>(options.size()), .options = options.data()};
    const Utf8LocaleForJava locale;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (const jint result = createVm(&vm, &env, &arguments); result != JNI_OK) {
        error = fmt::format("Java would not start (error {})", result);
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

} // namespace desktop

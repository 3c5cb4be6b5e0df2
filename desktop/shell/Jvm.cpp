#include "shell/Jvm.h"

#include <fmt/format.h>

#include <clocale>
#include <cstdlib>
#include <dlfcn.h>
#include <vector>

namespace desktop {
namespace {

constexpr const char* kJavaLocale = "C.UTF-8";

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

} // namespace

Utf8LocaleForJava::Utf8LocaleForJava() {
    if (const char* value = std::getenv("LC_ALL"))
        m_before = value;
    setenv("LC_ALL", kJavaLocale, 1);
    // The VM's own choice then changes nothing that another thread could be reading.
    std::setlocale(LC_ALL, kJavaLocale);
}

Utf8LocaleForJava::~Utf8LocaleForJava() {
    if (m_before)
        setenv("LC_ALL", m_before->c_str(), 1);
    else
        unsetenv("LC_ALL");
    std::setlocale(LC_ALL, "C");
}

bool findJvm(std::string& error) {
    return findVm(error) != nullptr;
}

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
        "-Xss8m",   // The VM caps the stack of the process's first thread, which is the engine's.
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
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (const jint result = createVm(&vm, &env, &arguments); result != JNI_OK) {
        error = fmt::format("Java would not start (error {})", result);
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

} // namespace desktop

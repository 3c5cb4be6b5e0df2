/*
 * Tracks the running application and picks its language from the environment.
 */
#include "engine/platform/Application.h"

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

Application* g_current = nullptr;

} // namespace

Application::~Application() {
    if (g_current == this)
        g_current = nullptr;
}

Application* Application::current() {
    return g_current;
}

bool Application::run() {
    // Set before launching, so launch code can already call current().
    g_current = this;
    return applicationDidFinishLaunching();
}

Language Application::getCurrentLanguage() {
    // The first variable that is not empty decides alone. "ko_KR.UTF-8" is cut to "ko", which
    // gives Korean.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale) {
            const std::string_view name = locale;
            return name.substr(0, name.find_first_of("_.")) == "ko" ? Language::Korean : Language::English;
        }
    return Language::English;
}

} // namespace engine

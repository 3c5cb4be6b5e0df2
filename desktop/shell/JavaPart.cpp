/*
 * Starts the Java VM inside the game's process and carries calls both ways. start() boots the VM
 * on a helper thread while the caller does other work, then attaches the calling thread, whose
 * JNIEnv the later calls use. Java reaches the device and the spinner through registered native
 * methods and two global pointers. Calls into Java pass through succeeded(), so that no exception
 * stays pending for the next one.
 */
#include "shell/JavaPart.h"

#include "Android/JavaFrame.h"
#include "Android/JavaText.h"
#include "Android/JavaVm.h"
#include "shell/Device.h"
#include "shell/Jvm.h"
#include "shell/SpinnerView.h"

#include <fmt/format.h>

#include <thread>

namespace desktop {
namespace {

// The native methods of the Java class Shell. Java calls them only from within the game's own calls, so they run on
// the engine's thread.

Device* theDevice = nullptr;
// Set by start() and not owned; the native methods use both pointers unchecked, so the objects
// must outlive the VM.
SpinnerView* theSpinner = nullptr;

void JNICALL setClipboardText(JNIEnv* env, jclass, jstring text) {
    theDevice->setClipboardText(ov::fromJavaText(env, text));
}

void JNICALL openInBrowser(JNIEnv* env, jclass, jstring url) {
    theDevice->openInBrowser(ov::fromJavaText(env, url));
}

void JNICALL setSpinnerVisible(JNIEnv*, jclass, jboolean visible) {
    theSpinner->setShown(visible);
}

void JNICALL setSpinnerBackgroundVisible(JNIEnv*, jclass, jboolean visible) {
    theSpinner->setDimmed(visible);
}

void JNICALL setSpinnerPosition(JNIEnv*, jclass, jint x, jint y) {
    theSpinner->setCenter({static_cast<float>(x), static_cast<float>(y)});
}

template <class Function>
JNINativeMethod nativeMethod(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

// Each signature has to match the Java declaration: "(II)V" takes two ints and returns nothing. A
// mismatch makes the registration, and so bind(), fail.
bool registerShellMethods(JNIEnv* env, jclass shell) {
    const JNINativeMethod methods[] = {
        nativeMethod("setClipboardText", "(Ljava/lang/String;)V", setClipboardText),
        nativeMethod("openInBrowser", "(Ljava/lang/String;)V", openInBrowser),
        nativeMethod("setSpinnerVisible", "(Z)V", setSpinnerVisible),
        nativeMethod("setSpinnerBackgroundVisible", "(Z)V", setSpinnerBackgroundVisible),
        nativeMethod("setSpinnerPosition", "(II)V", setSpinnerPosition),
    };
    return env->RegisterNatives(shell, methods, std::size(methods)) == JNI_OK;
}

} // namespace

std::unique_ptr<JavaPart> JavaPart::start(const std::filesystem::path& jar, const std::filesystem::path& library,
                                          const std::map<std::string, std::string>& properties, Device& device,
                                          SpinnerView& spinner, const Company& company, std::string& error) {
    theDevice = &device;
    theSpinner = &spinner;
    // This step runs to its end on the calling thread before the helper thread exists.
    if (!findJvm(error) || (company.before && !company.before(error)))
        return nullptr;
    std::unique_ptr<JavaPart> java(new JavaPart);
    // Separate from error, which the work on the calling thread may be writing at the same time.
    std::string javaError;
    JavaVM* vm = nullptr;
    bool meanwhileDone = true;
    {
        // Lives until after the join, so it covers the whole start of the VM.
        const Utf8LocaleForJava locale;
        // The VM takes as long to start as the GL driver takes to load, and neither needs the other.
        std::thread starter([&] {
            java->m_env = startJvm(jar, properties, javaError);
            if (!java->m_env)
                return;
            if (!java->bind(library)) {
                java->m_env->ExceptionClear();
                javaError = fmt::format("{} is missing or does not belong to this game; build it again", jar.string());
            }
            // A JNIEnv belongs to one thread. The helper gives its own up here, and only the VM
            // pointer is carried over to attach().
            if (java->m_env->GetJavaVM(&vm) == JNI_OK)
                vm->DetachCurrentThread();
            java->m_env = nullptr;
        });
        if (company.meanwhile)
            meanwhileDone = company.meanwhile(error);
        // After the join, vm and javaError can be read without a lock.
        starter.join();
    }
    // Even after a failure, so that the VM stops as the part goes.
    if (vm && !java->attach(vm)) {
        error = "Java would not take the game's thread";
        return nullptr;
    }
    // A Java failure replaces whatever reason the parallel work left in error.
    if (!javaError.empty()) {
        error = javaError;
        return nullptr;
    }
    return meanwhileDone ? std::move(java) : nullptr;
}

// Without an attached thread there is nothing to stop. Otherwise the shared VM pointer is cleared
// before the VM goes.
JavaPart::~JavaPart() {
    JavaVM* vm = nullptr;
    if (!m_env || m_env->GetJavaVM(&vm) != JNI_OK)
        return;
    ov::setJavaVm(nullptr);
    vm->DestroyJavaVM();
}

/// The game's own calls come from the engine's thread.
bool JavaPart::attach(JavaVM* vm) {
    void* env = nullptr;
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK)
        return false;
    m_env = static_cast<JNIEnv*>(env);
    return true;
}

// Runs on the helper thread. Each lookup depends on the one before, so no further JNI lookup is
// made with an exception pending; start() clears that exception.
bool JavaPart::bind(const std::filesystem::path& library) {
    const ov::JavaFrame frame(m_env);
    jclass shell = findClass("com/orvane/quenfall/Shell");
    if (!shell || !registerShellMethods(m_env, shell))
        return false;
    m_background = findClass("com/orvane/quenfall/Background");
    m_pending = m_background ? m_env->GetStaticMethodID(m_background, "pending", "()I") : nullptr;
    m_renderer = m_pending ? findClass("com/orvane/quenfall/Renderer") : nullptr;
    if (!m_renderer)
        return false;
    m_env->CallStaticVoidMethod(m_renderer,
                                m_env->GetStaticMethodID(m_renderer, "loadLibrary", "(Ljava/lang/String;)V"),
                                ov::toJavaText(m_env, library.string()));
    return succeeded();
}

void JavaPart::onSurfaceCreated(int width, int height) {
    m_env->CallStaticVoidMethod(m_renderer, m_env->GetStaticMethodID(m_renderer, "onSurfaceCreated", "(II)V"), width,
                                height);
    succeeded();
}

// An exception counts as no pending jobs, so settle() then returns without waiting.
int JavaPart::getPendingJobCount() const {
    const int count = m_env->CallStaticIntMethod(m_background, m_pending);
    return succeeded() ? count : 0;
}

void JavaPart::settle() {
    if (getPendingJobCount() == 0)
        return;
    m_env->CallStaticVoidMethod(m_background, m_env->GetStaticMethodID(m_background, "settle", "()V"));
    succeeded();
}

// The global reference keeps the class usable after the helper thread has detached, which would
// end a local one.
jclass JavaPart::findClass(const char* name) {
    jclass found = m_env->FindClass(name);
    return found ? static_cast<jclass>(m_env->NewGlobalRef(found)) : nullptr;
}

/// False, after logging and clearing it, when the last call threw an exception.
bool JavaPart::succeeded() const {
    if (!m_env->ExceptionCheck())
        return true;
    // ExceptionDescribe also clears the exception, besides printing it.
    m_env->ExceptionDescribe();
    return false;
}

} // namespace desktop

/*
 * Turns a C++ call with typed arguments into a JNI call of a static Java method and brings the
 * result back as an optional. Each public method builds one Call, whose constructor finds the
 * thread's environment, opens a local frame, looks up class and method and converts the arguments.
 * The run step then makes the call only if all of that worked. Each stage records its outcome in
 * m_ready, so a failure skips the stages after it. The Java references live in the Call's frame
 * and must be read before the Call is destroyed.
 */
#include "Android/JavaClass.h"

#include "Android/JavaFrame.h"
#include "Android/JavaText.h"
#include "Android/JavaVm.h"
#include "engine/core/Log.h"

#include <vector>

namespace ov {
namespace {

// Serves both as an argument type and as the result type of callText, since JNI spells them alike.
constexpr const char* kTextType = "Ljava/lang/String;";
/// In the order of JavaClass::Argument's alternatives.
constexpr const char* kArgumentTypes[] = {"I", "J", "F", kTextType};

struct BridgeMethodRef {
    JNIEnv* env = nullptr;
    jclass javaClass = nullptr;
    jmethodID method = nullptr;
};

// The variant's index picks the type code, so a new alternative needs an entry at the same
// position. An int, an int64 and a text with result "V" give "(IJLjava/lang/String;)V".
std::string makeSignature(JavaClass::Arguments arguments, const char* resultType) {
    std::string signature = "(";
    for (const JavaClass::Argument& argument : arguments)
        signature += kArgumentTypes[argument.index()];
    return signature + ')' + resultType;
}

// The union member set here must match the type code in the signature, because Java reads the
// jvalue by that code alone. Text becomes a new local reference, which the Call's open frame
// collects.
struct ToJava {
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(std::int64_t number) const { return {.j = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    jvalue operator()(std::string_view text) const { return {.l = toJavaText(env, text)}; }

    JNIEnv* env;
};

} // namespace

/// One call of a static method, from its lookup to the deletion of the references it made.
class JavaClass::Call {
public:
    Call(const JavaClass& owner, const char* methodName, Arguments arguments, const char* resultType)
        : m_owner(owner), m_methodName(methodName) {
        m_ready = findBridgeStaticMethod(m_ref, methodName, makeSignature(arguments, resultType).c_str());
        // Converting a text can throw in Java, so each step is checked, and the first failure
        // stops the loop before another JNI call meets a pending exception.
        for (auto argument = arguments.begin(); m_ready && argument != arguments.end(); ++argument) {
            m_values.push_back(std::visit(ToJava{m_ref.env}, *argument));
            m_ready = !clearException();
        }
    }

    /// Makes the call through one of JNIEnv's CallStatic...MethodA functions.
    template <class Result>
    std::optional<Result> run(Result (JNIEnv::*function)(jclass, jmethodID, const jvalue*)) {
        // Without readiness the environment itself may be null, so nothing may be touched here.
        if (!m_ready)
            return std::nullopt;
        const Result result = (m_ref.env->*function)(m_ref.javaClass, m_ref.method, m_values.data());
        // After an exception the returned value means nothing, so it is dropped in favour of
        // nullopt.
        return clearException() ? std::nullopt : std::optional(result);
    }

    bool runVoid() {
        if (m_ready)
            m_ref.env->CallStaticVoidMethodA(m_ref.javaClass, m_ref.method, m_values.data());
        // The order matters: clearException() uses the environment, which may be null when m_ready
        // is false.
        return m_ready && !clearException();
    }

    JNIEnv* getEnv() const { return m_ref.env; }

private:
    bool findBridgeStaticMethod(BridgeMethodRef& ref, const char* methodName, const char* signature) {
        ref.env = findEnv();
        if (!ref.env)
            return false;
        // Opened before FindClass, so that the class reference falls into the frame too.
        m_frame.emplace(ref.env);

        ref.javaClass = ref.env->FindClass(m_owner.m_path);
        if (ref.javaClass)
            ref.method = ref.env->GetStaticMethodID(ref.javaClass, methodName, signature);
        if (ref.method)
            return true;
        // A failed lookup leaves a Java error pending, and most JNI functions must not be called
        // until it is cleared.
        ref.env->ExceptionClear();
        m_owner.log(ref.javaClass ? std::string("Failed to find static method id of ") + methodName
                                  : std::string("Failed to find class of ") + m_owner.m_path);
        return false;
    }

    JNIEnv* findEnv() const {
        JavaVM* vm = getJavaVm();
        if (!vm) {
            m_owner.log("The Java VM is not available");
            return nullptr;
        }
        void* env = nullptr;
        switch (vm->GetEnv(&env, JNI_VERSION_1_4)) {
        case JNI_OK: return static_cast<JNIEnv*>(env);
        case JNI_EDETACHED:
            // A thread that Java does not know yet has no environment. It stays attached after the
            // call, so its next GetEnv() succeeds.
            if (vm->AttachCurrentThread(&env, nullptr) >= 0)
                return static_cast<JNIEnv*>(env);
            m_owner.log("Failed to get the environment using AttachCurrentThread()");
            return nullptr;
        // Falls through on purpose: an unsupported version logs its own line and the general one.
        case JNI_EVERSION: m_owner.log("JNI interface version 1.4 not supported"); [[fallthrough]];
        default: m_owner.log("Failed to get the environment using GetEnv()"); return nullptr;
        }
    }

    /// Whether Java threw.
    bool clearException() const {
        if (!m_ref.env->ExceptionCheck())
            return false;
        engine::log(engine::LogLevel::Error, m_owner.m_logTag, "%s threw an exception", m_methodName);
        m_ref.env->ExceptionDescribe(); // Prints its stack trace and clears it.
        return true;
    }

    const JavaClass& m_owner;
    // Only the pointer is kept, so the name must outlive the Call.
    const char* m_methodName;
    BridgeMethodRef m_ref;
    // Optional because the environment is known only after findEnv(); it stays empty when that
    // fails.
    std::optional<JavaFrame> m_frame;
    std::vector<jvalue> m_values;
    bool m_ready = false;
};

bool JavaClass::call(const char* method, Arguments arguments) const {
    return Call(*this, method, arguments, "V").runVoid();
}

std::optional<bool> JavaClass::callBool(const char* method, Arguments arguments) const {
    const auto result = Call(*this, method, arguments, "Z").run(&JNIEnv::CallStaticBooleanMethodA);
    // Keeps a failed call (nullopt) apart from a Java false.
    return result ? std::optional(*result != JNI_FALSE) : std::nullopt;
}

std::optional<int> JavaClass::callInt(const char* method, Arguments arguments) const {
    return Call(*this, method, arguments, "I").run(&JNIEnv::CallStaticIntMethodA);
}

std::optional<std::string> JavaClass::callText(const char* method, Arguments arguments) const {
    // Named rather than temporary, because its frame must stay open until the returned String has
    // been read.
    Call call(*this, method, arguments, kTextType);
    const std::optional<jobject> text = call.run(&JNIEnv::CallStaticObjectMethodA);
    if (!text)
        return std::nullopt;
    return fromJavaText(call.getEnv(), static_cast<jstring>(*text));
}

void JavaClass::log(std::string_view line) const {
    engine::logLine(engine::LogLevel::Debug, m_logTag, line);
}

} // namespace ov

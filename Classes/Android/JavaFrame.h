#pragma once

#include <jni.h>

namespace ov {

/// Deletes every local reference made during its life. The engine's thread never returns to Java, so nothing else
/// would.
class JavaFrame {
public:
    explicit JavaFrame(JNIEnv* env) : m_env(env), m_open(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    ~JavaFrame() { close<jobject>(nullptr); }
    JavaFrame(const JavaFrame&) = delete;
    JavaFrame& operator=(const JavaFrame&) = delete;

    /// Ends the frame early and carries one reference out of it.
    template <class Reference>
    Reference close(Reference survivor) {
        if (!m_open)
            return survivor;
        m_open = false;
        return static_cast<Reference>(m_env->PopLocalFrame(survivor));
    }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv* m_env;
    bool m_open;
};

} // namespace ov

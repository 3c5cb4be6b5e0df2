/*
 * Converts between UTF-8 bytes and Java Strings by way of byte arrays, with String's constructor
 * and getBytes doing the coding. Both directions share one Codec, built on first use, and each
 * works in its own local frame so that the byte array is freed on return.
 */
#include "Android/JavaText.h"

#include "Android/JavaFrame.h"

namespace ov {
namespace {

/// java.lang.String's UTF-8 codec. A bootstrap class is never unloaded, so it is looked up once.
struct Codec {
    explicit Codec(JNIEnv* env) {
        JavaFrame frame(env);
        // The frame deletes its local references at the end of this constructor, so what is kept
        // must be global. Global references are also valid on every thread.
        string = static_cast<jclass>(env->NewGlobalRef(env->FindClass("java/lang/String")));
        decode = env->GetMethodID(string, "<init>", "([BLjava/nio/charset/Charset;)V");
        encode = env->GetMethodID(string, "getBytes", "(Ljava/nio/charset/Charset;)[B");
        jclass charsets = env->FindClass("java/nio/charset/StandardCharsets");
        jfieldID field = env->GetStaticFieldID(charsets, "UTF_8", "Ljava/nio/charset/Charset;");
        utf8 = env->NewGlobalRef(env->GetStaticObjectField(charsets, field));
    }

    jclass string;
    jmethodID decode;
    jmethodID encode;
    jobject utf8;
};

const Codec& getCodec(JNIEnv* env) {
    // C++ runs this initialisation once, even when several threads arrive together.
    static const Codec codec(env);
    return codec;
}

} // namespace

void prepareJavaText(JNIEnv* env) {
    getCodec(env);
}

jstring toJavaText(JNIEnv* env, std::string_view utf8) {
    const Codec& codec = getCodec(env);
    JavaFrame frame(env);
    // Counts bytes, not characters: "é" takes an array of two bytes and becomes a String of length
    // 1.
    const auto length = static_cast<jsize>(utf8.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (!bytes)
        return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));
    // The String must be carried out of the frame, which deletes the byte array with it. A failed
    // NewObject passes null through.
    return frame.close(static_cast<jstring>(env->NewObject(codec.string, codec.decode, bytes, codec.utf8)));
}

std::string fromJavaText(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const Codec& codec = getCodec(env);
    JavaFrame frame(env);
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, codec.encode, codec.utf8));
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe(); // Logs and clears it.
        return {};
    }
    const jsize length = env->GetArrayLength(bytes);
    // The Java array has no terminator, so its length sizes the string, and zero bytes within the
    // text are kept.
    std::string utf8(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

} // namespace ov

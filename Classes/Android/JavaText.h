#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// JNI's own "UTF" functions use a private encoding that mangles emoji, so Java's real UTF-8 codec converts texts
// here. It replaces whatever is not valid Unicode. The two conversions are safe on any thread.
namespace ov {

/// Looks up Java's codec once, on the loading thread, so that a Java thread that answers never makes it. The library's
/// load hook calls this.
void prepareJavaText(JNIEnv* env);

/// A new local reference; null, with an exception pending, when Java is out of memory.
jstring toJavaText(JNIEnv* env, std::string_view utf8);

/// A null String reads as the empty text.
std::string fromJavaText(JNIEnv* env, jstring text);

} // namespace ov

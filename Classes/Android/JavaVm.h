#pragma once

#include <jni.h>

namespace ov {

/// The Java VM that loaded the library; null before that.
JavaVM* getJavaVm();
void setJavaVm(JavaVM* vm);

} // namespace ov

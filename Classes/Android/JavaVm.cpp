/*
 * Keeps the Java VM pointer for code without an environment.
 */
#include "Android/JavaVm.h"

namespace ov {
namespace {

JavaVM* loadingVm = nullptr;

} // namespace

JavaVM* getJavaVm() {
    return loadingVm;
}

void setJavaVm(JavaVM* vm) {
    loadingVm = vm;
}

} // namespace ov

#pragma once

#include <jni.h>

#include <filesystem>
#include <map>
#include <string>

namespace desktop {

/// Starts the process's Java VM on the calling thread, with the jar on its class path and the given system properties.
/// A process gets one VM, ever. Null, with the reason, when there is no Java to run.
///
/// The VM is that of the JDK the game was built with, or of the one that QUENFALL_JAVA_HOME names.
JNIEnv* startJvm(const std::filesystem::path& jar, const std::map<std::string, std::string>& properties,
                 std::string& error);

} // namespace desktop

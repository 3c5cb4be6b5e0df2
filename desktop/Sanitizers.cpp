// What the sanitizers need to know about the libraries around the game. It is compiled into every program that starts
// the JVM or draws, so that each can be run by hand, with no environment to remember.

#ifdef __SANITIZE_ADDRESS__
extern "C" {

/// Suppressing libjvm.so as a whole would hide our own leaks too, since the game is started from a Java frame.
const char* __lsan_default_suppressions() {
    return "leak:os::malloc\n"
           "leak:os::realloc\n"
           "leak:os::strdup\n"
           "leak:libzip.so\n"
           "leak:libawt.so\n"
           "leak:libjava.so\n"
           "leak:libjimage.so\n"
           "leak:libnet.so\n"
           "leak:libnio.so\n"
           "leak:libdbus-1.so\n";
}

/// The leak check misjudges the thread-local storage of a library opened late, as the VM is, and crashes on it.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// Unloading the graphics driver would turn all that its globals point to into leaks.
int dlclose(void*) noexcept {
    return 0;
}
}
#endif

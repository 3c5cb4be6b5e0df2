/*
 * Reads the command line, starts the server and sleeps until it is told to stop. The server works
 * on threads of its own, so the main thread has only the signals to wait for.
 */
#include "server/Server.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

int main(int argc, char** argv) {
    constexpr int kDefaultPort = 8470;
    server::Options options{
        .configFile = QUENFALL_CONFIG_JSON, .resourceFolder = QUENFALL_RESOURCE_DIR, .port = kDefaultPort};

    CLI::App app("Quenfall's game server, with its social platform and sandbox store");
    app.add_option("--db", options.databaseFile, "Database file; created when missing")->required();
    app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "Port to listen on; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--config", options.configFile, "The merged configuration")->capture_default_str();
    app.add_option("--resources", options.resourceFolder, "The built resources")->capture_default_str();
    // Returns from main at once after a bad option or a request for help.
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's threads exist, so that only this thread sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string error;
    const auto running = server::Server::start(options, &error);
    if (!running) {
        fmt::print(stderr, "quenfall-server: {}\n", error);
        return 1;
    }
    fmt::print("Listening on {}\n", running->baseUrl());
    // Output to a pipe or file is buffered, so without the flush a program waiting for this line
    // would not see it.
    std::fflush(stdout);

    int received = 0;
    // Takes SIGINT or SIGTERM, whichever comes first. Returning then destroys the server, which
    // stops it.
    sigwait(&stopSignals, &received);
    return 0;
}

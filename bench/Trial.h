#pragma once

#include "support/Harness.h"
#include "support/Process.h"

#include <benchmark/benchmark.h>

#include <map>

using Figures = std::map<std::string, double>;

/// A measurement inside the running game. A process gets one game, ever, so each trial has a process of its own: this
/// program again, started as `quenfall-bench --trial NAME [NUMBER]`, which is also the way to profile one.
class Trial {
public:
    /// Gets the game just launched, with drawing off.
    using Body = Figures (*)(support::Harness& game, int number);

    /// Define trials as globals, so that the other process knows them too.
    Trial(std::string name, Body body);

    /// The figures of one go in another process; none, and the benchmark has failed, if that went wrong.
    Figures run(benchmark::State& state, int number = 0) const;
    /// The same as a whole benchmark, whose counters they become.
    void report(benchmark::State& state, int number = 0) const;

    /// What the other process does. Gives its exit code.
    static int runHere(const std::string& name, int number);
    /// Ends that process, and fails its benchmark.
    [[noreturn]] static void fail(std::string_view reason);

private:
    std::string m_name;
};

/// Runs a program to its end, and gives the figures that it printed as lines of "figure NAME VALUE". If it fails, so
/// does the benchmark.
Figures figuresOf(benchmark::State& state, const support::Process::Command& command);

/// For a benchmark that is made of trials: one go, whose own time means nothing.
void once(benchmark::internal::Benchmark* benchmark);

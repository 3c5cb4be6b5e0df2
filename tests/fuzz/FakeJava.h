#pragma once

#include <string_view>

/// Stands in for the Java part and for alerts. A program that links FakeJava.cpp has its definitions of JavaClass and
/// showAlert used in place of the game's, so a request only waits here for its answer.
namespace fuzz::java {

bool hasQuestion();

/// Gives the oldest question's bridge the text, at once. An empty one is a failure.
void answer(std::string_view text);

} // namespace fuzz::java

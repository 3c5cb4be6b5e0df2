#pragma once

#include <cstddef>

/// How often this thread has called `operator new`, in the program or in any of its libraries.
std::size_t allocationCount();

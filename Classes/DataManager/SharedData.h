#pragma once

#include "DataManager/UserData.h"

/// The player's data, for code that asks for it line after line.
inline UserData& userData() {
    return *UserData::sharedUserData();
}
